// Every panel of the driver's plug-ins, for each example printer, drawn
// through the desktop dialog: each page of each panel and each window its
// buttons open lays out cleanly (nothing outside its window, nothing
// overlapping, every caption wide enough for its text with the real font),
// a picture of each is kept, and a window left with Cancel changes nothing
// the job would carry.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "Host/JobOptions.h"
#include "PrintDialogWindow.h"
#include "TestSupport.h"
#include "WidgetActions.h"
#include "WidgetChecks.h"

namespace {

using qrkprint::PrintDialogWindow;

std::string OptionsNow(PrintDialogWindow& dialog) {
  std::string error;
  auto options = platform::BuildJobOptions(dialog.host()->ppd(), dialog.host()->printSettings(), {}, &error);
  return options.value_or("error: " + error);
}

std::string PictureName(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  return name;
}

QPushButton* CancelButton(QWidget& window) {
  for (auto* button : window.findChildren<QPushButton*>()) {
    if (button->isVisible() && button->text().contains("Cancel", Qt::CaseInsensitive)) return button;
  }
  return nullptr;
}

class PlugInPanelsTest : public testing::TestWithParam<const char*> {};

TEST_P(PlugInPanelsTest, EveryPanelPageAndWindowLaysOutCleanly) {
  qrk::test::PrivatePreferenceFolders preferences;
  const std::string mode = GetParam();
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = BUILT_PLUGINS;
  platform::GuiSession session;
  PrintDialogWindow dialog(line, qrkprint::FindLocations(), session,
                           {{mode, {}, std::string(EXAMPLE_PPDS) + "/" + mode + ".ppd"}}, 0);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_GT(dialog.panelList()->count(), 0) << "no plug-in offers a panel for " << mode;

  for (int panel = 0; panel < dialog.panelList()->count(); ++panel) {
    dialog.choosePanel(panel);
    const std::string panelName = dialog.panelList()->itemText(panel).toStdString();
    qrk::test::SavePicture(dialog, PictureName(mode + " dialog " + panelName));
    QWidget& area = *dialog.panelArea();
    // The pages of a panel that switches between groups of controls.
    QComboBox* pages = nullptr;
    for (auto* combo : area.findChildren<QComboBox*>()) {
      if (combo->property("identifier").toString() == "page-switcher") pages = combo;
    }
    const int pageCount = pages ? pages->count() : 1;
    for (int page = 0; page < pageCount; ++page) {
      if (pages && pages->currentIndex() != page) {
        pages->setFocus();
        while (pages->currentIndex() < page) QTest::keyClick(pages, Qt::Key_Down);
      }
      const std::string where = mode + " " + panelName + (pages ? " " + pages->currentText().toStdString() : "");
      EXPECT_EQ(qrk::test::LayoutProblems(area), std::vector<std::string>{}) << where;
      qrk::test::SavePicture(area, PictureName(where));

      // Features switched on, so that their setup buttons can be used.
      for (auto* check : area.findChildren<QCheckBox*>()) {
        if (check->isVisible() && check->isEnabled() && !check->isChecked()) check->click();
      }
      // Each window that a button or a pop-up choice opens: drawn cleanly
      // and left with Cancel; Cancel after a button changes nothing.
      bool opened = false;
      session.setScriptedUser([&](QDialog& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
          box->buttons().front()->click();
          return true;
        }
        if (opened) return false;
        opened = true;
        const std::string name = where + " " + window.objectName().toStdString();
        EXPECT_EQ(qrk::test::LayoutProblems(window), std::vector<std::string>{}) << name;
        qrk::test::SavePicture(window, PictureName(name));
        QPushButton* cancel = CancelButton(window);
        EXPECT_NE(cancel, nullptr) << name << " has no Cancel button";
        if (!cancel) return false;
        cancel->click();
        return true;
      });
      for (auto* button : area.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        const std::string before = OptionsNow(dialog);
        opened = false;
        button->click();
        if (opened) {
          EXPECT_EQ(OptionsNow(dialog), before) << where << ": Cancel changed the job";
        }
      }
      for (auto* combo : area.findChildren<QComboBox*>()) {
        if (combo == pages || !combo->isVisible() || !combo->isEnabled()) continue;
        // Every choice in turn, chosen in the open list; a disabled one
        // is passed over.
        for (int item = 0; item < combo->count(); ++item) {
          opened = false;
          (void)qrkprint::PickInList(*combo, item);
        }
      }
      session.setScriptedUser({});
    }
  }
  dialog.cancel();
}

INSTANTIATE_TEST_SUITE_P(ExamplePrinters, PlugInPanelsTest,
                         testing::Values("Default00", "Default01", "Default02", "Default03"));

}  // namespace
