// Actions through real widgets.
#include "WidgetActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "Gui/StepperWidget.h"
#include "Gui/ViewRenderer.h"
#include "StandardOptions.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Window.h"

namespace qrkprint {
namespace {

// Moves a closed pop-up to the item with the arrow keys, as a person does;
// disabled items are skipped by the pop-up itself.
bool PickWithKeyboard(QComboBox& combo, int index) {
  // A disabled pop-up takes no keys.
  if (!combo.isEnabled()) return false;
  while (combo.currentIndex() != index) {
    const int before = combo.currentIndex();
    QTest::keyClick(&combo, before < index ? Qt::Key_Down : Qt::Key_Up);
    // A key that does not move the index means the edge of the list (or only disabled items lie
    // beyond). The loop gives up rather than press forever.
    if (combo.currentIndex() == before) return false;
  }
  return true;
}

int IndexOfTitle(const QComboBox& combo, const Action& action) {
  // An explicit index wins over the title. findText answers -1 when no item has the title, and
  // PickInList refuses that.
  return action.index ? *action.index : combo.findText(QString::fromStdString(action.text));
}

// Editing ends as the person moves on with Tab: Return would press the
// window's default button.
void Finish(QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Tab); }

QWidget* WidgetWithIdentifier(QWidget& scope, const std::string& identifier) {
  // Searches every descendant, shown or hidden, and answers the first whose "identifier" property
  // matches.
  for (QWidget* widget : scope.findChildren<QWidget*>()) {
    if (widget->property("identifier").toString().toStdString() == identifier) return widget;
  }
  return nullptr;
}

std::string WindowName(const QDialog& dialog) {
  if (auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
    const QString text = box->text().isEmpty() ? box->informativeText() : box->text();
    // An alert is named by its text, or by its informative text when the text is empty.
    return "alert " + Quoted(text.toStdString());
  }
  if (!dialog.windowTitle().isEmpty()) return "window \"" + dialog.windowTitle().toStdString() + "\"";
  // Otherwise named by the title, then the object name, then "(untitled)".
  return "window " + (dialog.objectName().isEmpty() ? std::string("(untitled)") : dialog.objectName().toStdString());
}

}  // namespace

bool PickInList(QComboBox& combo, int index) {
  if (!combo.isEnabled() || index < 0 || index >= combo.count()) return false;
  // An item that is already current answers true without emitting activated, so handlers do not
  // run a second time.
  if (combo.currentIndex() == index) return true;
  const QModelIndex item = combo.model()->index(index, combo.modelColumn());
  // A disabled item is refused, as the open list would refuse it.
  if (!(combo.model()->flags(item) & Qt::ItemIsEnabled)) return false;
  // What the open list does when the person chooses the item. Driving the
  // list window itself leaves the keyboard focus to chance on the offscreen
  // platform when the choice opens a modal window.
  combo.setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, and handlers such as the printer options page's
  // listen to activated.
  emit combo.activated(index);
  return true;
}

QWidget* WidgetWithTag(QWidget& scope, int tag) {
  // Prefers a visible control with the tag. The first hidden one is kept only as a fallback.
  QWidget* hidden = nullptr;
  for (QWidget* widget : scope.findChildren<QWidget*>()) {
    if (widget->property("tag").toInt() != tag) continue;
    if (widget->isVisibleTo(&scope)) return widget;
    if (!hidden) hidden = widget;
  }
  return hidden;
}

QWidget* KeyTarget(QWidget& scope) {
  // Keys go to the focused widget, else to the active window, else to the scope.
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return &scope;
}

WidgetActions::WidgetActions(PrintDialogWindow& dialog, platform::GuiSession& session, std::vector<Action> actions)
    : dialog_(dialog), session_(session), actions_(std::move(actions)) {
  // Each modal window the session opens is handed to onDialog, which takes the next action inside
  // it.
  session_.setScriptedUser([this](QDialog& modal) { return onDialog(modal); });
  // Printing goes on only while the gate answers true.
  dialog_.setPrintGate([this] {
    // Actions left once the panels have agreed were meant for a window that
    // never opened.
    if (errors_.empty() && next_ < actions_.size()) {
      fail(actions_[next_], "no window was open to take this action after printing");
    }
    return errors_.empty();
  });
}

WidgetActions::~WidgetActions() {
  // Both hooks capture this, so they are cleared before the object goes away.
  dialog_.setPrintGate({});
  session_.setScriptedUser({});
}

void WidgetActions::run() {
  // next_ is shared with onDialog. Actions taken inside modal windows opened by act are thus
  // skipped here once those windows close.
  while (next_ < actions_.size() && errors_.empty() && dialog_.isVisible()) {
    const Action& action = actions_[next_++];
    currentLine_ = action.line;
    (void)act(action, dialog_);
  }
  // The script ran out in the dialog: Print, as in the scripted command.
  if (errors_.empty() && dialog_.isVisible() && !dialog_.printing()) dialog_.print();
}

bool WidgetActions::onDialog(QDialog& dialog) {
  // After a failure no action is taken, and the window is left to its own handling.
  if (!errors_.empty()) return false;
  if (next_ >= actions_.size()) {
    if (dialog_.printing()) {
      // A notice asks nothing: it is acknowledged and printing goes on.
      if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->buttons().size() == 1) {
        notices_.push_back((box->text().isEmpty() ? box->informativeText() : box->text()).toStdString());
        box->buttons().front()->click();
        return true;
      }
      // Any other window is cancelled with its Cancel button, which stops
      // the job, as in the scripted command.
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // RoleOfButton decides by the button's object name and text which one cancels.
        if (button->isVisible() && button->isEnabled() &&
            platform::RoleOfButton(button->objectName().toStdString(), button->text().toStdString()) ==
                platform::ButtonRole::Reject) {
          button->click();
          return true;
        }
      }
      return false;
    }
    // With no actions left and no printing under way, nothing will ever close this window, which
    // is an error.
    errors_.push_back("line " + std::to_string(currentLine_) + ": the " + WindowName(dialog) +
                      " it opened is left open (no action closes it)");
    return false;
  }
  // A person looks at the window before acting in it; keys go wherever
  // the focus is (a help window opened from it, say).
  const bool key = actions_[next_].kind == ActionKind::Key;
  QWidget* active = QApplication::activeWindow();
  // Another visible, non-modal window being active (a help window, say) means keys should reach
  // it.
  const bool readingHelp = active && active != &dialog && !active->isModal() && active->isVisible();
  if (!key && !dialog.isActiveWindow()) dialog.activateWindow();
  // For a key while such a window is up, the dialog only needs to be visible, since activating it
  // would take the focus away. Otherwise the code waits for the dialog to become active.
  const bool shown =
      (key && readingHelp) ? dialog.isVisible() : dialog.isActiveWindow() || QTest::qWaitForWindowActive(&dialog);
  if (!shown) {
    errors_.push_back("line " + std::to_string(currentLine_) + ": the " + WindowName(dialog) + " did not show");
    return false;
  }
  const std::string name = dialog.objectName().isEmpty() ? "untitled" : dialog.objectName().toStdString();
  // The observer sees each window name once and never an alert. Windows without an object name
  // share "untitled", so only the first of them is observed.
  if (observer_ && !qobject_cast<QMessageBox*>(&dialog) && looked_.insert(name).second) observer_(dialog);
  const Action& action = actions_[next_++];
  currentLine_ = action.line;
  return act(action, dialog);
}

bool WidgetActions::fail(const Action& action, const std::string& reason) {
  // Errors read "line N (description): reason".
  errors_.push_back("line " + std::to_string(action.line) + " (" + Describe(action) + "): " + reason);
  return false;
}

// As a person sets an option: the panel showing it is chosen, then its
// page, then the choice in its pop-up or its check box.
bool WidgetActions::pickPPDChoice(const Action& action) {
  platform::PrintDialogHost* host = dialog_.host();
  // With no host, or no panel showing the key, the key is taken as one of the dialog's own
  // options.
  const auto panel = host ? host->panelShowingPPDKey(action.text) : std::nullopt;
  if (!panel) {
    // One of the dialog's own options: its pop-up holds the choices'
    // keywords.
    QWidget* ownWidget = WidgetWithIdentifier(dialog_, action.text);
    if (auto* pages = qobject_cast<QLineEdit*>(ownWidget)) {
      // A text option of the dialog's own page (page-ranges).
      if (auto problem = StandardOptionProblem(action.text, action.choice)) return fail(action, *problem);
      pages->setText(QString::fromStdString(action.choice));
      // Emitted directly so the page stores the text, as when the person tabs away.
      emit pages->editingFinished();
      return true;
    }
    auto* own = qobject_cast<QComboBox*>(ownWidget);
    // The dialog's own pop-ups hold the PPD choice keywords as item data.
    const int index = own ? own->findData(QString::fromStdString(action.choice)) : -1;
    return index >= 0 && PickInList(*own, index) ? true
                                                 : fail(action, "the printer has no option " + Quoted(action.text) +
                                                                    " with a choice " + Quoted(action.choice));
  }
  if (!PickInList(*dialog_.panelList(), static_cast<int>(*panel))) return fail(action, "the panel list refused it");
  QWidget& area = *dialog_.panelArea();
  QWidget* control = WidgetWithIdentifier(area, action.text);
  if (!control) return fail(action, "no widget shows " + Quoted(action.text));
  for (QWidget* widget : area.findChildren<QWidget*>()) {
    auto* pages = qobject_cast<QComboBox*>(widget);
    if (!pages || widget->property("identifier").toString() != platform::kPageSwitcherIdentifier) continue;
    // Each page switcher is stepped item by item until the control shows, stopping at the first
    // page that shows it.
    for (int i = 0; i < pages->count() && !control->isVisibleTo(&area); ++i) (void)PickInList(*pages, i);
  }
  if (!control->isVisibleTo(&area)) return fail(action, "no page of the panel shows " + Quoted(action.text));
  // The choice's keyword is the view's; the widget shows its title.
  auto* view = host->dialogWindow().contentView()->viewWithIdentifier(action.text);
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && dynamic_cast<platform::PopUpButton*>(view)) {
    auto* popUp = static_cast<platform::PopUpButton*>(view);
    // The pop-up view's item index is used as the combo's index, so the combo's items follow the
    // view's order.
    for (int i = 0; i < popUp->numberOfItems(); ++i) {
      if (popUp->itemAtIndex(i)->representedObject() == action.choice) {
        return PickInList(*combo, i) ? true : fail(action, "the choice " + Quoted(action.choice) + " is not available");
      }
    }
    return fail(action, Quoted(action.text) + " has no choice " + Quoted(action.choice));
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    if (action.choice != "True" && action.choice != "False") {
      return fail(action, Quoted(action.text) + " is a check box: its choices are True and False");
    }
    // Clicks only when the state differs. The check afterwards catches a box that did not change.
    if (box->isChecked() != (action.choice == "True")) box->click();
    return box->isChecked() == (action.choice == "True") ? true : fail(action, "the check box refused the click");
  }
  return fail(action, Quoted(action.text) + " is not shown by a pop-up or check box");
}

bool WidgetActions::pressKey(const Action& action, QWidget& scope) {
  const QKeySequence sequence =
      QKeySequence::fromString(QString::fromStdString(action.text), QKeySequence::PortableText);
  // Reads names such as "Ctrl+P"; only the first key combination of a sequence is pressed.
  if (sequence.isEmpty()) return fail(action, "no such key");
  const QKeyCombination key = sequence[0];
  QWidget* target = KeyTarget(scope);
  QTest::keyClick(target, key.key(), key.keyboardModifiers());
  return true;
}

bool WidgetActions::act(const Action& action, QWidget& scope) {
  const bool inDialog = &scope == &dialog_;
  auto* box = qobject_cast<QMessageBox*>(&scope);
  // While an alert is up, only answering it or pressing keys is allowed.
  if (box && action.kind != ActionKind::Answer && action.kind != ActionKind::Key) {
    return fail(action, "the " + WindowName(*box) + " is showing: answer it first");
  }
  switch (action.kind) {
    case ActionKind::Panel:
    case ActionKind::PPD:
    case ActionKind::Help:
    case ActionKind::Print:
    case ActionKind::Cancel:
      // These act on the main dialog's own controls, so any open window must be answered first.
      if (!inDialog) {
        return fail(action,
                    "the " + WindowName(static_cast<QDialog&>(scope)) + " is open: this acts only in the dialog");
      }
      break;
    default:
      break;
  }
  switch (action.kind) {
    case ActionKind::Panel: {
      QComboBox& panels = *dialog_.panelList();
      const int index = panels.findText(QString::fromStdString(action.text));
      if (index < 0) return fail(action, "no panel is named " + Quoted(action.text));
      // Chosen with arrow keys as a person would; a refusal means the index stopped moving.
      return PickWithKeyboard(panels, index) ? true : fail(action, "the shown panel refused to be hidden");
    }
    case ActionKind::PPD:
      return pickPPDChoice(action);
    case ActionKind::Help:
      dialog_.helpButton()->click();
      return true;
    case ActionKind::Print:
      dialog_.printButton()->click();
      return true;
    case ActionKind::Cancel:
      dialog_.cancelButton()->click();
      return true;
    case ActionKind::Key:
      return pressKey(action, scope);
    case ActionKind::Answer: {
      if (!box) return fail(action, "no alert is showing");
      const auto buttons = box->buttons();
      for (int i = 0; i < buttons.size(); ++i) {
        // Matches by index when one is given, else by the button's exact text.
        if (action.index ? *action.index == i : buttons[i]->text().toStdString() == action.text) {
          buttons[i]->click();
          return true;
        }
      }
      return fail(action, "the alert has no such button");
    }
    default:
      break;
  }
  // In the main dialog, tags are searched only in the panel area; in another window, the whole
  // window is searched.
  QWidget* area = inDialog ? dialog_.panelArea() : &scope;
  QWidget* widget = WidgetWithTag(*area, action.tag);
  if (!widget) return fail(action, "no control has tag " + std::to_string(action.tag));
  const std::string what = "tag " + std::to_string(action.tag);
  switch (action.kind) {
    case ActionKind::Click:
      if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isEnabled()) {
        button->click();
        return true;
      }
      return fail(action, what + " is not a button that can be clicked");
    case ActionKind::Pick:
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Chosen in the open list: stepping on the closed pop-up would
        // choose every item on the way, and some choices open windows.
        return PickInList(*combo, IndexOfTitle(*combo, action)) ? true : fail(action, what + " refused the item");
      }
      return fail(action, what + " is not a pop-up");
    case ActionKind::Type:
    case ActionKind::Set:
      if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isEnabled()) {
        edit->setFocus();
        if (action.kind == ActionKind::Set) {
          // Set replaces the whole text in one insert. Type appends keystroke by keystroke after
          // the existing text.
          edit->selectAll();
          edit->insert(QString::fromStdString(action.text));  // a paste, checked once
        } else {
          edit->end(false);
          QTest::keyClicks(edit, QString::fromStdString(action.text));
        }
        // Tab ends editing and moves the focus on, so the field's editing-finished handlers run.
        Finish(*edit);
        return true;
      }
      return fail(action, what + " is not a field that takes text");
    case ActionKind::Step:
      if (auto* stepper = dynamic_cast<platform::StepperWidget*>(widget)) {
        (action.up ? stepper->upArrow() : stepper->downArrow())->click();
        return true;
      }
      return fail(action, what + " is not a stepper");
    case ActionKind::Date:
      if (auto* edit = qobject_cast<QDateTimeEdit*>(widget); edit && edit->isEnabled()) {
        // Whole seconds since the epoch; duration_cast truncates any fraction.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(action.date.timePoint().time_since_epoch());
        edit->setFocus();
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(seconds.count()));
        emit edit->editingFinished();  // as when the person leaves the picker
        return true;
      }
      return fail(action, what + " is not a date picker");
    default:
      // Reached only by kinds that none of the cases above handle.
      return fail(action, "cannot act here");
  }
}

}  // namespace qrkprint
