// The print type's rules for the Features controls.
#include "PrintTypeRules.h"

namespace features {

bool PrintTypeRules::KeepsAtDefault(const char* keyword) const {
  if (!keyword) return false;
  return (saveToMailbox && KeywordInList(mailboxKeptAtDefault, keyword)) ||
         (specialPage && KeywordInList(specialPageKeptAtDefault, keyword));
}

bool PrintTypeRules::Disables(const char* keyword) const {
  if (!keyword) return false;
  return KeepsAtDefault(keyword) || (saveToMailbox && KeywordInList(mailboxDisabled, keyword));
}

}  // namespace features
