// Group membership of users.
#include "UserGroups.h"

#include <cstdio>
#include <map>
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

bool IsUserAdmin(const char* group) {
  if (group == nullptr) return false;
  // A process keeps the answer, as it keeps the groups its login gave it:
  // every shared setting asks, and each asking reads the user and group
  // databases three times.
  static std::map<std::string, bool> answers;
  const auto [known, added] = answers.try_emplace(group, false);
  if (added) known->second = CheckUserGroups(platform::LoginName().c_str(), group) == 1;
  return known->second;
}
