// Reentrant lookups in the user and group database.
#include "System/UserDatabase.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

std::optional<UserRecord> FindUser(const std::string& name) {
  // The buffer doubles from 4096 bytes until the entry fits; ERANGE is the only answer that
  // retries.
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  // Both "no such user" and any other lookup error leave found null, so both read as nothing.
  if (!found) return std::nullopt;
  return UserRecord{found->pw_name, found->pw_uid, found->pw_gid};
}

std::optional<GroupRecord> FindGroup(const std::string& name) {
  std::vector<char> buffer(4096);
  group entry{};
  group* found = nullptr;
  while (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (!found) return std::nullopt;
  GroupRecord record{found->gr_name, found->gr_gid, {}};
  // gr_mem ends with a null pointer; a null list gives no members.
  for (char** member = found->gr_mem; member && *member; ++member) record.members.emplace_back(*member);
  return record;
}

bool IsUserMemberOfGroup(const std::string& user, const std::string& group) {
  auto userRecord = FindUser(user);
  auto groupRecord = FindGroup(group);
  if (!userRecord || !groupRecord) return false;
  // The primary group is checked first because the group's member list need not name users whose
  // primary group it is.
  if (userRecord->primaryGroup == groupRecord->gid) return true;
  const auto& members = groupRecord->members;
  // Membership is matched by the name as given, not by the name the lookup returned.
  return std::find(members.begin(), members.end(), user) != members.end();
}

}  // namespace platform
