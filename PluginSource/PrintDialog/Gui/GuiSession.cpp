// The toolkit's hooks, served by Qt.
#include "Gui/GuiSession.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "Help/HelpViewer.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/TextMeasure.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace platform {
namespace {

// The views are laid out for a 13-point system font; the widgets use the
// application's font at the size that stands for it.
double MeasureWithFont(std::string_view text, double fontSize) {
  QFont font = QApplication::font();
  font.setPointSizeF(fontSize * QApplication::font().pointSizeF() / kSystemFontSize);
  return QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

QMessageBox::Icon StandardIcon(AlertStyle style) {
  switch (style) {
    case AlertStyle::Critical:
      return QMessageBox::Critical;
    case AlertStyle::Informational:
      return QMessageBox::Information;
    case AlertStyle::Warning:
      break;
  }
  return QMessageBox::Warning;
}

}  // namespace

GuiSession::GuiSession() {
  SetTextMeasure(MeasureWithFont);
  Application::shared().setBeepSound([] { QApplication::beep(); });
  Application::shared().setModalHook([this](Window& window) { return onModalWindow(window); });
  SetHelpPresenter([this](const std::string& url) { return showHelp(url); });
}

GuiSession::~GuiSession() {
  SetHelpPresenter({});
  Application::shared().setModalHook({});
  Application::shared().setBeepSound({});
  SetTextMeasure({});
  delete help_.data();
}

bool GuiSession::onModalWindow(Window& window) {
  if (Alert* alert = window.alert()) return runAlert(*alert, window);
  QDialog* dialog = renderer_.dialogFor(&window);
  if (!dialog->isVisible()) {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    // The keys start at the window's first field, or where the plug-in put
    // the focus.
    const std::vector<QWidget*> order = TabOrder(*dialog);
    QWidget* first = window.firstResponder() ? renderer_.widgetFor(window.firstResponder()) : nullptr;
    if (!first && !order.empty()) first = order.front();
    if (first) first->setFocus();
  }
  // The innermost modal window takes the keys again, also after an alert
  // it ran has closed.
  // The help window opened from it keeps the keys while the person reads.
  const bool readingHelp = help_ && QApplication::activeWindow() == help_.data();
  if (!dialog->isActiveWindow() && !readingHelp) {
    dialog->raise();
    dialog->activateWindow();
  }
  if (!waitForUser(*dialog)) return false;
  renderer_.refresh();
  // Closed by its close box or Escape while the session still runs.
  return dialog->isVisible() || !Application::shared().isInModalSession(&window);
}

bool GuiSession::runAlert(Alert& alert, Window& window) {
  QMessageBox box;
  box.setObjectName("alert");
  box.setWindowTitle(alertTitle_.empty() ? QObject::tr("Print") : QString::fromStdString(alertTitle_));
  box.setText(QString::fromStdString(alert.messageText()));
  box.setInformativeText(QString::fromStdString(alert.informativeText()));
  QPixmap icon;
  if (alert.icon()) icon.loadFromData(alert.icon()->bytes().data(), static_cast<uint>(alert.icon()->bytes().size()));
  if (icon.isNull()) {
    box.setIcon(StandardIcon(alert.alertStyle()));
  } else {
    box.setIconPixmap(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  std::vector<QAbstractButton*> buttons;
  for (const std::string& title : alert.buttonTitles()) {
    buttons.push_back(box.addButton(QString::fromStdString(title), QMessageBox::ActionRole));
  }
  if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  // The focus goes back where it was (the plug-in may then move it to the
  // field the alert is about).
  QPointer<QWidget> focused = QApplication::focusWidget();
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.activateWindow();
  while (box.isVisible() && !box.clickedButton()) {
    if (!waitForUser(box)) break;
  }
  box.hide();
  if (focused) {
    focused->activateWindow();
    focused->setFocus();
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i])
      return user::ClickButton(window, kAlertFirstButtonReturn + static_cast<int>(i));
  }
  return false;  // closed without an answer: the alert's default
}

bool GuiSession::waitForUser(QDialog& dialog) {
  if (!scriptedUser_) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return true;
  }
  ScriptedUser user = scriptedUser_;  // the user may replace itself
  const bool acted = user(dialog);
  QCoreApplication::processEvents();
  return acted;
}

HelpWindow& GuiSession::help() {
  if (!help_) help_ = new HelpWindow();
  return *help_;
}

bool GuiSession::showHelp(const std::string& url) {
  HelpWindow& window = help();
  window.setWindowTitle(QObject::tr("Help"));
  window.browser()->setSource(QUrl(QString::fromStdString(url)));
  window.present();
  return !window.browser()->toPlainText().isEmpty();
}

void GuiSession::showHelpText(const QString& title, const QString& text) {
  HelpWindow& window = help();
  window.setWindowTitle(title);
  window.browser()->setPlainText(text);
  window.present();
}

}  // namespace platform
