// The constraint cache's free functions: the four converters that turn one
// PPD UIConstraints entry into multimap entries, the conflict query, the
// choice list of an option with its conflict marks, and reading the cache
// file named by a PPD attribute.
//
// Only options of the PPD's top-level groups are searched. Option and choice
// names of a constraint match the PPD's without regard to letter case. A
// choice that a converter lists itself (because the constraint names none
// for that side) is left out when it is its option's first choice or is
// None, Off or False; a choice the constraint names is always used.
#pragma once

#include <cups/ppd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PDEClassLibCopy.h"
#include "XppdMultimap.h"

namespace pde::QRK_PDE_NAMESPACE {

// Converters for constraint number constraintIndex of the PPD; an index
// outside the PPD's constraint list, or a null PPD or multimap, does nothing.
//
// No choices ("*A *B"): for every option A and each of its listed choices
// a1, and every option B and each listed choice b: key B:b -> a1.
void xConst2Hash_O1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
// Choice of B only ("*A *B b"): key B:b as the constraint spells it -> each
// listed choice of the first option A.
void xConst2Hash_O1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
// Choice of A only ("*A a *B"): each listed choice b of the first option B
// -> the choice a of the first option A that has it; nothing without one.
void xConst2Hash_O1C1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
// Both choices ("*A a *B b"): key B:b as the constraint spells it -> the
// choice a of the first option A that has it; nothing without one.
void xConst2Hash_O1C1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);

// Whether picking the choice is forbidden by a marked choice: true as soon
// as one value under "option:choice" names a choice whose marked flag is set.
// Values that name no choice of this PPD (a stale cache file) are ignored.
bool IsPPDChoiceConflicted(ppd_file_t* ppd, const XppdMultimap* xppd, const char* option, const char* choice);

// One entry per choice: option keyword, choice keyword, choice text in
// UTF-8, and kConflictTrue or kConflictFalse.
using PPDChoiceEntry = std::array<std::string, 4>;
using PPDChoiceList = std::vector<PPDChoiceEntry>;
inline constexpr char kConflictTrue[] = "ConflictTrue";
inline constexpr char kConflictFalse[] = "ConflictFalse";

// Appends the option's choices to *list and adds 1 to *count per entry
// (count may be null). Nothing when the list is missing or the option is
// not a top-level option with choices. Returns 0.
int GetUIListFromPPD(ppd_file_t* ppd, const XppdMultimap* xppd, const char* option, PPDChoiceList* list,
                     std::int16_t* count);

// GetUIListFromPPD when the option exists; always true.
bool InitializeValueFromPPD(ppd_file_t* ppd, const XppdMultimap* xppd, PPDChoiceList* list, const char* option);

// Renews the conflict mark of every entry of a list GetUIListFromPPD made,
// after other choices were marked; answers, per entry, whether it is now
// forbidden. Without PPD or multimap no entry is forbidden.
std::vector<bool> RefreshMarks(PPDChoiceList& list, ppd_file_t* ppd, const XppdMultimap* xppd);

// The attribute name the Features panel passes, and its base name.
inline constexpr char kQWCDFFileKey[] = "QRQCDFSetting";
inline constexpr char kPrintFeaturePDEBaseName[] = "PrintFeaturePDE";
// Both names are cut to this many bytes, as the callers' buffers hold.
inline constexpr std::size_t kXPPDNameLimit = 19;

// Fills the multimap from the cache file whose path is the value of the
// PPD attribute attributeName, reading the section "<baseName>Tiger".
// 0 when the file was opened and read (also when the section is absent),
// 1 when the PPD has no such attribute or the file cannot be opened; the
// multimap is then left as it was.
int GetXPPD(ppd_file_t* ppd, XppdMultimap* xppd, const char* baseName, const char* attributeName);

// The section name the reader looks for: the base name (cut to
// kXPPDNameLimit bytes) followed by the system's suffix.
std::string XPPDSectionName(const char* baseName);

}  // namespace pde::QRK_PDE_NAMESPACE
