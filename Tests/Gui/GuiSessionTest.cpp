// Modal windows become modal dialogs, alerts message boxes, help pages a
// help window, and captions are measured with the real font.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>

#include "Bundle/Bundle.h"
#include "Gui/GuiSession.h"
#include "Help/HelpViewer.h"
#include "PlatformMatchers.h"
#include "TestSupport.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextMeasure.h"
#include "Toolkit/Window.h"
#include "WidgetActions.h"

namespace {

using qrk::test::Succeeds;
using namespace platform;

// Searches every descendant push button and returns the first visible one with the title, so
// hidden buttons are ignored. Returns nullptr when there is none.
QPushButton* ButtonTitled(QWidget& scope, const QString& title) {
  for (auto* button : scope.findChildren<QPushButton*>()) {
    if (button->text() == title && button->isVisible()) return button;
  }
  return nullptr;
}

TEST(GuiSessionTest, AModalWindowIsAModalDialogUntilItsSessionEnds) {
  GuiSession session;
  Window window(Rect{0, 0, 200, 80}, "Setup");
  window.setObjectName("setupWindow");
  auto* ok = window.contentView()->addSubview(std::make_unique<Button>(Rect{100, 10, 90, 28}));
  ok->setTag(1);
  ok->setTitle("OK");
  ok->setAction([](Control*) { Application::shared().stopModalWithCode(7); });

  // QPointer becomes null if the dialog is deleted, so the later check tells a deleted dialog from
  // a hidden one.
  QPointer<QDialog> shown;
  int turns = 0;
  // The callback is given each dialog the session shows. Here it is called twice, counted by
  // turns, and gives up with false when no OK button is found.
  session.setScriptedUser([&](QDialog& dialog) {
    shown = &dialog;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), "Setup");
    EXPECT_EQ(dialog.objectName(), "setupWindow");
    // The first turn only looks; the second clicks OK.
    if (turns++ == 0) return true;
    QPushButton* button = ButtonTitled(dialog, "OK");
    if (!button) return false;
    button->click();
    return true;
  });
  // The code passed to stopModalWithCode becomes runModalForWindow's result.
  EXPECT_EQ(Application::shared().runModalForWindow(&window), 7);
  EXPECT_EQ(turns, 2);
  ASSERT_FALSE(shown.isNull());
  // Once the session ends the dialog still exists but is hidden.
  EXPECT_FALSE(shown->isVisible());

  // Closing the dialog without a button aborts the session.
  session.setScriptedUser([](QDialog& dialog) {
    dialog.reject();
    return true;
  });
  EXPECT_EQ(Application::shared().runModalForWindow(&window), kModalResponseAbort);
}

TEST(GuiSessionTest, AnAlertIsAMessageBoxWithItsTextsIconAndButtons) {
  qrk::test::TemporaryFolder folder;
  // A 16 × 16 red PNG is saved in a temporary folder, so the alert's icon loads from a real file.
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  picture.save(QString::fromStdString((folder.path() / "AlertIcon.png").string()));

  GuiSession session;
  Alert alert;
  alert.setMessageText("Passcode too short");
  alert.setInformativeText("Type at least 4 digits.");
  alert.setIcon(Image::initWithContentsOfFile(folder.path() / "AlertIcon.png"));
  alert.addButtonWithTitle("OK");
  alert.addButtonWithTitle("Cancel");
  QStringList titles;
  session.setScriptedUser([&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) return false;
    EXPECT_EQ(box->text(), "Passcode too short");
    EXPECT_EQ(box->informativeText(), "Type at least 4 digits.");
    EXPECT_FALSE(box->iconPixmap().isNull());
    for (auto* button : box->buttons()) titles << button->text();
    // Cancel, the second button added, returns kAlertFirstButtonReturn + 1, since buttons are
    // counted from the first added.
    ButtonTitled(*box, "Cancel")->click();
    return true;
  });
  EXPECT_EQ(alert.runModal(), kAlertFirstButtonReturn + 1);
  EXPECT_EQ(titles, QStringList({"OK", "Cancel"}));
}

TEST(GuiSessionTest, CaptionsAreMeasuredWithTheRealFontWhileTheSessionLives) {
  // The headless width is taken before any session. Inside one the real font gives a different,
  // non-zero width, and after the session ends widths return to the headless value.
  const double headless = TextWidth("Staple position");
  {
    GuiSession session;
    const double real = TextWidth("Staple position");
    EXPECT_GT(real, 0);
    EXPECT_NE(real, headless);
    EXPECT_GT(TextWidth("Staple position, left"), real);
    // NSBeep is counted by the application, and each call adds one.
    const int beeps = Application::shared().beepCount();
    NSBeep();
    EXPECT_EQ(Application::shared().beepCount(), beeps + 1);
  }
  EXPECT_EQ(TextWidth("Staple position"), headless);
}

TEST(GuiSessionTest, HelpPagesOpenInTheHelpWindow) {
  // The help book is registered before the session; ASSERT stops the test if registration fails.
  ASSERT_THAT(AHRegisterHelpBook(std::filesystem::path(PLATFORM_FIXTURES) / "Sample.plugin"), Succeeds());

  GuiSession session;
  EXPECT_THAT(AHGotoPage("Sample Help", "JBA_Default01.htm", "setup"), Succeeds());
  ASSERT_NE(session.helpWindow(), nullptr);
  EXPECT_TRUE(session.helpWindow()->isVisible());
  EXPECT_TRUE(session.helpWindow()->browser()->toPlainText().contains("Setup"));
  // The last recorded visit is marked opened.
  EXPECT_TRUE(HelpVisits().back().opened);
}

}  // namespace
