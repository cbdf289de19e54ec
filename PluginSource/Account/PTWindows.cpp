// The print-type panel's setup and warning windows.
#include "PTWindows.h"

#include "Bundle/Bundle.h"
#include "Interface/InterfaceDocument.h"
#include "Preferences/Preferences.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/Image.h"
#include "Toolkit/ImageView.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba {
namespace {

using platform::kCFPreferencesCurrentUser;

// The view with the tag, when it is of the control's kind.
template <class T>
T* Tagged(const platform::InterfaceDocument& document, CtrlID tag) {
  // Null when the document has no root window or the tagged view is not a T; callers pass the
  // result on unchecked.
  platform::Window* window = document.rootWindow();
  return window ? dynamic_cast<T*>(window->viewWithTag(tag)) : nullptr;
}

// Hands the new control to the window's AdoptControl and returns the pointer it gives back.
template <class T>
T* Make(BasePrintPanelMNAccount& window) {
  return window.AdoptControl(std::make_unique<T>());
}

// Builds a static caption on the tagged text field and registers it with the window.
PTStaticTextEditControlMN* Caption(BasePrintPanelMNAccount& window, const platform::InterfaceDocument& document,
                                   CtrlID tag, const char* title) {
  auto* caption = Make<PTStaticTextEditControlMN>(window);
  caption->CreateCaption(Tagged<platform::TextField>(document, tag), title);
  window.RunTimeAddNewControl(caption);
  return caption;
}

}  // namespace

// ---- Setup windows ------------------------------------------------------------------

void PTSetupWindowMN::CreateCommonControls(const platform::InterfaceDocument& document, CtrlID base, bool mailBox,
                                           std::uint32_t pdeType, const CtrlConstrainInfo* listConstrain,
                                           CtrlIDList listValidate) {
  using platform::Button;
  using platform::TextField;
  // Offsets from the window's tag base; for sample (1010) the list is 1014 with caption 2014, and
  // the name is 1015 with caption 2015.
  const CtrlID list = base + 4, name = base + 5, caption = 1000;
  documentList_ = Make<PTListCtrlExtMN>(*this);
  // The mailbox window differs only in item labels and control names; its value still goes through
  // documentNameListAccessInfo.
  documentList_->CreateControl(Tagged<platform::PopUpButton>(document, list),
                               mailBox ? &mailBoxDocumentNameListIniData : &documentNameListIniData, listConstrain,
                               &documentNameListAccessInfo, kCFPreferencesCurrentUser, listValidate,
                               mailBox ? "MailBox Retrieve Document Name" : "Retrieve Document Name");
  RunTimeAddNewControl(documentList_);
  Caption(*this, document, list + caption, mailBox ? "MailBox Document Name List" : "Retrieve Document Name List");
  documentName_ = Make<PTDUTextEditCtrlMN>(*this);
  // The length limit and the filter follow the panel type; the name field is given no constraint
  // table of its own.
  documentName_->CreateControl(Tagged<TextField>(document, name), DocumentNameIniDataFor(pdeType), nullptr,
                               &documentNameAccessInfo, kCFPreferencesCurrentUser,
                               DocumentNameFilterDataFor(pdeType, mailBox),
                               mailBox ? "MailBox Document Name" : "Document Name");
  RunTimeAddNewControl(documentName_);
  Caption(*this, document, name + caption, mailBox ? "MailBox Document Name Text" : "Document Name Text");

  // Help, Restore, OK and Cancel sit at base + 3, + 9, + 7 and + 8.
  auto* help = Make<PrintTypeHelpBtnMN>(*this);
  help->CreateControl(Tagged<Button>(document, base + 3), nullptr);
  RunTimeAddNewControl(help);
  auto* restore = Make<SetupWndDefaultButtonMN>(*this);
  restore->CreateControl(Tagged<Button>(document, base + 9), "PT Setup Window Rstr Buttons");
  RunTimeAddNewControl(restore);
  auto* ok = Make<SetupWndOKButtonMN>(*this);
  ok->CreateControl(Tagged<Button>(document, base + 7), "PT Setup Window OK Buttons");
  RunTimeAddNewControl(ok);
  auto* cancel = Make<SetupWndCancelButtonMN>(*this);
  // Only Cancel gets a reset list, the panel's print type list.
  cancel->CreateControl(Tagged<Button>(document, base + 8), "PT Setup Window Cancel Buttons",
                        setupWndCancelBtnDefaultArrays);
  RunTimeAddNewControl(cancel);
}

// Does nothing until the list exists with both a constraint table and a control block.
void PTSetupWindowMN::InitializePaneConstrains() {
  if (!documentList_ || !documentList_->GetConstrainInfo() || !documentList_->GetControlBlkPtr()) return;
  // The current array number is 0-based; adding one and then subtracting it indexes the disable
  // table by item, so Auto (0) idles the name field and Entered (1) gets the null entry.
  const int value = documentList_->GetCurrentControlArrayNumber() + 1;
  documentList_->DisableControlConstrains(documentList_->GetConstrainInfo()->disableTable.listFor(value - 1));
}

// Always returns 0 and blocks in runModalForWindow until stopModal; without a window it returns at
// once.
int PTSetupWindowMN::ActivateWindow() {
  if (!windowRef) return 0;
  // Cleared on every opening, so only an OK during this run can leave it true.
  committed_ = false;
  // Every opening starts from the stored values and their constraints.
  ResetControlStatus();
  ResolveRememberedPasswords();
  SetCurrentValueToUI();
  // Runs after SetCurrentValueToUI so the constraints follow the list value just loaded, not the
  // last run's.
  InitializePaneConstrains();
  ChangeActivedStatus();
  platform::Application::shared().runModalForWindow(windowRef);
  return 0;
}

// A window adds to the summary only when its printType_ matches the print type the panel's list
// shows; every other window returns 0.
int PTSetupWindowMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  PTPanelContext* panel = GetPanelContextAs<PTPanelContext>();
  PTListCtrlMN* list = panel ? panel->getPrintTypeListCtrlPtr() : nullptr;
  if (!list || list->shownPrintType() != printType_) return 0;
  return PopupWinInPanelMNAccount::GetSummaryText(dictionary, orderArray);
}

// The user name sits at 1022 and the passcode at 1026; the passcode's caption uses its own class,
// and both take kMinDigitPasscodeKey.
void SecurePrintWindowQR::SecurePrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                                            ViewArray* theqspControlIDArray, std::uint32_t pdeType) {
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  userName_ = Make<PTUITextEditCtrlMN>(*this);
  userName_->CreateControl(Tagged<platform::TextField>(document, SecureTags::kUserName), &printTypeUserNameIniData,
                           nullptr, &printTypeUserNameAccessInfo, kCFPreferencesCurrentUser,
                           &printTypeUserNameFilterData, "User ID");
  RunTimeAddNewControl(userName_);
  Caption(*this, document, SecureTags::kUserName + SecureTags::kCaption, "Print Type User Name Text");
  passcode_ = Make<PTPWTextEditCtrlMN>(*this);
  passcode_->CreateControl(Tagged<platform::TextField>(document, SecureTags::kPasscode), &printTypePasswordIniData,
                           nullptr, &printTypePasswordAccessInfo, kCFPreferencesCurrentUser,
                           &printTypePasswordFilterData, "Password");
  passcode_->SetPPDKey(kMinDigitPasscodeKey);
  RunTimeAddNewControl(passcode_);
  auto* caption = Make<PTPWStaticTextEditControlMN>(*this);
  caption->CreateCaption(Tagged<platform::TextField>(document, SecureTags::kPasscode + SecureTags::kCaption),
                         "Password Text");
  caption->SetPPDKey(kMinDigitPasscodeKey);
  RunTimeAddNewControl(caption);
  CreateCommonControls(document, kSecureTagBase, false, pdeType, &securedocumentNameListConstrainInfoPtr,
                       securedocumentNameListValidateArray);
  // Hands the passcode's view to the caller's array when one is given.
  if (theqspControlIDArray) theqspControlIDArray->push_back(passcode_->GetControlPtr());
}

void SamplePrintWindowMN::SamplePrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                                            std::uint32_t pdeType) {
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  // The sample window keeps no member for its user name field; the window holds it through
  // AdoptControl.
  auto* userName = Make<PTUITextEditCtrlMN>(*this);
  userName->CreateControl(Tagged<platform::TextField>(document, SampleTags::kUserName), &printTypeUserNameIniData,
                          nullptr, &printTypeUserNameAccessInfo, kCFPreferencesCurrentUser,
                          &printTypeUserNameFilterData, "User ID");
  RunTimeAddNewControl(userName);
  Caption(*this, document, SampleTags::kUserName + SampleTags::kCaption, "Print Type User Name Text");
  CreateCommonControls(document, kSampleTagBase, false, pdeType, &sampledocumentNameListConstrainInfoPtr,
                       sampledocumentNameListValidateArray);
}

void DelayedPrintWindowMN::DelayedPrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                                              std::uint32_t pdeType) {
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  // The date picker at 1031 starts from the three zeroed records and stores a date-typed value.
  clock_ = Make<ClockControlMN>(*this);
  clock_->CreateControl(Tagged<platform::DatePicker>(document, DelayedTags::kStartTime), delayprintClockIniData,
                        nullptr, &delayprintAccessInfo, kCFPreferencesCurrentUser, "Start Print Time");
  RunTimeAddNewControl(clock_);
  Caption(*this, document, DelayedTags::kStartTime + DelayedTags::kCaption, "Start Print Time Text");
  CreateCommonControls(document, kDelayedTagBase, false, pdeType, &delayeddocumentNameListConstrainInfoPtr,
                       delayeddocumentNameListValidateArray);
}

void MailBoxPrintWindowQR::MailBoxPrintWindow(const platform::InterfaceDocument& document, const char* theWinTitleStr,
                                              ViewArray* theqspControlIDArray, std::uint32_t pdeType) {
  PopupWinInPanel(document.rootWindow(), theWinTitleStr);
  // MailBoxTags puts the number at 1041 and the passcode at 1042, not at base + 1 and base + 6.
  number_ = Make<PTMBNTextEditCtrlMN>(*this);
  number_->CreateControl(Tagged<platform::TextField>(document, MailBoxTags::kNumber), &printTypeMBNIniData, nullptr,
                         &printTypeMBNAccessInfo, kCFPreferencesCurrentUser, &printTypeMBNFilterData,
                         "MailBox Number ID");
  // The number field reads its limit from the QRQMailBoxSettings key.
  number_->SetPPDKey(kPPDMaxMailBoxNumber);
  RunTimeAddNewControl(number_);
  Caption(*this, document, MailBoxTags::kNumber + MailBoxTags::kCaption, "MailBox Number Text");
  auto* passcode = Make<PTMBNTextEditCtrlExtMN>(*this);
  passcode->CreateControl(Tagged<platform::TextField>(document, MailBoxTags::kPasscode), &printTypeMBNPasswordIniData,
                          nullptr, &printTypeMBNPasswordAccessInfo, kCFPreferencesCurrentUser,
                          &printTypeMBNPasswordFilterData, "MNB Password");
  RunTimeAddNewControl(passcode);
  Caption(*this, document, MailBoxTags::kPasscode + MailBoxTags::kCaption, "MBN Password Text");
  // Passing true selects the mailbox list labels and the _m filter messages.
  CreateCommonControls(document, kMailBoxTagBase, true, pdeType, &mailboxdocumentNameListConstrainInfoPtr,
                       mailboxdocumentNameListValidateArray);
  // As in the secure window, only the passcode view is handed to the caller.
  if (theqspControlIDArray) theqspControlIDArray->push_back(passcode->GetControlPtr());
}

// ---- Warning windows ---------------------------------------------------------------

void AboutWindow::AboutWindowWith(const platform::InterfaceDocument& document, const platform::Bundle* bundle) {
  // Made with CreatePanel rather than PopupWinInPanel, unlike the setup windows.
  CreatePanel(document.rootWindow());
  // A missing icon leaves the image empty; the window works the same.
  if (auto* icon = dynamic_cast<platform::ImageView*>(document.viewNamed("AboutWndIconImage")); icon && bundle) {
    // The icon comes from AlertIcon.png in the bundle's resource folder.
    icon->setImage(platform::Image::initWithContentsOfFile(bundle->resourcePath().string() + "/AlertIcon.png"));
  }
  // Kept so that message() can read the text after the window has run.
  AboutWndMessage = Tagged<platform::TextField>(document, PrintTypeAboutWndMessageTag);
  auto* message = Make<PTStaticTextEditControlMN>(*this);
  message->CreateCaption(AboutWndMessage, "Message61");
  RunTimeAddNewControl(message);
  auto* ok = Make<AboutWndOKButtonMN>(*this);
  // OK carries the print type list as its reset list; Cancel carries none.
  ok->CreateControl(Tagged<platform::Button>(document, PrintTypeAboutWndOKBtnTag), "PT Message OK Btn",
                    aboutWndOkButtonDefaultArray);
  RunTimeAddNewControl(ok);
  auto* cancel = Make<AboutWndCancelButtonMN>(*this);
  cancel->CreateControl(Tagged<platform::Button>(document, PrintTypeAboutWndCancelBtnTag), "PT Message CANCEL Btn");
  RunTimeAddNewControl(cancel);
}

std::string AboutWindow::message() const { return AboutWndMessage ? AboutWndMessage->stringValue() : std::string(); }

int AboutWindow::RunModel() {
  if (!windowRef) return 0;
  // A window ended without Finish therefore answers 0, not kAboutAnswerOK (1) or
  // kAboutAnswerCancel (2).
  answer_ = 0;
  platform::Application::shared().runModalForWindow(windowRef);
  // After the run, records the message, the OK and then Cancel titles (skipping any button not
  // found) and the answer.
  platform::AlertRecord record;
  record.messageText = message();
  for (CtrlID tag : {PrintTypeAboutWndOKBtnTag, PrintTypeAboutWndCancelBtnTag}) {
    if (auto* button = dynamic_cast<platform::Button*>(windowRef->viewWithTag(tag))) {
      record.buttonTitles.push_back(button->title());
    }
  }
  record.response = answer_;
  platform::Application::shared().recordAlert(std::move(record));
  return answer_;
}

void AboutWindow::Finish(int answer) {
  // Stored before stopModal so that RunModel reads it once runModalForWindow returns.
  answer_ = answer;
  platform::Application::shared().stopModal();
  if (windowRef) windowRef->close();
}

void ErrMsgWindow::ErrMsgWindowWith(const platform::InterfaceDocument& document) {
  CreatePanel(document.rootWindow());
  ErrMsgWndWarning = Tagged<platform::TextField>(document, PrintTypeErrWndMessageTag);
  auto* ok = Make<ErrWndOKButtonMN>(*this);
  ok->CreateControl(Tagged<platform::Button>(document, PrintTypeErrWndOKBtnTag), "PT Message OK Btn");
  RunTimeAddNewControl(ok);
}

int ErrMsgWindow::Present(const platform::Bundle* bundle, const char* withErrMsg) {
  if (ErrMsgWndWarning) {
    // Shows kNoTranslation when the bundle has no text for the key.
    ErrMsgWndWarning->setStringValue(LocalizedText(bundle, withErrMsg, LocalizeTableName).value_or(kNoTranslation));
  }
  return RunModel();
}

// Returns runModalForWindow's own result and records nothing, unlike AboutWindow.
int ErrMsgWindow::RunModel() {
  if (!windowRef) return 0;
  return platform::Application::shared().runModalForWindow(windowRef);
}

// Ends the run with no answer of its own.
void ErrMsgWindow::Finish() {
  platform::Application::shared().stopModal();
  if (windowRef) windowRef->close();
}

}  // namespace jba
