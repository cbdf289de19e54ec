// The help window.
#include "Gui/HelpWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace platform {

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
  setObjectName("helpWindow");
  setWindowTitle(tr("Help"));
  setModal(false);
  browser_->setObjectName("helpText");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName("helpButtons");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Escape closes a dialog by itself; Ctrl+W closes it as any document
  // window.
  auto* closeKey = new QShortcut(QKeySequence::Close, this);
  connect(closeKey, &QShortcut::activated, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(buttons);
  resize(600, 480);
}

void HelpWindow::present() {
  // A window shown while a modal window runs takes input only as that
  // window's own.
  QWidget* over = QApplication::activeModalWidget();
  if (!over) over = QApplication::activeWindow();
  if (over == this) over = nullptr;
  if (over && parentWidget() != over) {
    const bool wasVisible = isVisible();
    setParent(over, Qt::Dialog);
    setVisible(wasVisible);
  }
  setWindowModality(Qt::NonModal);
  show();
  raise();
  activateWindow();
  browser_->setFocus();
}

}  // namespace platform
