// The Features panel's feature windows.
#include "PFWindows.h"

#include <memory>

#include "Bundle/Bundle.h"
#include "FeaturesKeywords.h"
#include "Host/PDEInterface.h"
#include "Interface/InterfaceDocument.h"
#include "InterfaceOutlet.h"
#include "PlugInBundle.h"
#include "Toolkit/Button.h"

namespace {

constexpr char kHelpViewerTitleKey[] = "Help Viewer Title for Features";
constexpr char kHelpPageExtension[] = ".htm";

// Looks up the named outlet in the interface document as a button.
platform::Button* ButtonOutlet(const platform::InterfaceDocument& document, const char* name) {
  return pde::Outlet<platform::Button>(&document, name);
}

}  // namespace

// Defined outside the unnamed namespace, so other files can link to it for outlets of any control
// type.
platform::Control* ControlOutlet(const platform::InterfaceDocument& document, const char* name) {
  return pde::Outlet<platform::Control>(&document, name);
}

// ---- Window buttons ---------------------------------------------------------------

bool PFWndOKButtonMN::UIEventHandler() {
  // Only a pop-up window can sync and close; under any other panel, OK does nothing and returns
  // false.
  auto* window = dynamic_cast<PopupWinInPanelMNFeatures*>(GetParenetPanel());
  if (!window) return false;
  // The UI is synced before the checks, so each control checks what is on screen now.
  window->SycValueFromUI();
  if (auto& controls = window->getCtrlGroupArrayRef()) {
    // The first refused control has shown its message; the window stays open.
    for (BaseControlMNFeatures* control : *controls) {
      // Checking stops at the first refusal; later controls are not checked at all.
      if (!control->InvalidateData()) return false;
    }
  }
  // Values reach the controls only once every check has passed, and only then does the window
  // close.
  window->SetValueFromUIToControl();
  window->DeactivateWindow();
  return true;
}

void PFWndCancelButtonMN::CreateControl(platform::Control* view, const char* withTitle,
                                        pde::CtrlIDList withCancelDefaultArray) {
  BaseButtonMNFeatures::CreateControl(view, withTitle);
  CancelDefaultArray = withCancelDefaultArray;
}

bool PFWndCancelButtonMN::CheckControlsOnCancel() const {
  auto* window = GetParenetPanel();
  // A button with no window, or a window with no controls, counts as passed.
  if (!window) return true;
  auto& controls = window->getCtrlGroupArrayRef();
  if (!controls) return true;
  for (BaseControlMNFeatures* control : *controls) {
    // Short-circuit order: InvalidateDataOnCancel runs only after PreInvalidateDataOnCancel
    // agrees.
    if (!control->PreInvalidateDataOnCancel() || !control->InvalidateDataOnCancel()) return false;
  }
  return true;
}

void PFWndCancelButtonMN::setCancelDefaultValueToUI() const {
  BasePrintPanelMNFeatures* window = GetParenetPanel();
  // The listed IDs are looked up in the window's parent panel, not in the window itself.
  BasePrintPanelMNFeatures* panel = window ? window->GetParentWnd() : nullptr;
  if (!panel || !CancelDefaultArray) return;
  for (pde::CtrlIDList id = CancelDefaultArray; *id; ++id) {
    BaseControlMNFeatures* control = panel->GetPanelControl(*id);
    if (!control) continue;
    // The first control that cannot take its default ends the loop, and the ones after it keep
    // their values; each control that does take it is then run as if the user had changed it.
    if (!control->SetDefaultValueToUI()) break;
    control->SimulationUIEventHandler();
  }
}

bool PFWndCancelButtonMN::UIEventHandler() {
  const bool passed = CheckControlsOnCancel();
  if (!passed) setCancelDefaultValueToUI();
  // The window closes whether or not the checks passed; the return value reports only the check.
  if (auto* window = dynamic_cast<PopupWinInPanelMNFeatures*>(GetParenetPanel())) window->DeactivateWindow();
  return passed;
}

bool PFWndRestoreDefaultButtonMN::UIEventHandler() {
  BasePrintPanelMNFeatures* window = GetParenetPanel();
  if (!window) return false;
  // Defaults go to the UI alone; they reach the controls only through OK.
  window->SetDefaultValueToUI();
  return true;
}

void PHelpButtonMN::CreateControl(platform::Control* view, const char* withHelpName) {
  BaseButtonMNFeatures::CreateControl(view, "Help Button Title");
  // The first help name given is kept; later calls do not replace it.
  if (nominalName_.empty() && withHelpName) nominalName_ = withHelpName;
}

bool PHelpButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  const bool initialized = BaseButtonMNFeatures::InitializeCtrl(bundle, ppd);
  helpfilename = nominalName_;
  const std::string_view extension(kHelpPageExtension);
  // A name no longer than ".htm" is kept as it stands; otherwise the last four characters are
  // dropped to form the stem, e.g. "Trim.htm" gives "Trim".
  if (helpfilename.size() <= extension.size()) return initialized;
  const std::string stem = helpfilename.substr(0, helpfilename.size() - extension.size());
  // If the bundle has a help resource for the stem, the nominal name stays.
  if (bundle && platform::CFBundleCopyResourceURL(bundle, stem, features::kHelpType, features::kHelpFolder)) {
    return initialized;
  }
  ppd_attr_t* layout = ppd ? ppdFindAttr(ppd, features::kQWLayoutSettings, nullptr) : nullptr;
  // Otherwise the name becomes the stem, an underscore, the resource name for the PPD's layout
  // value, and ".htm".
  if (layout && layout->value) helpfilename = stem + "_" + GetAppResourceName(layout->value, 1) + kHelpPageExtension;
  return initialized;
}

bool PHelpButtonMN::UIEventHandler() {
  BasePrintPanelMNFeatures* window = GetParenetPanel();
  if (!window || helpfilename.empty()) return false;
  // Success means GotoHelpPage returned 0.
  return GotoHelpPage(window->GetPDEBundleRef(), helpfilename, "", kHelpViewerTitleKey) == 0;
}

// ---- Windows ---------------------------------------------------------------------

void PFFeatureWindowMN::CreatePanel(platform::Window* window, const char* theWinTitleStr) {
  PopupWinInPanel(window, theWinTitleStr);
}

void PFFeatureWindowMN::CreateWindowButtons(const platform::InterfaceDocument& document,
                                            const FeatureWindowButtons& buttons) {
  // Each button is handed to the window as it is made; the window keeps the pointer, then the
  // button is built on its outlet and registered.
  okButton_ = AdoptControl(std::make_unique<PFWndOKButtonMN>());
  okButton_->CreateControl(ButtonOutlet(document, buttons.ok), "OK Button Title");
  RunTimeAddNewControl(okButton_);
  // MakeCancelButton is virtual, so a window such as the trimmer's can supply its own Cancel
  // button here.
  cancelButton_ = AdoptControl(MakeCancelButton());
  cancelButton_->CreateControl(ButtonOutlet(document, buttons.cancel), "Cancel Button Title", buttons.cancelDefaults);
  RunTimeAddNewControl(cancelButton_);
  auto* restore = AdoptControl(std::make_unique<PFWndRestoreDefaultButtonMN>());
  restore->CreateControl(ButtonOutlet(document, buttons.restore), "Default Button Title");
  RunTimeAddNewControl(restore);
  helpButton_ = AdoptControl(std::make_unique<PHelpButtonMN>());
  helpButton_->CreateControl(ButtonOutlet(document, buttons.help), buttons.helpPage);
  RunTimeAddNewControl(helpButton_);
}
