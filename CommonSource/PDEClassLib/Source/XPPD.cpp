// Converters, conflict query, choice list and cache reading.
#include "XPPD.h"

#include <strings.h>

#include <sstream>
#include <string_view>

#include "CQuickXPPD.h"
#include "PPDScan.h"
#include "PPDText.h"
#include "System/RegularFile.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

using internal::AddressableChoiceCount;
using internal::FindChoiceIndex;
using internal::ForEachMatchingOption;
using internal::IsSkippedEnumeratedChoice;

const ppd_const_t* Constraint(const ppd_file_t* ppd, const XppdMultimap* xppd, int index) {
  if (!ppd || !xppd || !ppd->consts || index < 0 || index >= ppd->num_consts) return nullptr;
  return &ppd->consts[index];
}

std::string MakeKey(std::string_view option, std::string_view choice) {
  std::string key;
  key.reserve(option.size() + 1 + choice.size());
  key.append(option).append(":").append(choice);
  return key;
}

// Calls visit(choice index) for each choice of the option that a converter
// lists itself.
template <class Visit>
void ForEachEnumeratedChoice(const ppd_option_t& option, Visit&& visit) {
  const int count = AddressableChoiceCount(option);
  for (int c = 0; c < count; ++c) {
    if (!IsSkippedEnumeratedChoice(c, option.choices[c].choice)) visit(static_cast<std::uint16_t>(c));
  }
}

// The first option named option1 that has the choice choice1, as a value.
std::optional<x_constraints> FindNamedTrigger(const ppd_file_t* ppd, const char* option1, const char* choice1) {
  std::optional<x_constraints> found;
  ForEachMatchingOption(ppd, option1, [&](ppd_option_t& option, std::uint16_t g, std::uint16_t o) {
    if (auto c = FindChoiceIndex(option, choice1)) {
      found = x_constraints{g, o, *c};
      return false;
    }
    return true;
  });
  return found;
}

// Inserts option2:b -> trigger for each listed choice b of the first option
// named option2, spelled as the PPD spells them.
void InsertListedChoicesOfFirstOption(const ppd_file_t* ppd, XppdMultimap* xppd, const char* option2,
                                      x_constraints trigger) {
  ForEachMatchingOption(ppd, option2, [&](ppd_option_t& option, std::uint16_t, std::uint16_t) {
    ForEachEnumeratedChoice(
        option, [&](std::uint16_t c) { xppd->insert(MakeKey(option.keyword, option.choices[c].choice), trigger); });
    return false;
  });
}

}  // namespace

void xConst2Hash_O1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  const ppd_const_t* constraint = Constraint(ppd, xppd, constraintIndex);
  if (!constraint) return;
  ForEachMatchingOption(ppd, constraint->option1, [&](ppd_option_t& option1, std::uint16_t g, std::uint16_t o) {
    ForEachEnumeratedChoice(option1, [&](std::uint16_t c) {
      const x_constraints trigger{g, o, c};
      ForEachMatchingOption(ppd, constraint->option2, [&](ppd_option_t& option2, std::uint16_t, std::uint16_t) {
        ForEachEnumeratedChoice(option2, [&](std::uint16_t c2) {
          xppd->insert(MakeKey(option2.keyword, option2.choices[c2].choice), trigger);
        });
        return true;
      });
    });
    return true;
  });
}

void xConst2Hash_O1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  const ppd_const_t* constraint = Constraint(ppd, xppd, constraintIndex);
  if (!constraint) return;
  const std::string key = MakeKey(constraint->option2, constraint->choice2);
  ForEachMatchingOption(ppd, constraint->option1, [&](ppd_option_t& option1, std::uint16_t g, std::uint16_t o) {
    ForEachEnumeratedChoice(option1, [&](std::uint16_t c) { xppd->insert(key, x_constraints{g, o, c}); });
    return false;
  });
}

void xConst2Hash_O1C1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  const ppd_const_t* constraint = Constraint(ppd, xppd, constraintIndex);
  if (!constraint) return;
  const auto trigger = FindNamedTrigger(ppd, constraint->option1, constraint->choice1);
  if (!trigger) return;
  InsertListedChoicesOfFirstOption(ppd, xppd, constraint->option2, *trigger);
}

void xConst2Hash_O1C1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  const ppd_const_t* constraint = Constraint(ppd, xppd, constraintIndex);
  if (!constraint) return;
  const auto trigger = FindNamedTrigger(ppd, constraint->option1, constraint->choice1);
  if (!trigger) return;
  xppd->insert(MakeKey(constraint->option2, constraint->choice2), *trigger);
}

bool IsPPDChoiceConflicted(ppd_file_t* ppd, const XppdMultimap* xppd, const char* option, const char* choice) {
  if (!ppd || !xppd || !option || !choice || !ppd->groups) return false;
  for (const x_constraints& value : xppd->find(MakeKey(option, choice))) {
    // Indices come from the PPD or from a cache file that may not belong to
    // this PPD: check each against the arrays before reading the flag.
    if (value.group >= ppd->num_groups) continue;
    const ppd_group_t& group = ppd->groups[value.group];
    if (!group.options || value.option >= group.num_options) continue;
    const ppd_option_t& trigger = group.options[value.option];
    if (!trigger.choices || value.choice >= trigger.num_choices) continue;
    if (trigger.choices[value.choice].marked) return true;
  }
  return false;
}

int GetUIListFromPPD(ppd_file_t* ppd, const XppdMultimap* xppd, const char* option, PPDChoiceList* list,
                     std::int16_t* count) {
  if (!list) return 0;
  const ppd_option_t* found = internal::FindTopLevelOption(ppd, option);
  if (!found || !found->choices || found->num_choices < 1) return 0;
  for (int c = 0; c < found->num_choices; ++c) {
    const ppd_choice_t& choice = found->choices[c];
    const bool conflicted = IsPPDChoiceConflicted(ppd, xppd, found->keyword, choice.choice);
    list->push_back(PPDChoiceEntry{found->keyword, choice.choice, internal::PPDTextToUTF8(ppd, choice.text),
                                   conflicted ? kConflictTrue : kConflictFalse});
    if (count) *count = static_cast<std::int16_t>(*count + 1);
  }
  return 0;
}

bool InitializeValueFromPPD(ppd_file_t* ppd, const XppdMultimap* xppd, PPDChoiceList* list, const char* option) {
  if (internal::FindTopLevelOption(ppd, option)) {
    std::int16_t count = 0;
    GetUIListFromPPD(ppd, xppd, option, list, &count);
  }
  return true;
}

std::vector<bool> RefreshMarks(PPDChoiceList& list, ppd_file_t* ppd, const XppdMultimap* xppd) {
  std::vector<bool> conflicted;
  conflicted.reserve(list.size());
  for (PPDChoiceEntry& entry : list) {
    const bool forbidden = ppd && xppd && IsPPDChoiceConflicted(ppd, xppd, entry[0].c_str(), entry[1].c_str());
    entry[3] = forbidden ? kConflictTrue : kConflictFalse;
    conflicted.push_back(forbidden);
  }
  return conflicted;
}

std::string XPPDSectionName(const char* baseName) {
  // The cache file has one section per system generation, told apart by the
  // system version. This system has no version of the older generation, so
  // the reader always takes the "Tiger" section; the version query is not
  // asked, as the kernel's version numbers mean something else here.
  std::string name(baseName ? std::string_view(baseName).substr(0, kXPPDNameLimit) : std::string_view{});
  return name + "Tiger";
}

int GetXPPD(ppd_file_t* ppd, XppdMultimap* xppd, const char* baseName, const char* attributeName) {
  if (!ppd || !xppd || !attributeName) return 1;
  const std::string attribute(std::string_view(attributeName).substr(0, kXPPDNameLimit));
  const std::string section = XPPDSectionName(baseName);
  const ppd_attr_t* found = ppdFindAttr(ppd, attribute.c_str(), nullptr);
  if (!found || !found->value || !*found->value) return 1;
  // The cache is a plain file no bigger than a PPD; a FIFO or device named
  // here must not block or flood the panel, so it reads as no cache.
  platform::RegularFileOptions options;
  options.maxBytes = platform::kMaxPPDBytes;
  std::optional<std::string> bytes = platform::ReadRegularFile(found->value, options);
  if (!bytes) return 1;
  std::istringstream file(std::move(*bytes));
  CQuickXPPD reader(xppd, section.c_str());
  file >> reader;
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
