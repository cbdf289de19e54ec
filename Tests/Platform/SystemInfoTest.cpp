// System information: names, the system version and the group database.
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>

#include "PlatformMatchers.h"
#include "System/SystemInfo.h"
#include "System/UserDatabase.h"

namespace platform {
namespace {

using qrk::test::Succeeds;

TEST(SystemInfoTest, NamesAreThoseOfThisMachineAndUser) {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  EXPECT_EQ(HostName(), host);
  EXPECT_FALSE(CSCopyMachineName().empty());
  auto user = FindUser(LoginName());
  ASSERT_TRUE(user) << LoginName();
  EXPECT_FALSE(SystemVersionString().empty());
}

TEST(SystemInfoTest, SystemVersionCarriesTheKernelRelease) {
  std::int32_t version = 0;
  // The version packs decimal digits into nibbles: bits 12 to 15 hold the tens and bits 8 to 11
  // the units of the kernel's major number, and bits 4 to 7 its minor, capped at 15; release "6.8"
  // gives major 6 (nibbles 0 and 6) and minor 8.
  ASSERT_THAT(Gestalt(gestaltSystemVersion, &version), Succeeds());
  utsname name{};
  ::uname(&name);
  int major = 0, minor = 0;
  std::sscanf(name.release, "%d.%d", &major, &minor);
  EXPECT_EQ((version >> 12 & 0xF) * 10 + (version >> 8 & 0xF), major) << name.release;
  EXPECT_EQ(version >> 4 & 0xF, std::min(minor, 15)) << name.release;
  // A selector the code does not know answers kGestaltUnknownSelector.
  EXPECT_EQ(Gestalt(0x61626364, &version), kGestaltUnknownSelector);
}

TEST(SystemInfoTest, GroupMembershipByPrimaryGroupOrList) {
  auto root = FindUser("root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->uid, 0u);
  auto rootGroup = FindGroup("root");
  ASSERT_TRUE(rootGroup);
  // root belongs to group root through its primary group, with no listed membership needed.
  EXPECT_TRUE(IsUserMemberOfGroup("root", "root"));  // primary group
  EXPECT_FALSE(IsUserMemberOfGroup("nobody", "root"));
  EXPECT_FALSE(IsUserMemberOfGroup("no-such-user-here", "root"));
  EXPECT_FALSE(IsUserMemberOfGroup("root", "no-such-group-here"));
  // A listed member: any group with members, checked against its list.
  for (const char* candidate : {"sudo", "adm", "lpadmin", "users", "audio"}) {
    auto group = FindGroup(candidate);
    if (group && !group->members.empty()) {
      EXPECT_TRUE(IsUserMemberOfGroup(group->members.front(), candidate)) << candidate;
    }
  }
}

}  // namespace
}  // namespace platform
