// Widgets for views, and the two-way link between them.
#include "Gui/ViewRenderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "Gui/FormatterValidator.h"
#include "Gui/StepperWidget.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/ImageView.h"
#include "Toolkit/Lifetime.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace platform {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QColor ToQColor(Color color) { return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha); }

// Both roles are set because a line edit draws its text with Text and a label with WindowText.
void SetTextColor(QWidget* widget, Color color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, ToQColor(color));
  palette.setColor(QPalette::WindowText, ToQColor(color));
  widget->setPalette(palette);
}

QDateTime ToQDateTime(const Date& date) {
  // duration_cast truncates to whole seconds, so any fraction of a second is lost in both
  // directions of the conversion.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.timePoint().time_since_epoch()).count();
  return QDateTime::fromSecsSinceEpoch(seconds);
}

// A picker shows only the parts of the moment the user may pick, in the
// desktop's short form.
QString DisplayFormat(DatePicker::Elements elements) {
  const QLocale locale;
  switch (elements) {
    case DatePicker::Elements::TimeOnly:
      return locale.timeFormat(QLocale::ShortFormat);
    case DatePicker::Elements::DateOnly:
      return locale.dateFormat(QLocale::ShortFormat);
    case DatePicker::Elements::DateAndTime:
      break;
  }
  return locale.dateTimeFormat(QLocale::ShortFormat);
}

Date ToDate(const QDateTime& moment) {
  return Date(Date::Clock::time_point(std::chrono::seconds(moment.toSecsSinceEpoch())));
}

// A plug-in's window: Escape and the close box press its Cancel button, so
// that the plug-in takes its values back as it does for the button. A
// window without one ends its session unanswered.
class WindowDialog : public QDialog {
 public:
  // With no parent, each plug-in window is a top-level dialog.
  WindowDialog() : QDialog(nullptr) {}

  void reject() override {
    // Clicks the first button found that is visible, enabled and whose name or title gives
    // ButtonRole::Reject. Without one, the plain QDialog reject closes the dialog.
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isVisibleTo(this) && button->isEnabled() &&
          RoleOfButton(button->objectName().toStdString(), button->text().toStdString()) == ButtonRole::Reject) {
        button->click();
        return;
      }
    }
    QDialog::reject();
  }
};

// The match is case-sensitive and every occurrence is tried. Example: "dialogOK" ends with "OK"
// and matches; in "OKish" the letter after "OK" is lowercase, so that occurrence does not match.
bool HasWord(const std::string& name, const std::string& word) {
  for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    // A word of a camel-case outlet name: what follows starts another one.
    if (end == name.size() || std::isupper(static_cast<unsigned char>(name[end]))) return true;
  }
  return false;
}

}  // namespace

ButtonRole RoleOfButton(const std::string& objectName, const std::string& title) {
  // "OK" is tested first, so a name holding both words counts as Accept. Titles must match as a
  // whole.
  if (HasWord(objectName, "OK") || HasWord(objectName, "Ok") || title == "OK") return ButtonRole::Accept;
  if (HasWord(objectName, "Cancel") || title == "Cancel") return ButtonRole::Reject;
  return ButtonRole::Other;
}

// Builds reading order: rows from top to bottom, and each row from left to right.
std::vector<QWidget*> TabOrder(QWidget& container) {
  struct Placed {
    QWidget* widget;
    QRect frame;
  };
  std::vector<Placed> placed;
  for (QWidget* widget : container.findChildren<QWidget*>()) {
    // The widgets drawing views; their inner parts (a stepper's arrows, a
    // pop-up's list) follow their owner.
    if (!widget->property("tag").isValid() || !(widget->focusPolicy() & Qt::TabFocus) ||
        !widget->isVisibleTo(&container)) {
      continue;
    }
    // Frames are mapped into the container's coordinates, so widgets inside different group boxes
    // are compared on the same scale.
    placed.push_back({widget, QRect(widget->mapTo(&container, QPoint(0, 0)), widget->size())});
  }
  // stable_sort keeps findChildren's order among widgets whose middles are level.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.frame.center().y() < b.frame.center().y(); });
  // A row: widgets whose middles lie within the first one's height.
  std::vector<QWidget*> order;
  for (std::size_t start = 0; start < placed.size();) {
    std::size_t end = start + 1;
    const QRect& first = placed[start].frame;
    while (end < placed.size() && placed[end].frame.center().y() <= first.bottom()) ++end;
    std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                     placed.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Placed& a, const Placed& b) { return a.frame.x() < b.frame.x(); });
    for (std::size_t i = start; i < end; ++i) order.push_back(placed[i].widget);
    start = end;
  }
  return order;
}

ViewRenderer::ViewRenderer() {
  SetLifetimeObserver(
      {[this](const View* view) { forgetView(view); }, [this](const Window* window) { forgetWindow(window); }});
  // The person moving the focus moves the window's first responder, so
  // that a plug-in putting it back on a field afterwards is seen as a move.
  focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
    for (auto& [view, drawn] : drawn_) {
      if (drawn.widget != now) continue;
      // The map's keys are const, but the view itself is the plug-in's live object.
      auto* shown = const_cast<View*>(view);
      Window* window = shown->window();
      if (!window) return;
      // A view that takes no first responder (a button) leaves the window
      // itself as first responder, as a click on it does.
      if (!window->makeFirstResponder(shown)) (void)window->makeFirstResponder(nullptr);
      // Recording the responder here means followFocus sees no change and does not move the focus
      // back.
      focus_[window] = window->firstResponder();
      return;
    }
  });
}

ViewRenderer::~ViewRenderer() {
  // Disconnecting first keeps focus changes during teardown from reaching drawn_ or focus_.
  QObject::disconnect(focusWatch_);
  SetLifetimeObserver({});
  for (auto& [view, drawn] : drawn_) drop(drawn);
  // Dialogs are deleted at once, while drawn widgets go through drop's deleteLater.
  for (auto& [window, dialog] : dialogs_) delete dialog.data();
}

void ViewRenderer::show(View* root, QWidget* container) {
  // Keeps one root per container: an earlier root for the same container is removed, as are roots
  // whose container no longer exists. A null root only clears the container.
  std::erase_if(roots_, [container](const Root& r) { return r.container == container || !r.container; });
  if (root) roots_.push_back({root, nullptr, container});
  refresh();
}

QDialog* ViewRenderer::dialogFor(Window* window) {
  // Each window gets one dialog, made on first request with the window's name and fixed to its
  // frame size. The dialog becomes a root keyed by the window, so the window's content view is
  // drawn into it.
  QPointer<QDialog>& dialog = dialogs_[window];
  if (!dialog) {
    dialog = new WindowDialog();
    dialog->setObjectName(Text(window->objectName()));
    dialog->setFixedSize(qRound(window->frame().width), qRound(window->frame().height));
    roots_.push_back({nullptr, window, dialog.data()});
  }
  // Refreshing on every call makes the dialog show the window's current views before it is shown
  // or waited on.
  refresh();
  return dialog;
}

QWidget* ViewRenderer::widgetFor(const View* view) const {
  auto found = drawn_.find(view);
  // Returns null for a view that was never drawn or has been dropped.
  return found == drawn_.end() ? nullptr : found->second.widget.data();
}

Window* ViewRenderer::windowFor(const QDialog* dialog) const {
  for (const auto& [window, drawn] : dialogs_) {
    if (drawn == dialog) return const_cast<Window*>(window);
  }
  return nullptr;
}

void ViewRenderer::refresh() {
  // A nested call, such as one from a signal raised while syncing, returns at once; the outer pass
  // finishes the work.
  if (refreshing_) return;
  refreshing_ = true;
  // Each pass stamps every view it reaches with the new generation; views left with an older one
  // are dropped at the end.
  ++generation_;
  for (const Root& root : roots_) {
    if (!root.container) continue;
    View* view = root.window ? root.window->contentView() : root.view;
    // A root view's widget sits at the container's origin, so the height passed here is not used
    // to place it.
    if (view) sync(view, root.container, root.container->height(), true);
  }
  for (const Root& root : roots_) {
    if (!root.container) continue;
    // Focus is moved only after every tree is synced, so the responder's widget already exists.
    if (Window* window = root.window ? root.window : (root.view ? root.view->window() : nullptr)) followFocus(window);
  }
  for (auto& [window, dialog] : dialogs_) {
    if (!dialog) continue;
    if (madeWidgets_) {
      // The tab chain is rebuilt only when this pass made new widgets.
      const std::vector<QWidget*> order = TabOrder(*dialog);
      for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    }
    dialog->setWindowTitle(Text(window->title()));
    // A window shows while a modal session runs on it; the session's end
    // closes it, as the window's own Cancel or OK does.
    if (dialog->isVisible() && !Application::shared().isInModalSession(window)) dialog->hide();
  }
  // Widgets of views that left the shown trees go.
  for (auto it = drawn_.begin(); it != drawn_.end();) {
    // Example: a view removed from its superview is not reached by sync, keeps the previous
    // generation and loses its widget here.
    if (it->second.generation != generation_) {
      drop(it->second);
      it = drawn_.erase(it);
    } else {
      ++it;
    }
  }
  madeWidgets_ = false;
  refreshing_ = false;
}

void ViewRenderer::followFocus(Window* window) {
  // Acts only when the first responder differs from the last one seen for this window. A window
  // seen for the first time counts as a change, so its responder gets the focus.
  const View* responder = window->firstResponder();
  auto [last, added] = focus_.try_emplace(window, responder);
  if (!added && last->second == responder) return;
  last->second = responder;
  // A hidden widget cannot take the focus, but the responder is still recorded, so it is not tried
  // again until it changes.
  if (QWidget* widget = responder ? widgetFor(responder) : nullptr; widget && widget->isVisible()) {
    widget->setFocus(Qt::OtherFocusReason);
    // Its text selected, as a field the keyboard enters; again once the
    // window is active, which may take the selection away on the way.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->selectAll();
      // The zero-delay timer runs after the event loop has handled the activation; with the edit
      // as context, the call is dropped if the edit is deleted first.
      QTimer::singleShot(0, edit, [edit] {
        if (edit->hasFocus()) edit->selectAll();
      });
    }
  }
}

void ViewRenderer::sync(View* view, QWidget* parent, double parentHeight, bool isRoot) {
  // The kind follows the view's dynamic type, tested in this order; any unmatched view gets a
  // plain container widget.
  Kind kind = Kind::Plain;
  if (auto* button = dynamic_cast<Button*>(view)) {
    kind = button->buttonType() == ButtonType::Switch  ? Kind::CheckBox
           : button->buttonType() == ButtonType::Radio ? Kind::RadioButton
                                                       : Kind::PushButton;
  } else if (dynamic_cast<PopUpButton*>(view)) {
    kind = Kind::PopUp;
  } else if (auto* field = dynamic_cast<TextField*>(view)) {
    // A non-editable text field is drawn as a wrapping label.
    kind = field->isEditable() ? Kind::Field : Kind::Label;
  } else if (dynamic_cast<Stepper*>(view)) {
    kind = Kind::Stepper;
  } else if (dynamic_cast<DatePicker*>(view)) {
    kind = Kind::Date;
  } else if (dynamic_cast<ImageView*>(view)) {
    kind = Kind::Image;
  } else if (dynamic_cast<Box*>(view)) {
    kind = Kind::Box;
  }

  Drawn& drawn = drawn_[view];
  // A changed kind, such as a label's field made editable, replaces the widget: the old one is
  // dropped and a fresh one made.
  if (!drawn.widget || drawn.kind != kind) {
    drop(drawn);
    drawn = Drawn{make(view, kind, parent), kind, 0, {}};
  }
  drawn.generation = generation_;
  QWidget* widget = drawn.widget;
  // A view moved to another superview keeps its widget, which is reparented.
  if (widget->parentWidget() != parent) widget->setParent(parent);

  const Rect frame = view->frame();
  // View frames count y from the parent's bottom, Qt from its top. Example: a parent of height 300
  // and a frame at y 20 with height 40 give a Qt y of 240. A root sits at the container's origin
  // whatever its frame.
  const double y = isRoot ? 0 : parentHeight - frame.y - frame.height;
  widget->setGeometry(isRoot ? 0 : qRound(frame.x), qRound(y), qRound(frame.width), qRound(frame.height));
  widget->setVisible(!view->isHidden());
  // Only controls carry an enabled state; other widgets keep theirs.
  if (auto* control = dynamic_cast<Control*>(view)) widget->setEnabled(control->isEnabled());
  update(view, drawn);
  // Children are placed against this view's height, depth first.
  for (const auto& child : view->subviews()) sync(child.get(), widget, frame.height, false);
}

QWidget* ViewRenderer::make(View* view, Kind kind, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (kind) {
    case Kind::Plain:
      widget = new QWidget(parent);
      break;
    case Kind::Box:
      widget = new QGroupBox(parent);
      break;
    case Kind::PushButton:
      widget = new QPushButton(parent);
      break;
    case Kind::CheckBox:
      widget = new QCheckBox(parent);
      break;
    case Kind::RadioButton: {
      auto* radio = new QRadioButton(parent);
      // The plug-ins decide which radio button of a group is on.
      radio->setAutoExclusive(false);
      widget = radio;
      break;
    }
    case Kind::PopUp:
      widget = new QComboBox(parent);
      break;
    case Kind::Field: {
      auto* edit = new QLineEdit(parent);
      // The validator is parented to the edit, so it is deleted along with it.
      edit->setValidator(new FormatterValidator(static_cast<TextField*>(view), edit));
      widget = edit;
      break;
    }
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      widget = label;
      break;
    }
    case Kind::Stepper:
      widget = new StepperWidget(parent);
      break;
    case Kind::Date: {
      auto* edit = new QDateTimeEdit(parent);
      edit->setDisplayFormat(DisplayFormat(static_cast<DatePicker*>(view)->elements()));
      widget = edit;
      break;
    }
    case Kind::Image: {
      auto* label = new QLabel(parent);
      label->setAlignment(Qt::AlignCenter);
      widget = label;
      break;
    }
  }
  // Tells refresh to rebuild the tab chain.
  madeWidgets_ = true;
  widget->setObjectName(Text(view->objectName()));
  // TabOrder takes only widgets that have this property.
  widget->setProperty("tag", view->tag());
  if (!view->identifier().empty()) widget->setProperty("identifier", Text(view->identifier()));
  connectUser(view, kind, widget);
  widget->show();
  return widget;
}

View* ViewRenderer::liveView(const View* key, const QWidget* widget) const {
  // A handler's view counts as live only while drawn_ still maps it to this same widget. A
  // forgotten view, or one redrawn with a new widget, yields null.
  auto found = drawn_.find(key);
  if (found == drawn_.end() || found->second.widget != widget) return nullptr;
  return const_cast<View*>(key);
}

void ViewRenderer::connectUser(View* view, Kind kind, QWidget* widget) {
  // Each handler finds the view again: the view may have gone since.
  switch (kind) {
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
      // The widget is the connection's context, so the connection ends when the widget is deleted.
      QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget, [this, view, widget] {
        if (auto* button = static_cast<Button*>(liveView(view, widget))) (void)button->performClick();
        // userActed runs whether or not the view was still there.
        userActed();
      });
      break;
    case Kind::PopUp:
      QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, widget, [this, view, widget](int index) {
        if (auto* popUp = static_cast<PopUpButton*>(liveView(view, widget))) (void)popUp->performSelectItem(index);
        userActed();
      });
      break;
    case Kind::Field: {
      auto* edit = static_cast<QLineEdit*>(widget);
      QObject::connect(edit, &QLineEdit::editingFinished, widget, [this, view, edit] {
        auto* field = static_cast<TextField*>(liveView(view, edit));
        // editingFinished fires on Return and on focus loss, so text the user did not change is
        // not sent.
        if (!field || !edit->isModified()) return;
        edit->setModified(false);
        (void)field->performReplace(edit->text().toStdString());
        // The field may have refused the text and kept its own.
        drawn_[view].pushedText.clear();
        userActed();
      });
      break;
    }
    case Kind::Stepper: {
      auto* stepper = static_cast<StepperWidget*>(widget);
      for (auto [arrow, direction] :
           {std::pair{stepper->upArrow(), StepperArrow::Up}, std::pair{stepper->downArrow(), StepperArrow::Down}}) {
        QObject::connect(arrow, &QToolButton::clicked, widget, [this, view, widget, direction] {
          if (auto* target = static_cast<Stepper*>(liveView(view, widget))) (void)target->performClick(direction);
          userActed();
        });
      }
      break;
    }
    case Kind::Date: {
      auto* edit = static_cast<QDateTimeEdit*>(widget);
      QObject::connect(edit, &QDateTimeEdit::editingFinished, widget, [this, view, edit] {
        auto* picker = static_cast<DatePicker*>(liveView(view, edit));
        // Leaving the picker without a new moment, compared at second resolution, sends nothing.
        if (!picker || ToDate(edit->dateTime()) == picker->dateValue()) return;
        (void)picker->performPick(ToDate(edit->dateTime()));
        userActed();
      });
      break;
    }
    default:
      break;
  }
}

void ViewRenderer::update(View* view, Drawn& drawn) {
  QWidget* widget = drawn.widget;
  // The widget's signals are blocked while values are pushed into it, so no change made here
  // reaches a handler as the user's action.
  const QSignalBlocker quiet(widget);
  switch (drawn.kind) {
    case Kind::Plain:
      break;
    case Kind::Box:
      static_cast<QGroupBox*>(widget)->setTitle(Text(static_cast<Box*>(view)->title()));
      break;
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton: {
      auto* button = static_cast<Button*>(view);
      auto* qbutton = static_cast<QAbstractButton*>(widget);
      qbutton->setText(Text(button->title()));
      // Any nonzero state shows as checked.
      if (drawn.kind != Kind::PushButton) qbutton->setChecked(button->state() != 0);
      // A window's OK button takes Return wherever the focus is (but on
      // another button): not Help, which would open on every Return.
      if (drawn.kind == Kind::PushButton && RoleOfButton(view->objectName(), button->title()) == ButtonRole::Accept) {
        static_cast<QPushButton*>(widget)->setDefault(true);
      }
      break;
    }
    case Kind::PopUp: {
      auto* popUp = static_cast<PopUpButton*>(view);
      auto* combo = static_cast<QComboBox*>(widget);
      const int count = popUp->numberOfItems();
      // Items are updated in place, and a title is set only when it differs; extra items are
      // removed from the end below.
      for (int i = 0; i < count; ++i) {
        const QString title = Text(popUp->itemAtIndex(i)->title());
        if (i < combo->count()) {
          if (combo->itemText(i) != title) combo->setItemText(i, title);
        } else {
          combo->addItem(title);
        }
      }
      while (combo->count() > count) combo->removeItem(combo->count() - 1);
      // Disabling single items works only through a QStandardItemModel.
      if (auto* model = qobject_cast<QStandardItemModel*>(combo->model())) {
        for (int i = 0; i < count; ++i) model->item(i)->setEnabled(popUp->itemAtIndex(i)->isEnabled());
      }
      // An index of -1 leaves no item selected.
      combo->setCurrentIndex(popUp->indexOfSelectedItem());
      break;
    }
    case Kind::Field: {
      auto* field = static_cast<TextField*>(view);
      auto* edit = static_cast<QLineEdit*>(widget);
      // Set only on a change: setting it drops the selection.
      const QLineEdit::EchoMode echo = field->isSecure() ? QLineEdit::Password : QLineEdit::Normal;
      if (edit->echoMode() != echo) edit->setEchoMode(echo);
      // Text the user is typing stays until the view itself changes.
      const std::string& text = field->stringValue();
      // Example: the user has typed "7.9" while the field still holds "7.96", the text last
      // pushed, so the typing stays. Once the field's value changes, it replaces the typing.
      if (!edit->isModified() || text != drawn.pushedText) {
        // The same text is not set again: that would drop the selection.
        if (edit->text() != Text(text)) edit->setText(Text(text));
        edit->setModified(false);
        drawn.pushedText = text;
      }
      SetTextColor(edit, field->textColor());
      break;
    }
    case Kind::Label: {
      auto* field = static_cast<TextField*>(view);
      static_cast<QLabel*>(widget)->setText(Text(field->displayString()));
      SetTextColor(widget, field->textColor());
      break;
    }
    case Kind::Stepper:
      break;
    case Kind::Date: {
      auto* edit = static_cast<QDateTimeEdit*>(widget);
      const QDateTime moment = ToQDateTime(static_cast<DatePicker*>(view)->dateValue());
      // A focused picker is not updated, so a moment being typed is not overwritten.
      if (!edit->hasFocus() && edit->dateTime() != moment) edit->setDateTime(moment);
      break;
    }
    case Kind::Image: {
      auto* label = static_cast<QLabel*>(widget);
      const auto& image = static_cast<ImageView*>(view)->image();
      // Images are told apart by path: the pixmap is reloaded only when the path changes, and it
      // is scaled to the label's size at that time.
      const QString key = image ? Text(image->path().string()) : QString();
      if (label->property("imagePath").toString() != key) {
        QPixmap pixmap;
        if (image) pixmap.loadFromData(image->bytes().data(), static_cast<uint>(image->bytes().size()));
        // Bytes that do not decode leave the label empty.
        label->setPixmap(pixmap.isNull() ? QPixmap()
                                         : pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        label->setProperty("imagePath", key);
      }
      break;
    }
  }
}

void ViewRenderer::drop(Drawn& drawn) {
  // A second drop of the same entry does nothing, since its widget is already null.
  if (!drawn.widget) return;
  // The widget may be sending the signal that led here: it goes later.
  drawn.widget->hide();
  drawn.widget->deleteLater();
  drawn.widget = nullptr;
}

void ViewRenderer::forgetView(const View* view) {
  auto found = drawn_.find(view);
  if (found == drawn_.end()) return;
  // Runs through the lifetime observer when a view goes; its roots go with it, so refresh never
  // reaches it again.
  drop(found->second);
  drawn_.erase(found);
  std::erase_if(roots_, [view](const Root& root) { return root.view == view; });
}

void ViewRenderer::forgetWindow(const Window* window) {
  // The focus record is removed even for a window that never had a dialog.
  focus_.erase(window);
  auto found = dialogs_.find(window);
  if (found == dialogs_.end()) return;
  // The QPointer is null if the dialog is already gone.
  if (found->second) {
    found->second->hide();
    found->second->deleteLater();
  }
  dialogs_.erase(found);
  std::erase_if(roots_, [window](const Root& root) { return root.window == window; });
}

void ViewRenderer::userActed() {
  refresh();
  // The callback runs after the refresh, so it sees the updated widgets.
  if (afterUserAction_) afterUserAction_();
}

}  // namespace platform
