// Top-level option walking shared by the converters and the queries.
#include "PPDScan.h"

#include <strings.h>

#include <algorithm>

namespace pde::QRK_PDE_NAMESPACE::internal {

ppd_option_t* FindTopLevelOption(const ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* found = nullptr;
  // Answering false at the first match stops the walk. The result is therefore the first match in
  // group order, then option order.
  ForEachMatchingOption(ppd, keyword, [&](ppd_option_t& option, std::uint16_t, std::uint16_t) {
    found = &option;
    return false;
  });
  return found;
}

bool IsSkippedEnumeratedChoice(int index, const char* choice) {
  // The choice at index 0 is skipped whatever its name. The names are compared without regard to
  // case, so "OFF" and "off" are both skipped.
  return index == 0 || strcasecmp(choice, "None") == 0 || strcasecmp(choice, "Off") == 0 ||
         strcasecmp(choice, "False") == 0;
}

int AddressableChoiceCount(const ppd_option_t& option) {
  if (!option.choices) return 0;
  // For example, an option with 70000 choices gives 65536, which covers the indices 0 to 65535.
  return std::min(option.num_choices, int{std::numeric_limits<std::uint16_t>::max()} + 1);
}

std::optional<std::uint16_t> FindChoiceIndex(const ppd_option_t& option, const char* choice) {
  if (!choice) return std::nullopt;
  const int count = AddressableChoiceCount(option);
  for (int c = 0; c < count; ++c) {
    // The letter case is ignored, and the first match wins.
    if (strcasecmp(option.choices[c].choice, choice) == 0) return static_cast<std::uint16_t>(c);
  }
  return std::nullopt;
}

}  // namespace pde::QRK_PDE_NAMESPACE::internal
