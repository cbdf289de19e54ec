// The administrator test of the plug-ins on the system's user and group
// database.
#pragma once

// The group whose members may change the settings shared by all users.
inline constexpr char kAdminGroupName[] = "admin";

// 1 when `user` exists and `group` is its primary group or lists it as a
// member; 0 otherwise. A user that does not exist writes
// "groups: no such user.\n" to standard error.
int CheckUserGroups(const char* user, const char* group);

// Whether the logged-in user belongs to `group` (by default "admin").
bool IsUserAdmin(const char* group = kAdminGroupName);
