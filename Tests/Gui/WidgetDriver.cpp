// Actions through real widgets.
#include "WidgetDriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "Gui/StepperWidget.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Window.h"
#include "WidgetChecks.h"

namespace qrk::test {
namespace {

// Moves a closed pop-up to the item with the arrow keys, as a person does;
// disabled items are skipped by the pop-up itself.
bool PickWithKeyboard(QComboBox& combo, int index) {
  if (!combo.isEnabled()) return false;
  while (combo.currentIndex() != index) {
    const int before = combo.currentIndex();
    QTest::keyClick(&combo, before < index ? Qt::Key_Down : Qt::Key_Up);
    if (combo.currentIndex() == before) return false;
  }
  return true;
}

int IndexOfTitle(const QComboBox& combo, const qrkprint::Action& action) {
  return action.index ? *action.index : combo.findText(QString::fromStdString(action.text));
}

// Editing ends as the person moves on with Tab: Return would press the
// dialog's default button (Print).
void Finish(QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Tab); }

}  // namespace

bool PickInList(QComboBox& combo, int index) {
  if (!combo.isEnabled() || index < 0 || index >= combo.count()) return false;
  if (combo.currentIndex() == index) return true;
  const QModelIndex item = combo.model()->index(index, combo.modelColumn());
  if (!(combo.model()->flags(item) & Qt::ItemIsEnabled)) return false;
  // What the open list does when the person chooses the item. Driving the
  // list window itself leaves the keyboard focus to chance on the offscreen
  // platform when the choice opens a modal window.
  combo.setCurrentIndex(index);
  emit combo.activated(index);
  return true;
}

QWidget* WidgetWithIdentifier(QWidget& scope, const std::string& identifier) {
  for (QWidget* widget : scope.findChildren<QWidget*>()) {
    if (widget->property("identifier").toString().toStdString() == identifier) return widget;
  }
  return nullptr;
}

QWidget* WidgetWithTag(QWidget& scope, int tag) {
  QWidget* hidden = nullptr;
  for (QWidget* widget : scope.findChildren<QWidget*>()) {
    if (widget->property("tag").toInt() != tag) continue;
    if (widget->isVisibleTo(&scope)) return widget;
    if (!hidden) hidden = widget;
  }
  return hidden;
}

WidgetDriver::WidgetDriver(qrkprint::PrintDialogWindow& dialog, platform::GuiSession& session,
                           std::vector<qrkprint::Action> actions)
    : dialog_(dialog), session_(session), actions_(std::move(actions)) {
  session_.setScriptedUser([this](QDialog& modal) { return onDialog(modal); });
}

WidgetDriver::~WidgetDriver() { session_.setScriptedUser({}); }

void WidgetDriver::run() {
  while (next_ < actions_.size()) {
    const qrkprint::Action& action = actions_[next_++];
    (void)act(action, *dialog_.panelArea());
  }
}

bool WidgetDriver::onDialog(QDialog& dialog) {
  if (next_ >= actions_.size()) return false;
  // A person looks at the window before acting in it.
  if (!dialog.isActiveWindow() && !QTest::qWaitForWindowActive(&dialog)) return false;
  // Each window is looked at once, as it first opens: its layout is
  // checked and pictured.
  const std::string name = dialog.objectName().isEmpty() ? "untitled" : dialog.objectName().toStdString();
  if (!qobject_cast<QMessageBox*>(&dialog) && looked_.insert(name).second) {
    for (const std::string& problem : LayoutProblems(dialog)) errors_.push_back(name + ": " + problem);
    SavePicture(dialog, "window-" + name);
  }
  const qrkprint::Action& action = actions_[next_++];
  return act(action, dialog);
}

bool WidgetDriver::fail(const qrkprint::Action& action, const std::string& reason) {
  errors_.push_back("line " + std::to_string(action.line) + ": " + reason);
  return false;
}

// As a person sets an option: the panel showing it is chosen, then its
// page, then the choice in its pop-up or its check box.
bool WidgetDriver::pickPPDChoice(const qrkprint::Action& action) {
  platform::PrintDialogHost* host = dialog_.host();
  const auto panel = host ? host->panelShowingPPDKey(action.text) : std::nullopt;
  if (!panel) {
    // One of the dialog's own options (the paper size): its pop-up holds
    // the choices' keywords.
    auto* own = qobject_cast<QComboBox*>(WidgetWithIdentifier(dialog_, action.text));
    const int index = own ? own->findData(QString::fromStdString(action.choice)) : -1;
    return index >= 0 && PickInList(*own, index) ? true : fail(action, "no panel or pop-up shows " + action.text);
  }
  if (!PickInList(*dialog_.panelList(), static_cast<int>(*panel))) return fail(action, "the panel list refused it");
  QWidget& area = *dialog_.panelArea();
  QWidget* control = WidgetWithIdentifier(area, action.text);
  if (!control) return fail(action, "no widget shows " + action.text);
  for (QWidget* widget : area.findChildren<QWidget*>()) {
    auto* pages = qobject_cast<QComboBox*>(widget);
    if (!pages || widget->property("identifier").toString() != platform::kPageSwitcherIdentifier) continue;
    for (int i = 0; i < pages->count() && !control->isVisibleTo(&area); ++i) (void)PickInList(*pages, i);
  }
  if (!control->isVisibleTo(&area)) return fail(action, "no page shows " + action.text);
  // The choice's keyword is the view's; the widget shows its title.
  auto* view = host->dialogWindow().contentView()->viewWithIdentifier(action.text);
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && dynamic_cast<platform::PopUpButton*>(view)) {
    auto* popUp = static_cast<platform::PopUpButton*>(view);
    for (int i = 0; i < popUp->numberOfItems(); ++i) {
      if (popUp->itemAtIndex(i)->representedObject() == action.choice) {
        return PickInList(*combo, i) ? true : fail(action, "the choice is not available");
      }
    }
    return fail(action, "no choice " + action.choice);
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    if (box->isChecked() != (action.choice == "True")) box->click();
    return box->isChecked() == (action.choice == "True") ? true : fail(action, "the check box refused the click");
  }
  return fail(action, "not a pop-up or check box");
}

bool WidgetDriver::act(const qrkprint::Action& action, QWidget& scope) {
  using qrkprint::ActionKind;
  switch (action.kind) {
    case ActionKind::Panel: {
      QComboBox& panels = *dialog_.panelList();
      const int index = panels.findText(QString::fromStdString(action.text));
      return index >= 0 && PickWithKeyboard(panels, index) ? true : fail(action, "no panel " + action.text);
    }
    case ActionKind::PPD:
      return pickPPDChoice(action);
    case ActionKind::Print:
      dialog_.printButton()->click();
      return true;
    case ActionKind::Cancel:
      dialog_.cancelButton()->click();
      return true;
    case ActionKind::Answer: {
      auto* box = qobject_cast<QMessageBox*>(&scope);
      if (!box) return fail(action, "no alert is showing");
      const auto buttons = box->buttons();
      for (int i = 0; i < buttons.size(); ++i) {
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
  QWidget* widget = WidgetWithTag(scope, action.tag);
  if (!widget) return fail(action, "no widget has tag " + std::to_string(action.tag));
  switch (action.kind) {
    case ActionKind::Click:
      if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isEnabled()) {
        button->click();
        return true;
      }
      return fail(action, "not a button that can be clicked");
    case ActionKind::Pick:
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Chosen in the open list: stepping on the closed pop-up would
        // choose every item on the way, and some choices open windows.
        return PickInList(*combo, IndexOfTitle(*combo, action)) ? true : fail(action, "the pop-up refused it");
      }
      return fail(action, "not a pop-up");
    case ActionKind::Type:
    case ActionKind::Set:
      if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isEnabled()) {
        edit->setFocus();
        if (action.kind == ActionKind::Set) {
          edit->selectAll();
          edit->insert(QString::fromStdString(action.text));  // a paste, checked once
        } else {
          edit->end(false);
          QTest::keyClicks(edit, QString::fromStdString(action.text));
        }
        Finish(*edit);
        return true;
      }
      return fail(action, "not a field that takes text");
    case ActionKind::Step:
      if (auto* stepper = dynamic_cast<platform::StepperWidget*>(widget)) {
        (action.up ? stepper->upArrow() : stepper->downArrow())->click();
        return true;
      }
      return fail(action, "not a stepper");
    case ActionKind::Date:
      if (auto* edit = qobject_cast<QDateTimeEdit*>(widget); edit && edit->isEnabled()) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(action.date.timePoint().time_since_epoch());
        edit->setFocus();
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(seconds.count()));
        emit edit->editingFinished();  // as when the person leaves the picker
        return true;
      }
      return fail(action, "not a date picker");
    default:
      return fail(action, "not acted through widgets here");
  }
}

}  // namespace qrk::test
