// The JobPrivateValues editor on configuration texts: what each policy
// hides afterwards, the rest of the file kept to the byte, idempotence, and
// the way back.
#include <gtest/gtest.h>

#include "JobPrivateValuesEdit.h"

namespace qrk::cupsconfig {
namespace {

const std::vector<std::string> kNames = {"secret-a", "secret-b"};

std::string Added(const std::string& conf) {
  std::string error;
  const auto edit = AddJobPrivateValues(conf, kNames, &error);
  EXPECT_TRUE(edit) << error;
  return edit ? edit->text : std::string();
}

TEST(JobPrivateValuesEdit, EveryPolicyHidesTheNamesAndKeepsWhatItHid) {
  const struct {
    const char* conf;
    const char* expected;
  } cases[] = {
      // "default" is written out, so the default names stay hidden.
      {"<Policy default>\n  JobPrivateValues default\n</Policy>\n",
       "<Policy default>\n  JobPrivateValues job-name job-originating-host-name job-originating-user-name phone "
       "secret-a secret-b\n</Policy>\n"},
      // The administrator's own names stay; a name already there is not doubled.
      {"<Policy p>\n\tJobPrivateValues phone secret-b\n</Policy>\n",
       "<Policy p>\n\tJobPrivateValues phone secret-b secret-a\n</Policy>\n"},
      // Nothing said means the defaults.
      {"<Policy p>\n  JobPrivateAccess default\n</Policy>\n",
       "<Policy p>\n  JobPrivateValues job-name job-originating-host-name job-originating-user-name phone secret-a "
       "secret-b\n  JobPrivateAccess default\n</Policy>\n"},
      // "none" showed everything: now the secrets are hidden.
      {"<Policy p>\nJobPrivateValues none\n</Policy>\n", "<Policy p>\nJobPrivateValues secret-a secret-b\n</Policy>\n"},
      // "all" hides them already.
      {"<Policy p>\n  JobPrivateValues all\n</Policy>\n", "<Policy p>\n  JobPrivateValues all\n</Policy>\n"},
      // The scheduler goes by the last line; a commented one is no line.
      {"<Policy p>\n  # JobPrivateValues none\n  JobPrivateValues job-name\n  JobPrivateValues phone\n</Policy>\n",
       "<Policy p>\n  # JobPrivateValues none\n  JobPrivateValues job-name\n  JobPrivateValues phone secret-a "
       "secret-b\n</Policy>\n"},
      // Directive names in any case, Windows line ends, no final line end.
      {"<policy p>\r\n  jobprivatevalues phone\r\n</policy>",
       "<policy p>\r\n  JobPrivateValues phone secret-a secret-b\r\n</policy>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Added(c.conf), c.expected) << c.conf;
}

TEST(JobPrivateValuesEdit, TouchesOnlyPoliciesAndIsIdempotent) {
  // Outside a policy the directive is not the policy's; other sections,
  // comments and blank lines stay as they are.
  const std::string conf =
      "# cupsd.conf of this server\nLogLevel warn\nJobPrivateValues none\n\n<Location />\n  Order allow,deny\n"
      "</Location>\n<Policy default>\n  JobPrivateValues default\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
      "</Policy>\n<Policy authenticated>\n  <Limit All>\n  </Limit>\n</Policy>\n";
  std::string error;
  const auto first = AddJobPrivateValues(conf, kNames, &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->policies, 2);
  EXPECT_EQ(first->changed, 2);
  EXPECT_EQ(first->text.substr(0, first->text.find("<Policy")), conf.substr(0, conf.find("<Policy")));
  EXPECT_NE(first->text.find("<Policy authenticated>\n  JobPrivateValues job-name"), std::string::npos) << first->text;

  const auto again = AddJobPrivateValues(first->text, kNames, &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->text, first->text);
  EXPECT_EQ(again->changed, 0);

  // The way back: the stock "default" again, the added line now says the
  // default names.
  const auto back = RemoveJobPrivateValues(first->text, kNames, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->changed, 2);
  EXPECT_NE(back->text.find("<Policy default>\n  JobPrivateValues default\n"), std::string::npos) << back->text;
  EXPECT_EQ(back->text.find("secret-"), std::string::npos);
  EXPECT_EQ(back->text.find("JobPrivateValues none\n\n<Location"), conf.find("JobPrivateValues none\n\n<Location"));
}

TEST(JobPrivateValuesEdit, RefusesWhatItCannotEditSafely) {
  const char* cases[] = {
      "LogLevel warn\n",                                 // no policy: the built-in one takes no names
      "<Policy a>\n  JobPrivateValues default\n",        // left open
      "<Policy a>\n<Policy b>\n</Policy>\n</Policy>\n",  // nested
  };
  for (const char* conf : cases) {
    std::string error;
    EXPECT_FALSE(AddJobPrivateValues(conf, kNames, &error)) << conf;
    EXPECT_FALSE(error.empty()) << conf;
    EXPECT_FALSE(RemoveJobPrivateValues(conf, kNames, &error)) << conf;
  }
}

}  // namespace
}  // namespace qrk::cupsconfig
