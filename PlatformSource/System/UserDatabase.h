// The user and group database, for the administrator test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct UserRecord {
  std::string name;
  uid_t uid = 0;
  gid_t primaryGroup = 0;
};

struct GroupRecord {
  std::string name;
  gid_t gid = 0;
  std::vector<std::string> members;  // listed members, not primary ones
};

[[nodiscard]] std::optional<UserRecord> FindUser(const std::string& name);
[[nodiscard]] std::optional<GroupRecord> FindGroup(const std::string& name);

// Whether the user exists and the group is its primary group or lists it.
bool IsUserMemberOfGroup(const std::string& user, const std::string& group);

}  // namespace platform
