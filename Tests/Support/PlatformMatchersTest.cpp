// The matchers' explanations: what a failing check prints is the point of
// them, and Made() must read the error text the call filled in, not the
// text it had when the matcher was made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Credentials/CredentialStore.h"
#include "PlatformMatchers.h"

namespace {

using qrk::test::Made;
using qrk::test::Succeeds;
using testing::HasSubstr;

template <class Matcher, class Value>
std::string Explained(const Matcher& matcher, const Value& value) {
  testing::StringMatchResultListener listener;
  EXPECT_FALSE(testing::ExplainMatchResult(matcher, value, &listener));
  return listener.str();
}

std::optional<int> Parse(const std::string& text, std::string* error) {
  if (text == "1") return 1;
  *error = "not a number: " + text;
  return std::nullopt;
}

TEST(PlatformMatchers, MadeShowsTheReasonTheCallGave) {
  std::string error;
  EXPECT_THAT(Parse("1", &error), Made(error));
  // Made before the call, as EXPECT_THAT(Parse(...), Made(error)) may be.
  const auto made = Made(error);
  const std::optional<int> failed = Parse("x", &error);
  EXPECT_THAT(Explained(made, failed), HasSubstr("not a number: x"));

  std::string none;
  EXPECT_THAT(std::make_unique<int>(1), Made(none));
  EXPECT_THAT(Explained(Made(none), std::unique_ptr<int>()), HasSubstr("(no reason given)"));
  EXPECT_THAT(static_cast<const char*>(nullptr), testing::Not(Made(none)));
}

TEST(PlatformMatchers, SucceedsTakesStatusZeroOrOkAndNamesAFailure) {
  EXPECT_THAT(0, Succeeds());
  EXPECT_THAT(platform::CredentialStatus::Ok, Succeeds());
  EXPECT_THAT(Explained(Succeeds(), -43), HasSubstr("-43"));
  const struct {
    platform::CredentialStatus status;
    const char* name;
  } failures[] = {{platform::CredentialStatus::NotFound, "NotFound"},
                  {platform::CredentialStatus::Unavailable, "Unavailable"},
                  {platform::CredentialStatus::BadInput, "BadInput"}};
  for (const auto& f : failures) EXPECT_THAT(Explained(Succeeds(), f.status), HasSubstr(f.name));
}

}  // namespace
