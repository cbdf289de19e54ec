// What the print type of the job asks of the Features controls: while it is
// "Save to Mailbox", or while the job has special pages, some options are
// disabled and some are also kept at their defaults. The controls ask the
// panel for the rules each time they need them, so that they always follow
// the job's settings as they are now.
#pragma once

#include "FeaturesKeywords.h"

namespace features {

struct PrintTypeRules {
  bool saveToMailbox = false;
  bool specialPage = false;
  // Disabled while the print type is "Save to Mailbox".
  KeywordList mailboxDisabled = nullptr;
  // Disabled and kept at the default while "Save to Mailbox".
  KeywordList mailboxKeptAtDefault = nullptr;
  // Disabled and kept at the default while the job has special pages.
  KeywordList specialPageKeptAtDefault = nullptr;

  // Whether the control of the PPD keyword is kept at its default now.
  bool KeepsAtDefault(const char* keyword) const;
  // Whether it is disabled now: kept at its default, or listed as disabled
  // for "Save to Mailbox".
  bool Disables(const char* keyword) const;
};

// The panel's side: the rules as the job's settings hold them now.
class PrintTypeRulesSource {
 public:
  virtual PrintTypeRules CurrentPrintTypeRules() const = 0;

 protected:
  ~PrintTypeRulesSource() = default;
};

// What a control that follows the rules keeps: the source it was handed
// when it was created. Without one, no rule applies.
class FollowsPrintTypeRules {
 public:
  void SetPrintTypeRules(const PrintTypeRulesSource* source) { rulesSource = source; }

 protected:
  PrintTypeRules CurrentRules() const { return rulesSource ? rulesSource->CurrentPrintTypeRules() : PrintTypeRules{}; }
  bool HasPrintTypeRules() const { return rulesSource != nullptr; }

 private:
  const PrintTypeRulesSource* rulesSource = nullptr;
};

}  // namespace features
