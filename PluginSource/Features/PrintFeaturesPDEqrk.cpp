// The Features panel: its life towards the host, and its construction from
// the PPD.
#include "PrintFeaturesPDEqrk.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "Bundle/Bundle.h"
#include "Bundle/TextArguments.h"
#include "FeaturesControlTables.h"
#include "PFControls.h"
#include "PFMarginWindows.h"
#include "PFNumberWindows.h"
#include "PFSeparatorWindow.h"
#include "PFSetupButtons.h"
#include "PFTrimmerWindow.h"
#include "PFWindows.h"
#include "PPDHelpers.h"
#include "PlugInBundle.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "Printing/PrintSettings.h"
#include "TextEncoding.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/Image.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/TextMeasure.h"

using namespace features;

namespace {

// The print type "Save to Mailbox" as the print-type panel numbers it.
constexpr int kPrintTypeSaveToMailbox = OptionMBN;
// Texts read from the preferences are at most this long.
constexpr std::size_t kPreferenceTextLimit = 255;

// The number made of the text's leading decimal digits; nothing without any.
std::optional<long> LeadingNumber(const std::string& text) {
  // Reads at most 9 digits, so the value always fits in a long and std::stol never overflows:
  // "12abc" gives 12, "1234567890" gives 123456789, and "abc" or "" give nothing.
  std::size_t end = 0;
  while (end < text.size() && end < 9 && text[end] >= '0' && text[end] <= '9') ++end;
  // With no leading digit there is nothing to parse, and std::stol would throw on the empty
  // substring, so the function returns nothing instead.
  if (end == 0) return std::nullopt;
  return std::stol(text.substr(0, end));
}

// A PPD group's text in UTF-8; nothing when it does not convert.
std::optional<std::string> GroupText(ppd_file_t* ppd, const ppd_group_t& group) {
  // MacRoman is only the starting value; any non-zero result from the PPD encoding lookup gives no
  // text rather than a conversion in a guessed encoding.
  CFStringEncoding encoding = kCFStringEncodingMacRoman;
  if (GetCFStringEncodingFromPPD(ppd, &encoding) != 0) return std::nullopt;
  return ConvertBytesToUTF8(group.text, encoding);
}

// A name that did not convert counts as general. Both group loops in AddUserPaneControl test this
// same predicate, so each PPD group lands in exactly one of them and a group with an unreadable
// name is still shown.
bool IsGeneralGroup(const std::optional<std::string>& text) { return !text || *text == "General" || *text == "Extra"; }

// The four buttons of each feature window.
const FeatureWindowButtons kSeparatorWindowButtons{"SepWndOKPushButton",      "SepWndCancelPushButton",
                                                   "SepWndDefaultPushButton", "SepWndHelpPushButton",
                                                   "SpecifyPosition.htm",     separatorCancelDefaultArray};
// This and the following window tables name no cancel-default list, so their cancelDefaults keeps
// its null default; only the separator window passes one.
constexpr FeatureWindowButtons kTabMarginWindowButtons{"TabMarginWndOKPushButton", "TabMarginWndCancelPushButton",
                                                       "TabMarginWndDefaultPushButton", "TabMarginWndHelpPushButton",
                                                       "TabMarginShift.htm"};
constexpr FeatureWindowButtons kBookletMarginWindowButtons{
    "BookletMarginWndOKPushButton", "BookletMarginWndCancelPushButton", "BookletMarginWndDefaultPushButton",
    "BookletMarginWndHelpPushButton", "Margins.htm"};
constexpr FeatureWindowButtons kTrimmerWindowButtons{"TrimmerWndOKPushButton", "TrimmerWndCancelPushButton",
                                                     "TrimmerWndDefaultPushButton", "TrimmerWndHelpPushButton",
                                                     "Trimmer.htm"};
constexpr FeatureWindowButtons kNumInSequenceWindowButtons{"NumInSeqWndOKPushButton", "NumInSeqWndCancelPushButton",
                                                           "NumInSeqWndDefaultPushButton", "NumInSeqWndHelpPushButton",
                                                           "NumberInSequence.htm"};
// The per-page and per-copy offset windows share the help page PageOffset.htm.
constexpr FeatureWindowButtons kOffsetPagesWindowButtons{
    "OffsetStackingPagesWndOKButton", "OffsetStackingPagesWndCancelButton", "OffsetStackingPagesWndDefaultButton",
    "OffsetStackingPagesWndHelpButton", "PageOffset.htm"};
// Same outlets pattern as the per-page window, with "Units" in place of "Pages".
constexpr FeatureWindowButtons kOffsetUnitsWindowButtons{
    "OffsetStackingUnitsWndOKButton", "OffsetStackingUnitsWndCancelButton", "OffsetStackingUnitsWndDefaultButton",
    "OffsetStackingUnitsWndHelpButton", "PageOffset.htm"};

// Gives null when the PPD is null, when the attribute is absent, or when its value is null, so
// callers need a single null test.
const char* AttributeValue(ppd_file_t* ppd, const char* name) {
  ppd_attr_t* attribute = ppd ? ppdFindAttr(ppd, name, nullptr) : nullptr;
  return attribute && attribute->value ? attribute->value : nullptr;
}

// The panel takes its values from the print settings on every open, and
// cannot open without its interface file.
constexpr PanelOpenRulesFeatures kFeaturesOpenRules{.missingInterfaceFails = true, .valuesFromPreset = true};

}  // namespace

// The constraint cache is created here, before any PPD is read, and lives as long as the panel;
// every later fill (GetXPPD or xSetxppd) writes into this one object.
PrintFeaturesPDEqrk::PrintFeaturesPDEqrk(platform::PDEPlugInCallback* callback, const platform::Bundle* bundle)
    : HostedPanelMNFeatures(callback, bundle, kFeaturesOpenRules),
      constraintCache(std::make_unique<XppdMultimapFeatures>()) {}

PrintFeaturesPDEqrk::~PrintFeaturesPDEqrk() = default;

// ---------------------------------------------------------------- host operations

std::vector<std::string> PrintFeaturesPDEqrk::InterfaceFiles() const { return {kFeaturesInterfaceFile}; }

// Binds against the first interface document, the one InterfaceFiles lists.
bool PrintFeaturesPDEqrk::BindInterfaces() {
  const platform::InterfaceDocument* document = Document(0);
  // No loaded document means no outlets, so binding fails.
  if (!document) return false;
  std::string error;
  // Every outlet is needed: a file without one is not this panel's.
  const bool bound = document->bindOutlets({{"PrintFeaturesView", PrintFeaturesView},
                                            {"FeaturesSetSText", FeaturesSetSText},
                                            {"printFeatureGroupList", printFeatureGroupList},
                                            {"printFeatureGroupBox", printFeatureGroupBox},
                                            {"pfPopupButtonTitle", pfPopupButtonTitle},
                                            {"pfSeparatorSetupButton", pfSeparatorSetupButton},
                                            {"pfTabMarginSetupButton", pfTabMarginSetupButton},
                                            {"pfTrimmerSetupButton", pfTrimmerSetupButton},
                                            {"pfBookletMarginSetupButton", pfBookletMarginSetupButton},
                                            {"pfOffsetStackingSetupButton", pfOffsetStackingSetupButton},
                                            {"pfNumInSeqSetupButton", pfNumInSeqSetupButton},
                                            {"SeparatorWnd", SeparatorWnd},
                                            {"TabMarginWnd", TabMarginWnd},
                                            {"TrimmerWnd", TrimmerWnd},
                                            {"BookletMarginWnd", BookletMarginWnd},
                                            {"OffsetStackingPagesWnd", OffsetStackingPagesWnd},
                                            {"OffsetStackingUnitsWnd", OffsetStackingUnitsWnd},
                                            {"NumberInSeqWnd", NumberInSeqWnd}},
                                           &error);
  // Clearing the view on failure makes saveValuesAndReturnError, shouldPrint and WillMakeSummary
  // skip reading controls, since each tests PrintFeaturesView first.
  if (!bound) PrintFeaturesView = nullptr;
  return bound;
}

// Besides answering the key list, this loads the constraint cache from the PPD's named file and
// records currentProductMode. The keys are those of the product mode, with duplicates dropped and
// first order kept: {A, B, A} gives {A, B}.
std::optional<std::vector<std::string>> PrintFeaturesPDEqrk::supportedPPDOptionKeys() {
  ppd_file_t* ppd = HostPPD();
  if (!ppd) return std::nullopt;
  // The panel has one cache for its life; a file it names is read once.
  if (!cacheFromFile && AttributeValue(ppd, kQWCDFFileKey)) {
    // The flag becomes true only when GetXPPD returns 0. A failed read leaves it false, so the
    // next call tries the file again; after a successful read the file is not read again.
    cacheFromFile = GetXPPD(ppd, constraintCache.get(), kFeaturesCacheBaseName, kQWCDFFileKey) == 0;
  }
  // A PPD without a product mode gives the host no key list at all.
  const char* mode = AttributeValue(ppd, kQWProductType);
  if (!mode) return std::nullopt;
  // The mode is kept even when KeysOfProductMode then finds no list for it.
  currentProductMode = mode;
  KeywordList keys = KeysOfProductMode(mode);
  if (!keys) return std::nullopt;
  std::vector<std::string> answer;
  // The linear search keeps the first occurrence of each key in its list order.
  for (KeywordList key = keys; *key; ++key) {
    if (std::find(answer.begin(), answer.end(), *key) == answer.end()) answer.emplace_back(*key);
  }
  return answer;
}

void PrintFeaturesPDEqrk::willShow() { Open(); }

// Controls are read into their values only when the view is bound; the ticket is written to the
// host's print settings in either case, and WriteTicket fills the error text.
bool PrintFeaturesPDEqrk::saveValuesAndReturnError(std::string* error) {
  if (PrintFeaturesView) SetValueFromUIToControl();
  return WriteTicket(HostPrintSettings(), error);
}

bool PrintFeaturesPDEqrk::shouldPrint() {
  if (bFirstInitialzePDE) SimulationOpenPDE();
  if (PrintFeaturesView) SetValueFromUIToControl();
  // A pair of conflicting choices never goes to the printer unnoticed.
  const std::vector<std::string> conflicts = ConflictingChoices();
  // Any conflict stops printing: the alert is shown and false is returned before the ticket is
  // written.
  if (!conflicts.empty()) {
    std::string pairs;
    // The pairs are joined with "; ", so {"A / B", "C / D"} gives "A / B; C / D".
    for (const std::string& pair : conflicts) pairs += (pairs.empty() ? "" : "; ") + pair;
    platform::Alert alert;
    // The icon's name is fixed; only the bundle's own folder is read.
    if (pluginBundleRef) {
      alert.setIcon(
          platform::Image::initWithContentsOfFile(pluginBundleRef->resourcePath().string() + "/AlertIcon.png"));
    }
    // The list of pairs replaces the first "[n]" marker in the localised message.
    alert.setMessageText(platform::ReplaceFirstMarker(Localized("Conflict Message"), "[n]", pairs));
    alert.addButtonWithTitle(Localized("Alert OK Btn"));
    alert.setAlertStyle(platform::AlertStyle::Warning);
    alert.runModal();
    return false;
  }
  // With no conflicts, the result is WriteTicket's; no error text is asked for.
  return WriteTicket(HostPrintSettings(), nullptr);
}

// Which key changed is ignored. Every conflict is re-evaluated from the PPD, except while
// bFirstInitialzePDE is still set.
void PrintFeaturesPDEqrk::PPDOptionKeyValueDidChange(std::string_view, std::string_view) {
  if (bFirstInitialzePDE) return;
  if (ppd_file_t* ppd = HostPPD()) {
    UpdateConflictsPanelControlFromPPD(ppd);
  }
}

// The summary reflects the controls only once the view is bound and bFirstInitialzePDE is cleared.
void PrintFeaturesPDEqrk::WillMakeSummary() {
  if (PrintFeaturesView && !bFirstInitialzePDE) SetValueFromUIToControl();
}

// Built afresh on each call, so the mailbox and special-page answers read the settings and
// preferences every time. The three arrays are null from CreatePanel until InitializeUserPane
// fills them.
features::PrintTypeRules PrintFeaturesPDEqrk::CurrentPrintTypeRules() const {
  return {IsJobTypeMailbox(), IsSpecialPage(), SavetoMailboxConstrainArray, SavetoMailboxConstrainandRestoreArray,
          SpecialPageConstrainandRestoreArray};
}

// For each keyword the panel shows, the marked choice is looked up; if it is conflicted, the cache
// entries under "keyword:choice" name the choices that forbid it, and each such choice that is
// marked gives one pair.
std::vector<std::string> PrintFeaturesPDEqrk::ConflictingChoices() const {
  std::vector<std::string> conflicts;
  ppd_file_t* ppd = HostPPD();
  if (!ppd || !constraintCache) return conflicts;
  // Uses the PPD's human-readable text when it is non-empty and the keyword or choice name
  // otherwise, giving for example "Option (Choice)".
  auto describe = [](const ppd_option_t* option, const ppd_choice_t* choice) {
    return std::string(option->text[0] ? option->text : option->keyword) + " (" +
           (choice->text[0] ? choice->text : choice->choice) + ")";
  };
  for (const std::string& keyword : qwPPDKeywordList) {
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword.c_str());
    if (!marked || !IsPPDChoiceConflicted(ppd, constraintCache.get(), keyword.c_str(), marked->choice)) continue;
    // The marked choices that forbid this one.
    for (const x_constraints& by : constraintCache->find(keyword + ":" + marked->choice)) {
      // The cache holds group, option and choice indices. Any entry outside the PPD's current
      // counts is skipped rather than read.
      if (by.group >= ppd->num_groups || by.option >= ppd->groups[by.group].num_options) continue;
      const ppd_option_t& option = ppd->groups[by.group].options[by.option];
      // A forbidding choice that is not marked right now is no conflict.
      if (by.choice >= option.num_choices || !option.choices[by.choice].marked) continue;
      // Each entry has the form "Option (Choice) / Option (Choice)", the conflicted choice first.
      conflicts.push_back(describe(marked->option, marked) + " / " + describe(&option, &option.choices[by.choice]));
    }
  }
  return conflicts;
}

// ---------------------------------------------------------------- building and refreshing

void PrintFeaturesPDEqrk::CreatePanel(platform::Window* window) {
  // The base panel is created first; then the caption and group list. After that the per-PPD state
  // is reset, so InitializeUserPane starts from an empty panel.
  BasePrintPanelMNFeatures::CreatePanel(window);
  auto caption = std::make_unique<StaticTextEditControlMNFeatures>();
  caption->CreateControl(FeaturesSetSText, nullptr, nullptr, nullptr, nullptr, nullptr, "GroupUI List Control Title");
  FeaturesSetSTextCtrl = AddControl(std::move(caption));
  auto groups = std::make_unique<PFGroupListMN>();
  groups->CreateControl(printFeatureGroupList, nullptr, nullptr, nullptr, platform::kCFPreferencesCurrentUser);
  printFeatureGroupListCtrl = AddControl(std::move(groups));
  // With no mode recorded, AddUserPaneControl builds nothing until GetCurrentProductType has run.
  PrintFeaturesMode.reset();
  SavetoMailboxConstrainArray = nullptr;
  SavetoMailboxConstrainandRestoreArray = nullptr;
  SpecialPageConstrainandRestoreArray = nullptr;
  coversSeparatorKeyArray = KQWCoverSepGroupKeyArray;
  layoutKeyArray = KQWLayoutGroupKeyArray;
  CoverSeparatorRealOptionKeyArray.clear();
  LayoutOptionKeyArray.clear();
  isLayoutPanelExist = false;
  // The base panel gets the same cache object that supportedPPDOptionKeys or AddUserPaneControl
  // fills later, so it sees those contents through the pointer.
  SetxppdPtr(constraintCache.get());
}

// The mode is recorded even when the bundle has no entry for it. The answer is true only when the
// bundle's info dictionary has a key with the mode's name.
bool PrintFeaturesPDEqrk::GetCurrentProductType(ppd_file_t* ppd) {
  const char* mode = AttributeValue(ppd, kQWProductType);
  if (!mode) return false;
  PrintFeaturesMode = mode;
  return pluginBundleRef && pluginBundleRef->objectForInfoDictionaryKey(mode) != nullptr;
}

int PrintFeaturesPDEqrk::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // The localisation table is taken from the PPD only once; a later call keeps the first table.
  if (!LocalizeTableName) LocalizeTableName = pde::features::LocalizeTableNameFromPPD(withPPD);
  // Without a product type the pane gets no controls, handlers or windows, and 1 is returned.
  if (!GetCurrentProductType(withPPD)) return 1;
  SavetoMailboxConstrainArray = kQWMailboxConstrainArray;
  SavetoMailboxConstrainandRestoreArray = kQWMailboxConstrainandRestoreDefaultArray;
  SpecialPageConstrainandRestoreArray = kQWSpecialPageConstrainandRestoreDefaultArray;
  if (const char* layout = AttributeValue(withPPD, kQWLayoutSettings)) {
    // The layout group is built only when the layout setting's variant equals
    // kLayoutVariantWithPanel; without the attribute, isLayoutPanelExist stays false from
    // CreatePanel.
    isLayoutPanelExist = GetAppResourceName(layout, 0) == kLayoutVariantWithPanel;
  }
  // A non-zero result, such as kNoPPDKeyOfPanel, stops here, before any handlers or windows are
  // set up. Note that AddUserPaneControl also returns 0, with nothing built, when the bundle, mode
  // or PPD is missing.
  const int built = AddUserPaneControl(bundle, withPPD);
  if (built != 0) return built;
  // The bundle is recorded only after the controls were built.
  pdeBundleRef = bundle;
  InitializeUserPaneControl(bundle, withPPD);
  SetControlEventHandler();
  InitilaizeChildWindow(bundle, withPPD);
  // The pane's final result is that of applying the PPD's constraints to the controls.
  return ConstrainPanelControlFromPPD(withPPD);
}

// A setup button whose view is bound but for which no control was created stays hidden. For
// example, a PPD without the trimmer key leaves pfTrimmerSetupBtnCtrlPtr null, so the trimmer
// button is hidden.
void PrintFeaturesPDEqrk::HideButtonsWithoutControl() {
  const std::pair<platform::Button*, PFSetupButtonMN*> buttons[] = {
      {pfSeparatorSetupButton, pfSeparatorSetupBtnCtrlPtr},
      {pfTabMarginSetupButton, pfTabMarginSetupBtnCtrlPtr},
      {pfTrimmerSetupButton, pfTrimmerSetupBtnCtrlPtr},
      {pfBookletMarginSetupButton, pfBookletMarginSetupBtnCtrlPtr},
      {pfOffsetStackingSetupButton, pfOffsetStackingSetupButtonPtr},
      {pfNumInSeqSetupButton, pfNumInSequenceSetupBtnCtrlPtr}};
  for (const auto& [view, control] : buttons) {
    if (view && !control) view->setHidden(true);
  }
}

// The base-class test runs at compile time, so only controls derived from FollowsPrintTypeRules
// need SetPrintTypeRules. They get the panel as their rule source before being adopted and
// registered.
template <class T>
T* PrintFeaturesPDEqrk::AddControl(std::unique_ptr<T> control) {
  if constexpr (std::is_base_of_v<features::FollowsPrintTypeRules, T>) control->SetPrintTypeRules(this);
  T* raw = AdoptControl(std::move(control));
  RunTimeAddNewControl(raw);
  return raw;
}

// Pages are numbered in a fixed order: general, covers and separators, layout, the PPD's other
// groups, then advanced features. `group` is the index of the next page, and a name is pushed onto
// AllGroupNameStrArray for each page as it is added.
int PrintFeaturesPDEqrk::AddUserPaneControl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // A missing bundle, mode or PPD answers 0, success, with no controls built.
  if (!bundle || !PrintFeaturesMode || !ppd) return 0;
  const platform::PlistValue* modeEntry = bundle->objectForInfoDictionaryKey(*PrintFeaturesMode);
  if (!modeEntry) return 0;
  supportList.clear();
  // Non-string entries of the bundle's supported-key array are skipped. An empty list makes every
  // option count as unsupported.
  if (const platform::PlistValue* supported = bundle->objectForInfoDictionaryKey(kQWPPDKeySupported)) {
    if (const platform::PlistArray* keys = supported->asArray()) {
      for (const auto& key : *keys) {
        if (const std::string* text = key.asString()) supportList.push_back(*text);
      }
    }
  }
  // The panel's own copy of the no-support list, extended for this printer.
  noSupportList.clear();
  hasNoSupportList = false;
  const platform::PlistArray* modeArray = modeEntry->asArray();
  // The no-support list applies only when the mode's entry is an array holding exactly one array;
  // in every other shape hasNoSupportList stays false and the list excludes nothing.
  if (modeArray && modeArray->size() == 1 && (*modeArray)[0].asArray()) {
    hasNoSupportList = true;
    for (const auto& key : *(*modeArray)[0].asArray()) {
      if (const std::string* text = key.asString()) noSupportList.push_back(*text);
    }
    // When the PPD has KPPDIntSheet, the front and back cover keys join the excluded keys, so
    // GetGroupRealPPDKeyCount stops counting them in the ordinary groups.
    if (CheckPPDKeyIsExist(ppd, KPPDIntSheet)) {
      noSupportList.emplace_back(KPPDIntCoverSheetKey);
      noSupportList.emplace_back(KPPDIntBackCoverSheetKey);
    }
    // With the layout group present, its keys are likewise left out of the ordinary groups.
    if (isLayoutPanelExist) {
      for (KeywordList key = KQWLayoutGroupKeyArray; *key; ++key) noSupportList.emplace_back(*key);
    }
  }

  int group = 0;
  int total = 0;
  // General options: those of the groups "General" and "Extra", and of
  // groups whose name does not convert, one general page set.
  std::vector<ppd_option_t*> general;
  for (int g = 0; g < ppd->num_groups; ++g) {
    ppd_group_t& ppdGroup = ppd->groups[g];
    if (!IsGeneralGroup(GroupText(ppd, ppdGroup))) continue;
    for (int o = 0; o < ppdGroup.num_options; ++o) general.push_back(&ppdGroup.options[o]);
  }
  if (!general.empty()) {
    const int real = GetGroupRealPPDKeyCount(general);
    total += real;
    // AddPPDOptionToUserPane answers the last page index it used, so +1 is the next free page. For
    // example, with kMaxControlInPanel at 10 and 25 counting options, three pages are used and
    // group rises by 3.
    if (real > 0) group = AddPPDOptionToUserPane(Localized("GeneralGroupText"), general, true, group, real, ppd) + 1;
  }

  // Covers and separators.
  CoverSeparatorRealOptionKeyArray.clear();
  // Covers and separators get their own page only with KPPDIntSheet; listed keys the PPD lacks are
  // skipped. Their count adds PPD presence, not support-list membership.
  if (CheckPPDKeyIsExist(ppd, KPPDIntSheet)) {
    for (KeywordList key = coversSeparatorKeyArray; *key; ++key) {
      if (ppd_option_t* option = ppdFindOption(ppd, *key)) CoverSeparatorRealOptionKeyArray.push_back(option);
    }
    if (!CoverSeparatorRealOptionKeyArray.empty()) {
      // The name is pushed before the controls are built, so its index in AllGroupNameStrArray
      // matches `group`.
      AllGroupNameStrArray->push_back(Localized("Covers Separator Ttitle String"));
      CreateCoversSepControl(ppd, group);
      total += static_cast<int>(CoverSeparatorRealOptionKeyArray.size());
      ++group;
    }
  }

  // Layout.
  LayoutOptionKeyArray.clear();
  // Layout needs both the signature key in the PPD and the layout variant that has the panel.
  if (CheckPPDKeyIsExist(ppd, KPPDSignatureKey) && isLayoutPanelExist) {
    for (KeywordList key = layoutKeyArray; *key; ++key) {
      if (ppd_option_t* option = ppdFindOption(ppd, *key)) LayoutOptionKeyArray.push_back(option);
    }
    if (!LayoutOptionKeyArray.empty()) {
      AllGroupNameStrArray->push_back(Localized("Layout Ttitle String"));
      CreateLayoutControl(ppd, group);
      total += static_cast<int>(LayoutOptionKeyArray.size());
      ++group;
    }
  }

  // The PPD's other groups.
  for (int g = 0; g < ppd->num_groups; ++g) {
    ppd_group_t& ppdGroup = ppd->groups[g];
    const std::optional<std::string> text = GroupText(ppd, ppdGroup);
    // General groups, including those with unconvertible names, were placed above. So *text below
    // always holds a value.
    if (IsGeneralGroup(text)) continue;
    std::vector<ppd_option_t*> options;
    for (int o = 0; o < ppdGroup.num_options; ++o) options.push_back(&ppdGroup.options[o]);
    const int real = GetGroupRealPPDKeyCount(options);
    total += real;
    if (real > 0) group = AddPPDOptionToUserPane(*text, options, false, group, real, ppd) + 1;
  }

  // Advanced features.
  int advanced = 0;
  // Counts how many advanced keys the PPD has; all of them share one page. `group` is not advanced
  // afterwards, since this is the last page.
  for (KeywordList key = kAdvancedFeaturesKeyArray; *key; ++key) advanced += CheckPPDKeyIsExist(ppd, *key);
  if (advanced > 0) {
    AllGroupNameStrArray->push_back(Localized("Adavaned Features Title"));
    CreateAdvancedFeaturesControl(ppd, group);
    total += advanced;
  }

  // The result is fixed before the constraint work, so the cache is still prepared when no key
  // counts.
  const int result = total == 0 ? kNoPPDKeyOfPanel : 0;
  // xSetxppd filters on qwPPDKeywordList, which the control builders above fill. That is why this
  // step comes after them.
  if (!AttributeValue(ppd, kQWCDFFileKey) || !cacheFromFile) {
    // Without a readable cache file the PPD's own constraints are used, so
    // that a missing file never hides a conflict.
    constraintCache->clear();
    xSetxppd(ppd, constraintCache.get());
  }
  return result;
}

// An option counts when it is in the supported list and, if a no-support list applies, not in that
// list.
int PrintFeaturesPDEqrk::GetGroupRealPPDKeyCount(const std::vector<ppd_option_t*>& options) const {
  int count = 0;
  for (const ppd_option_t* option : options) {
    const std::string keyword = option->keyword;
    const bool excluded =
        hasNoSupportList && std::find(noSupportList.begin(), noSupportList.end(), keyword) != noSupportList.end();
    const bool supported = std::find(supportList.begin(), supportList.end(), keyword) != supportList.end();
    if (!excluded && supported) ++count;
  }
  return count;
}

// ("Finishing", 2) gives "Finishing 2".
std::string PrintFeaturesPDEqrk::AddIndexToCFStr(const std::string& name, int index) {
  return name + " " + std::to_string(index);
}

// A negative width becomes 0 and the fraction is dropped: a text 87.6 wide gives 87 plus
// ktitleCtrlWidthOffset.
int PrintFeaturesPDEqrk::GetListTitleLength(const std::string& caption) {
  // The caption's text field sized to fit its text, and a margin.
  const double width = std::max(0.0, platform::TextWidth(caption));
  return static_cast<int>(std::trunc(width)) + ktitleCtrlWidthOffset;
}

PPDStaticTextCtrlExtMNFeatures* PrintFeaturesPDEqrk::AddCaption(const char* keyword, const std::string& title, int row,
                                                                int group) {
  // The caption is sized for the title with its colon, the same length AddOptionRow gives the list
  // next to it.
  auto caption = std::make_unique<PPDStaticTextCtrlExtMNFeatures>();
  caption->CreateControl(pfPopupButtonTitle, keyword, nullptr, nullptr, nullptr, nullptr,
                         GetListTitleLength(title + ":"), row, group, printFeatureGroupBox, &pfCtrlPositionData);
  return AddControl(std::move(caption));
}

void PrintFeaturesPDEqrk::AddOptionRow(ppd_option_t* option, int row, int group, ppd_file_t* ppd) {
  const char* keyword = option->keyword;
  // A Boolean option is a check box only with the choices "True" and
  // "False"; any other is shown as a list.
  if (option->ui == PPD_UI_BOOLEAN && PFCheckBoxMN::IsCheckBoxOption(option)) {
    auto box = std::make_unique<PFCheckBoxMN>();
    box->CreateControl(keyword, nullptr, nullptr, nullptr, row, group, printFeatureGroupBox);
    AddControl(std::move(box));
    // Each recorded keyword takes part in ConflictingChoices and passes xSetxppd's filter.
    qwPPDKeywordList.emplace_back(keyword);
    return;
  }
  // A pick-many option adds no control and no keyword. Callers still advance the row, so a gap is
  // left, and its constraints pass xSetxppd only through the other option.
  if (option->ui == PPD_UI_PICKMANY) return;  // takes its row, shows nothing
  std::optional<std::string> title;
  // Without a PPD title, the keyword itself is the caption.
  GetUITitleFromPPD(ppd, keyword, &title);
  const std::string text = title.value_or(keyword);
  PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(keyword, text, row, group);
  auto list = std::make_unique<PFListMN>();
  list->CreateControl(keyword, nullptr, nullptr, nullptr, kPopUpCtrlTotalWidth, GetListTitleLength(text + ":"), caption,
                      row, group, printFeatureGroupBox);
  AddControl(std::move(list));
  qwPPDKeywordList.emplace_back(keyword);
}

// Splits a group into pages of kMaxControlInPanel rows. With a limit of 8 and 10 counting options
// in "Finishing", rows 0–7 go on groupNo as "Finishing 1" and 8–9 on groupNo+1 as "Finishing 2",
// and groupNo+1 is returned. A general group is always numbered, even on a single page.
int PrintFeaturesPDEqrk::AddPPDOptionToUserPane(const std::string& groupName, const std::vector<ppd_option_t*>& options,
                                                bool generalGroup, int groupNo, int realCount, ppd_file_t* ppd) {
  int page = 0, row = 0, placed = 0;
  AllGroupNameStrArray->push_back(generalGroup || realCount > kMaxControlInPanel ? AddIndexToCFStr(groupName, 1)
                                                                                 : groupName);
  for (ppd_option_t* option : options) {
    // Options that do not count take no row and leave `placed` unchanged.
    if (GetGroupRealPPDKeyCount({option}) == 0) continue;
    // A new page starts each time `placed` reaches a multiple of the limit; `row` restarts at 0 on
    // it.
    if (placed / kMaxControlInPanel != page) {
      ++page;
      row = 0;
      ++groupNo;
      AllGroupNameStrArray->push_back(AddIndexToCFStr(groupName, page + 1));
    }
    AddOptionRow(option, row, groupNo, ppd);
    ++row;
    ++placed;
  }
  return groupNo;
}

void PrintFeaturesPDEqrk::CreateCoversSepControl(ppd_file_t* ppd, int group) {
  int row = 0;
  for (ppd_option_t* option : CoverSeparatorRealOptionKeyArray) {
    const char* keyword = option->keyword;
    std::optional<std::string> title;
    GetUITitleFromPPD(ppd, keyword, &title);
    const std::string text = title.value_or(keyword);
    const int captionLength = GetListTitleLength(text + ":");
    // The front and back cover lists differ only in their control IDs.
    if (std::strcmp(keyword, KPPDIntCoverSheetKey) == 0 || std::strcmp(keyword, KPPDIntBackCoverSheetKey) == 0) {
      PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(keyword, text, row, group);
      auto list = std::make_unique<PFCoverListMN>();
      const bool front = std::strcmp(keyword, KPPDIntCoverSheetKey) == 0;
      list->CreateControl(keyword, nullptr, nullptr, nullptr, kPopUpCtrlTotalWidth, captionLength, caption, row, group,
                          printFeatureGroupBox, front ? IntCoverListCtrlID : IntBackCoverListCtrlID);
      AddControl(std::move(list));
    } else if (std::strcmp(keyword, KPPDIntSheet) == 0) {
      PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(keyword, text, row, group);
      auto list = std::make_unique<PFListExtMN>();
      list->CreateControl(keyword, &PFListIniData, &SeparatorListCtrlCnstrnInfoPtr, &separatorPageListAccessInfo,
                          kTabMarginCtrlTotalWidth, captionLength, caption, row, group, printFeatureGroupBox,
                          IntSheetListCtrlID);
      pfSeparatorListCtrlPtr = AddControl(std::move(list));
      auto button = std::make_unique<PFSepSetupButtonMN>();
      button->CreateControl(pfSeparatorSetupButton, "Setup Button Text", row, group);
      pfSeparatorSetupBtnCtrlPtr = AddControl(std::move(button));
      auto window = std::make_unique<PFSeparatorWndMN>();
      // The buttons come from the same document as the window, so CreateWindowButtons follows
      // CreatePanel.
      window->CreatePanel(SeparatorWnd, "Separator Window Title String", *Document(0));
      window->CreateWindowButtons(*Document(0), kSeparatorWindowButtons);
      SeparatorWndPtr = AdoptWindow(std::move(window));
      RunTimeAddNewWindow(SeparatorWndPtr);
      // The window counts its feature as on unless IsSeparatorOff answers true.
      SeparatorWndPtr->SetFeatureOn([this] { return !IsSeparatorOff(); });
      pfSeparatorListCtrlPtr->SetSeparatorWindow(SeparatorWndPtr);
      pfSeparatorSetupBtnCtrlPtr->SetWindow(SeparatorWndPtr);
    } else if (std::strcmp(keyword, KPPDIntSheetMediaTypeKey) == 0) {
      PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(keyword, text, row, group);
      auto list = std::make_unique<PFCoverTypeListMN>();
      list->CreateControl(keyword, &PFListIniData, nullptr, nullptr, kPopUpCtrlTotalWidth, captionLength, caption, row,
                          group, printFeatureGroupBox);
      // The cover-type list also gets coverTypeListBringConsArray.
      list->SetBringConsArray(coverTypeListBringConsArray);
      AddControl(std::move(list));
    } else {
      AddOptionRow(option, row, group, ppd);
      ++row;
      // AddOptionRow records the keyword itself, so `continue` skips the second recording below.
      continue;
    }
    qwPPDKeywordList.emplace_back(keyword);
    ++row;
  }
}

// All pick-one lists come first, then all Boolean options, whatever their PPD order; other UI
// types take no row. The booklet-margin box and its button share the final row.
void PrintFeaturesPDEqrk::CreateLayoutControl(ppd_file_t* ppd, int group) {
  int row = 0;
  for (ppd_option_t* option : LayoutOptionKeyArray) {
    if (option->ui != PPD_UI_PICKONE) continue;
    const char* keyword = option->keyword;
    std::optional<std::string> title;
    GetUITitleFromPPD(ppd, keyword, &title);
    const std::string text = title.value_or(keyword);
    PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(keyword, text, row, group);
    auto list = std::make_unique<PFListMN>();
    // Only the signature list gets the booklet selection constraint info.
    const bool signature = std::strcmp(keyword, KPPDSignatureKey) == 0;
    list->CreateControl(keyword, nullptr, signature ? &BookletSelectionListCnstrnInfoPtr : nullptr, nullptr,
                        kPopUpCtrlTotalWidth, GetListTitleLength(text + ":"), caption, row, group,
                        printFeatureGroupBox);
    AddControl(std::move(list));
    qwPPDKeywordList.emplace_back(keyword);
    ++row;
  }
  for (ppd_option_t* option : LayoutOptionKeyArray) {
    if (option->ui != PPD_UI_BOOLEAN) continue;
    AddOptionRow(option, row, group, ppd);
    ++row;
  }
  // Without layout options there is no booklet-margin box, button or window.
  if (LayoutOptionKeyArray.empty()) return;
  auto box = std::make_unique<PFNonPPDCheckBoxMN>();
  box->CreateControl(&BookletMarginCheckboxIniData, &BookletMarginShiftListCnstrnInfoPtr,
                     &BookletMarginCheckBoxCtrlAccessInfo, platform::kCFPreferencesCurrentUser, row, group,
                     printFeatureGroupBox, &pfCtrlPositionData, BookletMarginCheckBoxCtrlID);
  pfBookletMarginCheckBoxPtr = AddControl(std::move(box));
  auto button = std::make_unique<PFBookletSetupButtonMN>();
  button->CreateControl(pfBookletMarginSetupButton, "Setup Button Text", row, group, BookletMarginSetupBtnCtrlID);
  pfBookletMarginSetupBtnCtrlPtr = AddControl(std::move(button));
  auto window = std::make_unique<PFBookletMarginWndMN>();
  window->CreatePanel(BookletMarginWnd, "Booklet Margin Window Title String");
  window->CreateWindowControls(*Document(0), kBookletMarginWindowButtons);
  BookletMarginWndPtr = AdoptWindow(std::move(window));
  RunTimeAddNewWindow(BookletMarginWndPtr);
  BookletMarginWndPtr->SetFeatureOn([this] { return IsBookletMarginShift(); });
  pfBookletMarginSetupBtnCtrlPtr->SetWindow(BookletMarginWndPtr);
}

// Each feature's check box or list shares its row with its setup button. The trimmer comes last
// and does not advance the row.
void PrintFeaturesPDEqrk::CreateAdvancedFeaturesControl(ppd_file_t* ppd, int group) {
  int row = 0;
  // The lambda captures `row` by reference, so each box lands on the row current at the call; the
  // keyword is recorded before the box is adopted.
  auto addFeatureBox = [&](const char* keyword, const pde::CheckBoxIniData* ini, const pde::CtrlConstrainInfo* cnstrn,
                           const pde::CtrlAccessInfo* access) {
    auto box = std::make_unique<PFCheckBoxExtMN>();
    box->CreateControl(keyword, ini, cnstrn, access, row, group, printFeatureGroupBox);
    qwPPDKeywordList.emplace_back(keyword);
    return AddControl(std::move(box));
  };
  if (CheckPPDKeyIsExist(ppd, KPPDTabMarginShiftKeyEx)) {
    pfTabMarginCheckBoxPtr = addFeatureBox(KPPDTabMarginShiftKeyEx, &TabMarginCheckboxIniData,
                                           &TabMarginShiftListCnstrnInfoPtr, &TabMarginCheckBoxCtrlAccessInfo);
    auto button = std::make_unique<PFTabSetupButtonMN>();
    button->CreateControl(pfTabMarginSetupButton, "Shift Button Text", row, group);
    pfTabMarginSetupBtnCtrlPtr = AddControl(std::move(button));
    auto window = std::make_unique<PFTabMarginWndMN>();
    window->CreatePanel(TabMarginWnd, "Tab Margin Window Title String");
    window->CreateWindowControls(*Document(0), kTabMarginWindowButtons);
    TabMarginWndPtr = AdoptWindow(std::move(window));
    RunTimeAddNewWindow(TabMarginWndPtr);
    TabMarginWndPtr->SetFeatureOn([this] { return IsTabMarginShift(); });
    pfTabMarginSetupBtnCtrlPtr->SetWindow(TabMarginWndPtr);
    ++row;
  }
  if (CheckPPDKeyIsExist(ppd, KPPDNumberInSequence)) {
    pfNumInSequenceCheckBoxPtr = addFeatureBox(KPPDNumberInSequence, &NumInSequenceCheckboxIniData,
                                               &NumInSequenceCnstrnInfoPtr, &NumInSequenceCheckBoxCtrlAccessInfo);
    auto button = std::make_unique<PFNumInSeqButtonMN>();
    button->CreateControl(pfNumInSeqSetupButton, "Num In Sequence Button Text", row, group);
    pfNumInSequenceSetupBtnCtrlPtr = AddControl(std::move(button));
    auto window = std::make_unique<PFNumInSequenceWndMN>();
    window->CreatePanel(NumberInSeqWnd, "Number In Sequence Window Title String", *Document(0));
    window->CreateWindowButtons(*Document(0), kNumInSequenceWindowButtons);
    NumberInSeqWndPtr = AdoptWindow(std::move(window));
    RunTimeAddNewWindow(NumberInSeqWndPtr);
    NumberInSeqWndPtr->SetFeatureOn([this] { return IsNumberInSequence(); });
    pfNumInSequenceSetupBtnCtrlPtr->SetWindow(NumberInSeqWndPtr);
    ++row;
  }
  if (CheckPPDKeyIsExist(ppd, KPPDQWJog)) {
    std::optional<std::string> title;
    GetUITitleFromPPD(ppd, KPPDQWJog, &title);
    const std::string text = title.value_or(KPPDQWJog);
    PPDStaticTextCtrlExtMNFeatures* caption = AddCaption(KPPDQWJog, text, row, group);
    auto list = std::make_unique<PFOffsetStackingListCtrlMN>();
    list->CreateControl(KPPDQWJog, &PFListIniData, &OffsetStackingListCtrlCnstrnInfoPtr, &OffsetStackingListAccessInfo,
                        kPopUpCtrlTotalWidthWithButton, GetListTitleLength(text + ":"), caption, row, group,
                        printFeatureGroupBox);
    pOffsetStackingListCtrlPtr = AddControl(std::move(list));
    qwPPDKeywordList.emplace_back(KPPDQWJog);
    auto button = std::make_unique<PFOffsetStackingButtonMN>();
    button->CreateControl(pfOffsetStackingSetupButton, "Offset Stacking Button Text", row, group,
                          OffsetStackingSetupBtnCtrlID);
    pfOffsetStackingSetupButtonPtr = AddControl(std::move(button));
    auto pages = std::make_unique<PFOffsetStackingPagesWndMN>();
    pages->CreatePanel(OffsetStackingPagesWnd, "Offset Per Page Window Title String", *Document(0));
    pages->CreateWindowButtons(*Document(0), kOffsetPagesWindowButtons);
    OffsetStackingPagesWndPtr = AdoptWindow(std::move(pages));
    RunTimeAddNewWindow(OffsetStackingPagesWndPtr);
    auto units = std::make_unique<PFOffsetStackingUnitsWndMN>();
    units->CreatePanel(OffsetStackingUnitsWnd, "Offset Per Copy Window Title String", *Document(0));
    units->CreateWindowButtons(*Document(0), kOffsetUnitsWindowButtons);
    OffsetStackingUnitsWndPtr = AdoptWindow(std::move(units));
    RunTimeAddNewWindow(OffsetStackingUnitsWndPtr);
    // Each offset window counts as on only for its own choice in the offset list: pages for the
    // by-pages choice, copies for the by-copies choice.
    OffsetStackingPagesWndPtr->SetFeatureOn([this] { return getOffsetStackingValue() == kOffsetByPagesChoice; });
    OffsetStackingUnitsWndPtr->SetFeatureOn([this] { return getOffsetStackingValue() == kOffsetByCopiesChoice; });
    pOffsetStackingListCtrlPtr->SetOffsetWindows(OffsetStackingPagesWndPtr, OffsetStackingUnitsWndPtr);
    // The setup button is tied to the offset list, which holds both windows, rather than to a
    // single window.
    pfOffsetStackingSetupButtonPtr->SetOffsetList(pOffsetStackingListCtrlPtr);
    ++row;
  }
  if (CheckPPDKeyIsExist(ppd, KPPDTrimmerShiftKeyEx)) {
    pfTrimmerCheckBoxPtr = addFeatureBox(KPPDTrimmerShiftKeyEx, &TrimmerCheckboxIniData, &TrimmerCnstrnInfoPtr,
                                         &TrimmerCheckBoxCtrlAccessInfo);
    auto button = std::make_unique<PFTrimmerSetupButtonMN>();
    button->CreateControl(pfTrimmerSetupButton, "Trimmer Button Text", row, group);
    pfTrimmerSetupBtnCtrlPtr = AddControl(std::move(button));
    auto window = std::make_unique<PFTrimmerWndMN>();
    // The trimmer window alone also gets the PPD and the host callback.
    window->CreatePanel(TrimmerWnd, "Trimmer Window Title String", ppd, m_pPDECallbackObj);
    window->CreateWindowControls(*Document(0), kTrimmerWindowButtons);
    TrimmerWndPtr = AdoptWindow(std::move(window));
    RunTimeAddNewWindow(TrimmerWndPtr);
    TrimmerWndPtr->SetFeatureOn([this] { return IsTrimmer(); });
    pfTrimmerSetupBtnCtrlPtr->SetWindow(TrimmerWndPtr);
  }
}

// Copies into the cache only the PPD constraints that name at least one keyword the panel shows.
// Each one is filed by which choices are empty: option1 "A" with no choice against option2 "B"
// choice "X" goes to O1O2C2. The answer is always 0.
int PrintFeaturesPDEqrk::xSetxppd(ppd_file_t* ppd, XppdMultimapFeatures* multimap) const {
  if (!ppd || !multimap) return 0;
  const std::unordered_set<std::string_view> keywords(qwPPDKeywordList.begin(), qwPPDKeywordList.end());
  auto listed = [&keywords](const char* option) { return keywords.count(option) != 0; };
  // A null or zero-length choice counts as empty.
  auto empty = [](const char* choice) { return !choice || strcasecmp(choice, "") == 0; };
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& constraint = ppd->consts[i];
    if (!listed(constraint.option1) && !listed(constraint.option2)) continue;
    const bool first = empty(constraint.choice1), second = empty(constraint.choice2);
    if (first && second) {
      xConst2Hash_O1O2(ppd, multimap, i);
    } else if (first) {
      xConst2Hash_O1O2C2(ppd, multimap, i);
    } else if (second) {
      xConst2Hash_O1C1O2(ppd, multimap, i);
    } else {
      xConst2Hash_O1C1O2C2(ppd, multimap, i);
    }
  }
  return 0;
}

// ---------------------------------------------------------------- queries

platform::View* PrintFeaturesPDEqrk::GetFeaturesGroupBox() const { return printFeatureGroupBox; }
// These getters answer null until the matching window is built, and stay null when the PPD lacks
// that feature.
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getTabMarginWnd() const { return TabMarginWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getTrimmerWnd() const { return TrimmerWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getBookletMarginWnd() const { return BookletMarginWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getSepWnd() const { return SeparatorWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getNumInSeqWnd() const { return NumberInSeqWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getOffsetStackingPagesWnd() const { return OffsetStackingPagesWndPtr; }
PopupWinInPanelMNFeatures* PrintFeaturesPDEqrk::getOffsetStackingUnitsWnd() const { return OffsetStackingUnitsWndPtr; }

namespace {

// false without the control; true without a value; else value == 1.
bool IsCheckedOrUnset(BaseControlMNFeatures* control) {
  // The first four bytes of the value are read as an int32 through memcpy, so the pointer's
  // alignment does not matter. A control with no value yet counts as checked.
  if (!control) return false;
  const void* value = control->GetValueFromControl();
  if (!value) return true;
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  return number == 1;
}

}  // namespace

// The separator list uses the same rule: value 1, or no value yet, means off.
bool PrintFeaturesPDEqrk::IsSeparatorOff() const { return IsCheckedOrUnset(pfSeparatorListCtrlPtr); }
bool PrintFeaturesPDEqrk::IsTabMarginShift() const { return IsCheckedOrUnset(pfTabMarginCheckBoxPtr); }
bool PrintFeaturesPDEqrk::IsTrimmer() const { return IsCheckedOrUnset(pfTrimmerCheckBoxPtr); }
bool PrintFeaturesPDEqrk::IsNumberInSequence() const { return IsCheckedOrUnset(pfNumInSequenceCheckBoxPtr); }
bool PrintFeaturesPDEqrk::IsBookletMarginShift() const { return IsCheckedOrUnset(pfBookletMarginCheckBoxPtr); }

// Reads the UI data block rather than the control's value. With no value it answers true;
// otherwise only the by-pages and by-copies choices count as stacking.
bool PrintFeaturesPDEqrk::IsOffsetStacking() const {
  if (!pOffsetStackingListCtrlPtr) return false;
  const void* value = pOffsetStackingListCtrlPtr->GetValueFromUIDataBlk();
  if (!value) return true;
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  return number == kOffsetByPagesChoice || number == kOffsetByCopiesChoice;
}

// Answers 0 without the list; the offset windows compare this value against the two offset
// choices.
int PrintFeaturesPDEqrk::getOffsetStackingValue() const {
  return pOffsetStackingListCtrlPtr ? pOffsetStackingListCtrlPtr->SelectedChoice() : 0;
}

bool PrintFeaturesPDEqrk::IsJobTypeMailbox() const {
  // The print-type panel writes the type into the job's settings as soon as
  // the user picks it, so this dialog's choice counts first.
  platform::PrintSettings* settings = HostPrintSettings();
  std::string value;
  // A value present in the settings decides the answer even when it is not a number; no leading
  // digits gives false. "12xyz" compares as 12.
  if (settings && platform::PMPrintSettingsGetValue(settings, PrintTypeTicketKey, &value) == 0) {
    return LeadingNumber(value) == kPrintTypeSaveToMailbox;
  }
  // Otherwise the type the print-type panel remembered for this printer.
  std::string printer;
  platform::PrintSession* session = m_pPDECallbackObj ? m_pPDECallbackObj->printSession() : nullptr;
  // Without a printer name there is no preference key, so the answer is false.
  if (SetPrinterString(session, &printer) != 0 || printer.empty()) return false;
  std::string key;
  if (!CreateKeyWithCurrentPrinter(kPrintTypeReference, printer.c_str(), &key)) return false;
  const std::optional<std::string> stored =
      platform::CFPreferencesCopyValue(key, platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                       platform::kCFPreferencesCurrentHost);
  // A stored text that is missing or longer than 255 characters gives false.
  if (!stored || stored->size() > kPreferenceTextLimit) return false;
  return LeadingNumber(*stored) == kPrintTypeSaveToMailbox;
}

// The panel's own settings come before the host's. A record count of "3" gives true; "0", "" or a
// failed read gives false.
bool PrintFeaturesPDEqrk::IsSpecialPage() const {
  platform::PrintSettings* settings = m_pSettings ? m_pSettings : HostPrintSettings();
  std::string value;
  if (!settings || platform::PMPrintSettingsGetValue(settings, SpecialPageRecordCountTicket, &value) != 0) return false;
  const std::optional<long> count = LeadingNumber(value);
  return count && *count > 0;
}
