// Performing user actions on the dialog, its modal windows and alerts.
#include "ActionRunner.h"

#include <algorithm>

#include "StandardOptions.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/UserActions.h"

namespace qrkprint {
namespace {

using platform::Button;
using platform::PopUpButton;
using platform::View;

// Drives the print dialog from a list of parsed actions, as a user would. runDialogActions walks
// the list in the dialog window. The modal hook that the constructor installs hands the next
// pending action to each modal window or alert that opens, so both paths share the cursor next_
// and the error list. perform finds a tagged control, checks its kind with dynamic_cast and acts
// through the platform's user-action calls. pickPPDChoice finds the control showing a PPD keyword,
// turning pages until it is visible. Windows opened after beginPrinting with no action left are
// acknowledged or cancelled instead of reported as left open.
const char* KindName(const View* view) {
  if (auto* button = dynamic_cast<const Button*>(view)) {
    switch (button->buttonType()) {
      case platform::ButtonType::Switch:
        return "a check box";
      case platform::ButtonType::Radio:
        return "a radio button";
      default:
        return "a button";
    }
  }
  if (dynamic_cast<const PopUpButton*>(view)) return "a pop-up";
  if (auto* field = dynamic_cast<const platform::TextField*>(view)) {
    // A text field that cannot be edited is named a static text, so perform's wrong-kind message
    // for type and set tells a label from an input.
    return field->isEditable() ? "a text field" : "a static text";
  }
  if (dynamic_cast<const platform::Stepper*>(view)) return "a stepper";
  if (dynamic_cast<const platform::DatePicker*>(view)) return "a date picker";
  return "a view";
}

// Keys go to real widgets: the headless windows have no key handling of
// their own to press them into.
constexpr char kKeysNeedTheDesktop[] = "keys are pressed in the desktop dialog only: run qrk-print --gui -a";

// The item of the pop-up with the title, or -1.
int ItemTitled(const PopUpButton& popUp, const std::string& title) {
  // Titles are compared exactly and the lowest index wins among duplicates; -1 lets the caller's
  // range check report a missing item.
  for (int i = 0; i < popUp.numberOfItems(); ++i) {
    if (popUp.itemAtIndex(i)->title() == title) return i;
  }
  return -1;
}

void CollectIdentified(View& root, const std::string& identifier, std::vector<View*>& found) {
  // Visits root before its children, depth first, so found lists matches in tree order and
  // includes root itself when it matches.
  if (root.identifier() == identifier) found.push_back(&root);
  for (const auto& child : root.subviews()) CollectIdentified(*child, identifier, found);
}

// A push button titled Cancel that the user can reach, or null.
Button* CancelButton(View& root) {
  // Only an enabled, visible momentary push button titled exactly Cancel qualifies; the search is
  // depth first and returns the first one found.
  if (auto* button = dynamic_cast<Button*>(&root);
      button && button->buttonType() == platform::ButtonType::MomentaryPush && button->title() == "Cancel" &&
      button->isEnabled() && !button->isHiddenOrHasHiddenAncestor()) {
    return button;
  }
  for (const auto& child : root.subviews()) {
    if (Button* found = CancelButton(*child)) return found;
  }
  return nullptr;
}

}  // namespace

std::string WindowName(const platform::Window& window) {
  // An alert is named by its text before any title is looked at, so an alert window with a title
  // still reads as alert "...".
  if (const platform::Alert* alert = window.alert()) {
    return "alert \"" + AlertText(alert->messageText(), alert->informativeText()) + "\"";
  }
  if (!window.title().empty()) return "window \"" + window.title() + "\"";
  if (!window.objectName().empty()) return "window " + window.objectName();
  return "an untitled window";
}

ActionRunner::ActionRunner(platform::PrintDialogHost& host, std::vector<Action> actions)
    : host_(host), actions_(std::move(actions)) {
  // The hook captures this, so it must not outlive the runner: the destructor clears it, and
  // copying is deleted so no copy holds the same capture.
  platform::Application::shared().setModalHook([this](platform::Window& window) { return onModalWindow(window); });
}

ActionRunner::~ActionRunner() { platform::Application::shared().setModalHook({}); }

bool ActionRunner::fail(const Action& action, const std::string& reason) {
  // Always returns false, so callers write return fail(...) or call() || fail(...); the entry
  // reads line N (word): reason.
  errors_.push_back("line " + std::to_string(action.line) + " (" + Describe(action) + "): " + reason);
  return false;
}

ActionRunner::Ending ActionRunner::runDialogActions() {
  // Stops as soon as any error exists, including one the modal hook recorded while the previous
  // action ran.
  while (next_ < actions_.size() && errors_.empty()) {
    // next_ moves past the action before it runs, so a modal window that this action opens is
    // handed the action after it.
    const Action& action = actions_[next_++];
    currentLine_ = action.line;
    if (action.kind == ActionKind::Print) return Ending::Print;
    if (action.kind == ActionKind::Cancel) return Ending::Cancel;
    if (!performInDialog(action)) return Ending::Failed;
  }
  // Running out of actions without print or cancel ends as Print unless an error was recorded.
  return errors_.empty() ? Ending::Print : Ending::Failed;
}

void ActionRunner::checkAllUsed() {
  // Reports only the first leftover action, and only when no earlier error exists.
  if (next_ < actions_.size() && errors_.empty()) {
    fail(actions_[next_], "no window was open to take this action after printing");
  }
}

bool ActionRunner::performInDialog(const Action& action) {
  switch (action.kind) {
    case ActionKind::Panel: {
      auto index = host_.panelNamed(action.text);
      if (!index) return fail(action, "no panel is named " + Quoted(action.text));
      if (!host_.switchToPanel(*index)) return fail(action, "the shown panel refused to be hidden");
      return true;
    }
    case ActionKind::PPD:
      return pickPPDChoice(action);
    case ActionKind::Help:
      // A note is added each time help is pressed and host_.help() returns true; either way the
      // action succeeds.
      if (host_.help())
        helpNotes_.push_back(
            "the panel leaves help to the dialog: see the README of the driver, section \"Printing with the driver: "
            "qrk-print\"");
      return true;
    case ActionKind::Answer:
      return fail(action, "no alert is showing");
    case ActionKind::Key:
      return fail(action, kKeysNeedTheDesktop);
    default:
      return perform(action, host_.dialogWindow());
  }
}

// A modal window waits for the user: the next action acts in it.
bool ActionRunner::onModalWindow(platform::Window& window) {
  // After an error no window is given an action, and false is returned without touching it.
  if (!errors_.empty()) return false;
  // No action fits this window: the list is spent, or the next action is Print or Cancel, which
  // only the dialog takes.
  if (next_ >= actions_.size() || actions_[next_].kind == ActionKind::Print ||
      actions_[next_].kind == ActionKind::Cancel) {
    if (printing_ && next_ >= actions_.size()) {
      // A notice with one button asks nothing: it is acknowledged, kept for
      // the user, and printing goes on.
      if (window.alert() && window.alert()->buttonTitles().size() == 1) {
        notices_.push_back(AlertText(window.alert()->messageText(), window.alert()->informativeText()));
        return platform::user::ClickButton(window, platform::kAlertFirstButtonReturn);
      }
      // Only the first window that stops printing is remembered; later ones are still cancelled.
      if (!stoppedBy_) stoppedBy_ = WindowName(window);
      Button* cancel = CancelButton(*window.contentView());
      // Without a reachable Cancel button the window is left open and false is returned, with no
      // error recorded.
      return cancel && cancel->performClick();
    }
    errors_.push_back("line " + std::to_string(currentLine_) + ": the " + WindowName(window) +
                      " it opened is left open (no action closes it)");
    return false;
  }
  const Action& action = actions_[next_++];
  currentLine_ = action.line;
  // An alert accepts only answer; the action is consumed even when refused.
  if (window.alert() && action.kind != ActionKind::Answer) {
    return fail(action, "the " + WindowName(window) + " is showing: answer it first");
  }
  return perform(action, window);
}

bool ActionRunner::perform(const Action& action, platform::Window& window) {
  if (action.kind == ActionKind::Answer) {
    platform::Alert* alert = window.alert();
    if (!alert) return fail(action, "no alert is showing");
    const auto& titles = alert->buttonTitles();
    // By position when the script gave a number, else by the first button whose title matches
    // exactly; both end in the same range check.
    int index = action.index.value_or(-1);
    if (!action.index) {
      auto found = std::find(titles.begin(), titles.end(), action.text);
      index = found == titles.end() ? -1 : static_cast<int>(found - titles.begin());
    }
    if (index < 0 || index >= static_cast<int>(titles.size())) {
      return fail(action, "the " + WindowName(window) + " has no such button");
    }
    // Alert buttons return consecutive codes from the first, so index 2 clicks the third button,
    // kAlertFirstButtonReturn + 2.
    return platform::user::ClickButton(window, platform::kAlertFirstButtonReturn + index) ||
           fail(action, "the alert refused the button");
  }
  if (action.kind == ActionKind::Key) return fail(action, kKeysNeedTheDesktop);
  // These act on the dialog's panels, so any modal window refuses them.
  if (action.kind == ActionKind::Panel || action.kind == ActionKind::PPD || action.kind == ActionKind::Help) {
    return fail(action, "the " + WindowName(window) + " is open: this acts only in the dialog");
  }
  View* view = window.viewWithTag(action.tag);
  if (!view) return fail(action, "no control has tag " + std::to_string(action.tag) + " in the " + WindowName(window));
  const std::string what = std::string(KindName(view)) + " (tag " + std::to_string(action.tag) + ")";
  auto refused = [&]() { return fail(action, what + " refused it (disabled, hidden or not accepted)"); };
  auto wrongKind = [&]() { return fail(action, "tag " + std::to_string(action.tag) + " is " + KindName(view)); };
  switch (action.kind) {
    case ActionKind::Click:
      if (!dynamic_cast<Button*>(view)) return wrongKind();
      return platform::user::ClickButton(window, action.tag) || refused();
    case ActionKind::Pick: {
      auto* popUp = dynamic_cast<PopUpButton*>(view);
      if (!popUp) return wrongKind();
      // A number picks by position, a title goes through ItemTitled; a missing title gives -1,
      // which the range check below rejects.
      const int index = action.index ? *action.index : ItemTitled(*popUp, action.text);
      if (index < 0 || index >= popUp->numberOfItems()) return fail(action, what + " has no such item");
      return platform::user::PickMenuItem(window, action.tag, index) || refused();
    }
    case ActionKind::Type:
    case ActionKind::Set: {
      auto* field = dynamic_cast<platform::TextField*>(view);
      if (!field || !field->isEditable()) {
        return wrongKind();
      }
      // Type appends key by key at the end of the field; set replaces its whole text.
      const bool done = action.kind == ActionKind::Type ? platform::user::TypeText(window, action.tag, action.text)
                                                        : platform::user::ReplaceText(window, action.tag, action.text);
      return done || refused();
    }
    case ActionKind::Step:
      if (!dynamic_cast<platform::Stepper*>(view)) {
        return wrongKind();
      }
      return platform::user::PressStepperArrow(window, action.tag,
                                               action.up ? platform::StepperArrow::Up : platform::StepperArrow::Down) ||
             refused();
    case ActionKind::Date:
      if (!dynamic_cast<platform::DatePicker*>(view)) {
        return wrongKind();
      }
      return platform::user::PickDate(window, action.tag, action.date) || refused();
    default:
      return fail(action, "cannot act here");
  }
}

// A PPD choice, picked where the dialog shows the option: on the panel that
// claimed the key, after going to the page that holds its control; options
// no panel claims are the dialog's own and marked directly.
bool ActionRunner::pickPPDChoice(const Action& action) {
  const std::string& keyword = action.text;
  // The dialog's standard options (sides, number-up, ...) are set on its
  // own page, as -o sets them.
  if (const StandardOption* standard = FindStandardOption(keyword)) {
    if (auto problem = StandardOptionProblem(keyword, action.choice)) return fail(action, *problem);
    // Earlier entries resolving to the same standard option are removed before appending, so each
    // option appears once and the last choice set wins.
    std::erase_if(standardOptions_, [&](const auto& option) { return FindStandardOption(option.first) == standard; });
    standardOptions_.emplace_back(standard->name, action.choice);
    return true;
  }
  // Keywords no panel claims are marked on the host itself; false means the printer lacks the
  // keyword or that choice.
  auto panel = host_.panelShowingPPDKey(keyword);
  if (!panel) {
    return host_.markPPDChoice(platform::PrintDialogHost::kHost, keyword, action.choice) ||
           fail(action, "the printer has no option " + Quoted(keyword) + " with a choice " + Quoted(action.choice));
  }
  if (!host_.switchToPanel(*panel)) return fail(action, "the shown panel refused to be hidden");
  platform::View* root = host_.dialogWindow().contentView();
  View* control = root->viewWithIdentifier(keyword);
  if (!control) return fail(action, "the panel claims " + Quoted(keyword) + " but shows no control for it");
  if (control->isHiddenOrHasHiddenAncestor()) {
    std::vector<View*> switchers;
    // Each enabled page of every page switcher is selected in turn until the control shows, so the
    // page left selected is the first that reveals it.
    CollectIdentified(*root, platform::kPageSwitcherIdentifier, switchers);
    for (View* view : switchers) {
      auto* pages = dynamic_cast<PopUpButton*>(view);
      for (int i = 0; pages && i < pages->numberOfItems() && control->isHiddenOrHasHiddenAncestor(); ++i) {
        // A page the switcher refuses leaves the control hidden, which the
        // check below reports.
        if (pages->itemAtIndex(i)->isEnabled()) (void)pages->performSelectItem(i);
      }
    }
    if (control->isHiddenOrHasHiddenAncestor()) return fail(action, "no page of the panel shows " + Quoted(keyword));
  }
  if (auto* popUp = dynamic_cast<PopUpButton*>(control)) {
    for (int i = 0; i < popUp->numberOfItems(); ++i) {
      // Items are matched by the choice keyword they carry, not by their shown title; the first
      // match decides.
      if (popUp->itemAtIndex(i)->representedObject() == action.choice) {
        return popUp->performSelectItem(i) || fail(action, "the choice " + Quoted(action.choice) + " is not available");
      }
    }
    return fail(action, Quoted(keyword) + " has no choice " + Quoted(action.choice));
  }
  if (auto* box = dynamic_cast<Button*>(control); box && box->buttonType() == platform::ButtonType::Switch) {
    if (action.choice != "True" && action.choice != "False") {
      return fail(action, Quoted(keyword) + " is a check box: its choices are True and False");
    }
    const int wanted = action.choice == "True" ? 1 : 0;
    // With state 1 and choice True the box is already right and is not clicked; with state 0 one
    // click must set it.
    return box->state() == wanted || box->performClick() || fail(action, "the check box refused the click");
  }
  return fail(action, Quoted(keyword) + " is shown by " + KindName(control) + ", not a pop-up or check box");
}

std::string AlertText(const std::string& message, const std::string& informative) {
  // Alerts that put all their text in the informative part still get a readable name in messages.
  return message.empty() ? informative : message;
}

}  // namespace qrkprint
