// The Features panel: the printer's PPD options in pages of at most six
// rows, picked with a group pop-up, and the plug-in's own finishing
// features with their windows. Its values reach the job as PPD choices the
// host marks and as print-settings keys.
//
// The panel owns its constraint cache, its controls and windows, and its
// copies of the keyword lists it extends for its printer; the PPD, print
// settings, session and callback object are the host's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FeaturesKeywords.h"
#include "Host/PDEInterface.h"
#include "PDEClassLibFeatures.h"
#include "PlugInBundle.h"
#include "PrintTypeRules.h"

class PFListExtMN;
class PFCheckBoxExtMN;
class PFNonPPDCheckBoxMN;
class PFOffsetStackingListCtrlMN;
class PFGroupListMN;
class PFSetupButtonMN;
class PFOffsetStackingButtonMN;
class PFSeparatorWndMN;
class PFTabMarginWndMN;
class PFTrimmerWndMN;
class PFBookletMarginWndMN;
class PFOffsetStackingPagesWndMN;
class PFOffsetStackingUnitsWndMN;
class PFNumInSequenceWndMN;

namespace platform {
class Box;
class Button;
class PopUpButton;
class TextField;
}  // namespace platform

// The interface file of the panel and its windows.
inline constexpr char kFeaturesInterfaceFile[] = "QRPrintFeature";
inline constexpr char kFeaturesPanelKind[] = "com.kelvarion.qrk.pde.PrintFeaturesKind";
// The result of a build that found no option to show.
inline constexpr int kNoPPDKeyOfPanel = -9530;
// The application name of the constraint cache file's sections.
inline constexpr char kFeaturesCacheBaseName[] = "PrintFeaturePDE";

class PrintFeaturesPDEqrk : public HostedPanelMNFeatures, public features::PrintTypeRulesSource {
 public:
  // initWithCallback: with the plug-in's bundle; the first open builds.
  PrintFeaturesPDEqrk(platform::PDEPlugInCallback* callback, const platform::Bundle* bundle);
  ~PrintFeaturesPDEqrk() override;

  // The host's operations the panel does its own way.
  std::string panelKind() override { return kFeaturesPanelKind; }
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override;
  void willShow() override;
  bool saveValuesAndReturnError(std::string* error) override;
  bool shouldPrint() override;
  // Another panel changed a PPD choice: the conflict marks follow it.
  void PPDOptionKeyValueDidChange(std::string_view option, std::string_view choice) override;

  // The print type's rules as the job's settings hold them now.
  features::PrintTypeRules CurrentPrintTypeRules() const override;

  // Panel overrides of the base.
  // The base's, the panel's own two controls and its keyword lists; the
  // panel's constraint cache goes to the panel and its windows.
  void CreatePanel(platform::Window* window) override;
  // Builds the controls of the PPD: 0, 1 when the product mode is not
  // usable, or the build's error.
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;

  // The product mode of the PPD, when the plug-in's information property
  // list has an entry for it.
  bool GetCurrentProductType(ppd_file_t* ppd);

  // Construction from the PPD.
  int AddUserPaneControl(const platform::Bundle* bundle, ppd_file_t* ppd);
  int AddPPDOptionToUserPane(const std::string& groupName, const std::vector<ppd_option_t*>& options, bool generalGroup,
                             int groupNo, int realCount, ppd_file_t* ppd);
  int GetGroupRealPPDKeyCount(const std::vector<ppd_option_t*>& options) const;
  void CreateCoversSepControl(ppd_file_t* ppd, int group);
  void CreateLayoutControl(ppd_file_t* ppd, int group);
  void CreateAdvancedFeaturesControl(ppd_file_t* ppd, int group);
  static std::string AddIndexToCFStr(const std::string& name, int index);
  static int GetListTitleLength(const std::string& caption);
  // Fills the cache from the PPD's constraints that name an option the
  // panel shows. Answers 0.
  int xSetxppd(ppd_file_t* ppd, XppdMultimapFeatures* multimap) const;

  // Queries of the controls and windows.
  platform::View* GetFeaturesGroupBox() const;
  StaticTextEditControlMNFeatures* GetFeaturesSetSTextCtrl() const { return FeaturesSetSTextCtrl; }
  PopupWinInPanelMNFeatures* getTabMarginWnd() const;
  PopupWinInPanelMNFeatures* getTrimmerWnd() const;
  PopupWinInPanelMNFeatures* getBookletMarginWnd() const;
  PopupWinInPanelMNFeatures* getSepWnd() const;
  PopupWinInPanelMNFeatures* getNumInSeqWnd() const;
  PopupWinInPanelMNFeatures* getOffsetStackingPagesWnd() const;
  PopupWinInPanelMNFeatures* getOffsetStackingUnitsWnd() const;
  bool IsSeparatorOff() const;
  bool IsTabMarginShift() const;
  bool IsTrimmer() const;
  bool IsNumberInSequence() const;
  bool IsBookletMarginShift() const;
  bool IsOffsetStacking() const;
  int getOffsetStackingValue() const;
  // The print type from the job's settings (what the print-type panel
  // wrote in this dialog), else from the remembered preference.
  bool IsJobTypeMailbox() const;
  bool IsSpecialPage() const;

  // For tests and the benchmark.
  const std::vector<std::string>& ShownPPDKeywords() const { return qwPPDKeywordList; }
  const std::vector<std::string>& NoSupportList() const { return noSupportList; }
  XppdMultimapFeatures* ConstraintCache() const { return constraintCache.get(); }
  platform::PopUpButton* GroupPopUp() const { return printFeatureGroupList; }
  bool IsLayoutPanelExist() const { return isLayoutPanelExist; }

 protected:
  std::vector<std::string> InterfaceFiles() const override;
  bool BindInterfaces() override;
  platform::View* PanelRootView() const override { return PrintFeaturesView; }
  const char* TitleKey() const override { return "QRPDE Title"; }
  int RegisterHelpBook() override { return RegisterMyHelpBook(); }
  // The summary tells what will be printed: the choices shown now.
  void WillMakeSummary() override;
  // A button whose feature got no control would open nothing.
  void DidBuildPanel() override { HideButtonsWithoutControl(); }
  // Every open shows the PPD's conflicts and the print type's rules too: a
  // host may have asked the panel to show itself before it was built.
  void DidShowValues(ppd_file_t* ppd) override { UpdateConflictsPanelControlFromPPD(ppd); }

 private:
  // The option titles of the panel's choices that are in conflict with
  // another marked choice.
  std::vector<std::string> ConflictingChoices() const;
  void HideButtonsWithoutControl();
  template <class T>
  T* AddControl(std::unique_ptr<T> control);
  // A caption and a list (or a check box) for an option in a row.
  void AddOptionRow(ppd_option_t* option, int row, int group, ppd_file_t* ppd);
  PPDStaticTextCtrlExtMNFeatures* AddCaption(const char* keyword, const std::string& title, int row, int group);

  std::unique_ptr<XppdMultimapFeatures> constraintCache;
  bool cacheFromFile = false;
  std::vector<std::string> noSupportList;
  bool hasNoSupportList = false;
  std::vector<std::string> qwPPDKeywordList;
  std::vector<std::string> supportList;

  // Outlets of the interface file.
  platform::View* PrintFeaturesView = nullptr;
  platform::TextField* FeaturesSetSText = nullptr;
  platform::PopUpButton* printFeatureGroupList = nullptr;
  platform::Box* printFeatureGroupBox = nullptr;
  platform::TextField* pfPopupButtonTitle = nullptr;
  platform::Button* pfSeparatorSetupButton = nullptr;
  platform::Button* pfTabMarginSetupButton = nullptr;
  platform::Button* pfTrimmerSetupButton = nullptr;
  platform::Button* pfBookletMarginSetupButton = nullptr;
  platform::Button* pfOffsetStackingSetupButton = nullptr;
  platform::Button* pfNumInSeqSetupButton = nullptr;
  platform::Window* SeparatorWnd = nullptr;
  platform::Window* TabMarginWnd = nullptr;
  platform::Window* TrimmerWnd = nullptr;
  platform::Window* BookletMarginWnd = nullptr;
  platform::Window* OffsetStackingPagesWnd = nullptr;
  platform::Window* OffsetStackingUnitsWnd = nullptr;
  platform::Window* NumberInSeqWnd = nullptr;

  // Controls and windows (owned by the base).
  StaticTextEditControlMNFeatures* FeaturesSetSTextCtrl = nullptr;
  PFGroupListMN* printFeatureGroupListCtrl = nullptr;
  PFListExtMN* pfSeparatorListCtrlPtr = nullptr;
  PFCheckBoxExtMN* pfTabMarginCheckBoxPtr = nullptr;
  PFCheckBoxExtMN* pfTrimmerCheckBoxPtr = nullptr;
  PFNonPPDCheckBoxMN* pfBookletMarginCheckBoxPtr = nullptr;
  PFCheckBoxExtMN* pfNumInSequenceCheckBoxPtr = nullptr;
  PFOffsetStackingListCtrlMN* pOffsetStackingListCtrlPtr = nullptr;
  PFSetupButtonMN* pfSeparatorSetupBtnCtrlPtr = nullptr;
  PFSetupButtonMN* pfTabMarginSetupBtnCtrlPtr = nullptr;
  PFSetupButtonMN* pfTrimmerSetupBtnCtrlPtr = nullptr;
  PFSetupButtonMN* pfBookletMarginSetupBtnCtrlPtr = nullptr;
  PFOffsetStackingButtonMN* pfOffsetStackingSetupButtonPtr = nullptr;
  PFSetupButtonMN* pfNumInSequenceSetupBtnCtrlPtr = nullptr;
  PFSeparatorWndMN* SeparatorWndPtr = nullptr;
  PFTabMarginWndMN* TabMarginWndPtr = nullptr;
  PFTrimmerWndMN* TrimmerWndPtr = nullptr;
  PFBookletMarginWndMN* BookletMarginWndPtr = nullptr;
  PFOffsetStackingPagesWndMN* OffsetStackingPagesWndPtr = nullptr;
  PFOffsetStackingUnitsWndMN* OffsetStackingUnitsWndPtr = nullptr;
  PFNumInSequenceWndMN* NumberInSeqWndPtr = nullptr;

  features::KeywordList coversSeparatorKeyArray = nullptr;
  std::vector<ppd_option_t*> CoverSeparatorRealOptionKeyArray;
  features::KeywordList layoutKeyArray = nullptr;
  std::vector<ppd_option_t*> LayoutOptionKeyArray;
  bool isLayoutPanelExist = false;
  features::KeywordList SavetoMailboxConstrainArray = nullptr;
  features::KeywordList SavetoMailboxConstrainandRestoreArray = nullptr;
  features::KeywordList SpecialPageConstrainandRestoreArray = nullptr;
  std::optional<std::string> PrintFeaturesMode;
  std::optional<std::string> currentProductMode;
};
