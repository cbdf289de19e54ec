// Matchers for the platform's answers, so that a failing check says why:
//   EXPECT_THAT(PMPrintSettingsSetValue(...), Succeeds());   status 0
//   ASSERT_THAT(StoreCredential(...), Succeeds());  Ok, with the last error
//   ASSERT_THAT(ParsePropertyList(text, &error), Made(error));
// Made() reads the error text when it matches, after the call filled it.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "Credentials/CredentialStore.h"

namespace qrk::test {

// Describes a credential status by its name.
const char* CredentialStatusName(platform::CredentialStatus status);

class SucceedsMatcher {
 public:
  using is_gtest_matcher = void;

  // The printing core, help and system information: 0 is success.
  bool MatchAndExplain(int status, std::ostream* os) const {
    if (status == 0) return true;
    if (os) *os << "which is the failure status " << status;
    return false;
  }
  // The credential stores: Ok, otherwise the store's last error explains.
  bool MatchAndExplain(platform::CredentialStatus status, std::ostream* os) const;

  void DescribeTo(std::ostream* os) const { *os << "succeeds"; }
  void DescribeNegationTo(std::ostream* os) const { *os << "fails"; }
};

inline SucceedsMatcher Succeeds() { return {}; }

class MadeMatcher {
 public:
  using is_gtest_matcher = void;
  explicit MadeMatcher(const std::string* error) : error_(error) {}

  // An optional or a pointer that holds a value.
  template <class Result>
  bool MatchAndExplain(const Result& result, std::ostream* os) const {
    if (static_cast<bool>(result)) return true;
    if (os) *os << "which was not made: " << (error_->empty() ? "(no reason given)" : *error_);
    return false;
  }

  void DescribeTo(std::ostream* os) const { *os << "is made"; }
  void DescribeNegationTo(std::ostream* os) const { *os << "is not made"; }

 private:
  const std::string* error_;
};

// A value that was made; `error` is the call's error text, shown otherwise.
inline MadeMatcher Made(const std::string& error) { return MadeMatcher(&error); }

}  // namespace qrk::test
