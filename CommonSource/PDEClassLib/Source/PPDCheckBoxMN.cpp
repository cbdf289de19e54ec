// The PPD-bound check box.
#include "PPDCheckBoxMN.h"

#include <cstring>

#include "BasePrintPanelMN.h"
#include "NumericValue.h"
#include "PDEChoiceMN.h"
#include "PPDHelpers.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

// The summary's text buffer: a choice text of this many bytes or more shows
// as empty.
constexpr std::size_t kSummaryTextSize = 24;

}  // namespace

void PPDCheckBoxMN::PPDCheckBox(platform::Control* view, const char* ppdKey, CheckBoxIniData* IniData,
                                const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                std::string_view usernamein) {
  // The check-box set-up runs first, and then the PPD fields are set. The title is cleared and the
  // choice list starts empty, so creating the control again keeps nothing from an earlier PPD.
  CheckBox(view, IniData, Constrain, AccessInfo, usernamein);
  ppdIniDataPtr = IniData;
  kPPDMainKey = ppdKey;
  titleTextRef.reset();
  ctrlPPDInfoArrayRef.emplace();
}

void PPDCheckBoxMN::ReadOptionFromPPD(ppd_file_t* ppd) {
  const XppdMultimap* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  // With no PPD, no keyword or no multimap, nothing is read. A missing parent panel also counts as
  // no multimap. In that case the list and the IniData default keep what they had.
  if (!ppd || !kPPDMainKey || !xppd) return;
  // A second set-up must not append the choices again.
  ctrlPPDInfoArrayRef.emplace();
  // Fills the list with one entry per choice. In each entry, index 0 holds the option keyword, 1
  // the choice keyword and 2 its text.
  InitializeValueFromPPD(ppd, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
  std::optional<std::string> defaultChoice;
  GetUIDefaultFromPPD(ppd, kPPDMainKey, &defaultChoice);
  std::int32_t value = 0;
  // The default is stored only when the PPD names a default and the list exists. For example, a
  // default of "True" stores 1, and any other keyword stores 0.
  if (defaultChoice && GetDefaultValueFromPPD(defaultChoice->c_str(), &value) && ppdIniDataPtr) {
    ppdIniDataPtr->defaultData = static_cast<std::uint32_t>(value);
  }
}

bool PPDCheckBoxMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  GetUITitleFromPPD(ppd, kPPDMainKey, &titleTextRef);
  InitializeTitle(bundle);
  ReadOptionFromPPD(ppd);
  // The data blocks are allocated here only for an option that has a PPD title. Without them,
  // RestorePPD answers false and GetSummaryText answers 0.
  if (titleTextRef) {
    ctrlDataBlkPtr.allocate(internal::kIntBlockSize);
    ctrlUIDataBlkPtr.allocate(internal::kIntBlockSize);
    ctrlDataSize = internal::kIntBlockSize;
  }
  // The CUPS option is looked up even without a title. A null option still goes to setPPDOptions
  // and to the choice-object array.
  ppd_option_t* option = ppd && kPPDMainKey ? ppdFindOption(ppd, kPPDMainKey) : nullptr;
  setPPDOptions(option);
  setPPDChoices(ArrayFromPPDOption<PDEChoiceMN>(option));
  return true;
}

bool PPDCheckBoxMN::InitializeTitle(const platform::Bundle*) {
  if (!titleTextRef) return false;
  if (auto* button = dynamic_cast<platform::Button*>(ControlPtr)) button->setTitle(*titleTextRef);
  return true;
}

bool PPDCheckBoxMN::GetDefaultValueFromPPD(const char* keyword, std::int32_t* withValue) const {
  if (!withValue) return false;
  *withValue = 0;
  if (!ctrlPPDInfoArrayRef || !keyword) return false;
  *withValue = std::strcmp(keyword, "True") == 0 ? 1 : 0;
  return true;
}

bool PPDCheckBoxMN::PPDMarkOptionByIndex(ppd_file_t* ppd, std::int32_t withIndex) {
  if (!ppd || !ctrlPPDInfoArrayRef || withIndex < 0) return false;
  // The value 1 maps to "True", and 0, 2 or any larger value maps to "False". The entry is found
  // by its choice keyword, not by position, so the order of the choices in the PPD does not
  // matter.
  const char* wanted = withIndex == 1 ? "True" : "False";
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) {
    // The list keeps the keywords as the PPD spells them, in its encoding.
    if (entry[1] != wanted) continue;
    // Only the first entry with that keyword is marked. ppdMarkOption answers a conflict count,
    // and any count above 0 makes this false even though the mark went in.
    return ppdMarkOption(ppd, entry[0].c_str(), entry[1].c_str()) == 0;
  }
  return false;
}

bool PPDCheckBoxMN::SetPPD(ppd_file_t* ppd) {
  const void* block = GetValueFromUI();
  if (!block) return false;
  std::int32_t value = 0;
  // The view's block holds a 32-bit integer. memcpy reads it whatever the block's alignment.
  std::memcpy(&value, block, sizeof value);
  if (value < 0) return true;
  return PPDMarkOptionByIndex(ppd, value);
}

bool PPDCheckBoxMN::RestorePPD(ppd_file_t* ppd) {
  if (!ctrlDataBlkPtr) return false;
  const std::int32_t value = ctrlDataBlkPtr.intValue();
  if (value < 0) return true;
  return PPDMarkOptionByIndex(ppd, value);
}

bool PPDCheckBoxMN::UIEventHandler() {
  // The check box's own handling runs before the mark. The pop-up does these steps in the other
  // order.
  CheckBoxMN::UIEventHandler();
  MarkPPDAndShowConflicts();
  return true;
}

bool PPDCheckBoxMN::GetValueToPreset() {
  ppd_file_t* ppd = PanelPPD();
  if (!ctrlParentPanelPtr || !m_ptPPDOptions || !ppd || !ctrlPPDInfoArrayRef) return false;
  // The index only checks that the marked choice falls inside the list. The value comes from the
  // marked choice's keyword: 1 only for exactly "True".
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || static_cast<std::size_t>(index) >= ctrlPPDInfoArrayRef->size()) return false;
  const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, kPPDMainKey);
  if (!marked) return false;
  ctrlDataBlkPtr.setIntValue(std::strcmp(marked->choice, "True") == 0 ? 1 : 0);
  return true;
}

int PPDCheckBoxMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!dictionary || !orderArray || !ctrlDataBlkPtr || !titleTextRef || !ctrlPPDInfoArrayRef ||
      ctrlPPDInfoArrayRef->empty()) {
    return 0;
  }
  // Any stored value other than 1 counts as off.
  const std::int32_t value = ctrlDataBlkPtr.intValue() == 1 ? 1 : 0;
  // The list is in the PPD's order: off then on, or on then off.
  const bool offFirst = (*ctrlPPDInfoArrayRef)[0][1] == "False";
  // For example, with the list [False, True] and value 1, entry 1 is used. With the list [True,
  // False] and value 1, entry 1 − 1 = 0 is used.
  const std::size_t entry = static_cast<std::size_t>(offFirst ? value : 1 - value);
  if (entry >= ctrlPPDInfoArrayRef->size()) return 0;
  const std::string& text = (*ctrlPPDInfoArrayRef)[entry][2];
  (*dictionary)[*titleTextRef] = text.size() < kSummaryTextSize ? text : std::string();
  orderArray->push_back(*titleTextRef);
  // Answers 0 whether or not an entry was added.
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
