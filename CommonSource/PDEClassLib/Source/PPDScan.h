// Walking the options of a PPD's top-level groups, the only options the
// constraint cache knows: options inside subgroups are never found.
#pragma once

#include <cups/ppd.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "PDEClassLibCopy.h"
#include "XppdMultimap.h"

namespace pde::QRK_PDE_NAMESPACE::internal {

// Calls visit(option, group index, option index) for every top-level option
// whose keyword equals the text without regard to case, in group order and
// option order; visit answers false to stop the walk. Options whose indices
// do not fit the multimap's 16-bit fields are passed over.
template <class Visit>
void ForEachMatchingOption(const ppd_file_t* ppd, const char* keyword, Visit&& visit) {
  if (!ppd || !keyword || !ppd->groups) return;
  constexpr int kLimit = std::numeric_limits<std::uint16_t>::max();
  for (int g = 0; g < ppd->num_groups && g <= kLimit; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    if (!group.options) continue;
    for (int o = 0; o < group.num_options && o <= kLimit; ++o) {
      ppd_option_t& option = group.options[o];
      if (strcasecmp(option.keyword, keyword) != 0) continue;
      if (!visit(option, static_cast<std::uint16_t>(g), static_cast<std::uint16_t>(o))) return;
    }
  }
}

// The first top-level option with the keyword (any letter case), or null.
ppd_option_t* FindTopLevelOption(const ppd_file_t* ppd, const char* keyword);

// A choice that a converter lists itself is left out when it is the first
// choice of its option or says "no" (None, Off, False in any letter case).
bool IsSkippedEnumeratedChoice(int index, const char* choice);

// The number of choices of an option that the 16-bit index can name.
int AddressableChoiceCount(const ppd_option_t& option);

// Index of the option's first choice equal to the text (any letter case).
std::optional<std::uint16_t> FindChoiceIndex(const ppd_option_t& option, const char* choice);

}  // namespace pde::QRK_PDE_NAMESPACE::internal
