// Group membership of users.
#include "UserGroups.h"

#include <cstdio>
#include <string>

#include "System/SystemInfo.h"
#include "System/UserDatabase.h"

int CheckUserGroups(const char* user, const char* group) {
  if (user == nullptr || group == nullptr) return 0;
  if (!platform::FindUser(user)) {
    std::fputs("groups: no such user.\n", stderr);
    return 0;
  }
  return platform::IsUserMemberOfGroup(user, group) ? 1 : 0;
}

bool IsUserAdmin(const char* group) { return CheckUserGroups(platform::LoginName().c_str(), group) == 1; }
