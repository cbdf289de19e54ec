// The print dialog window of qrk-print --gui: the printer (a CUPS
// destination or a PPD file), copies, the paper size, the panels of the loaded plug-ins
// chosen from a pop-up as in a print dialog, and Summary, Help, Cancel and
// Print. The panels are the plug-ins' own views, drawn by the renderer;
// printing takes the same way as the scripted command.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Gui/GuiSession.h"
#include "Host/PrintDialogHost.h"
#include "Locations.h"
#include "PrinterOptionsPage.h"

namespace qrkprint {

class PrintDialogWindow : public QDialog {
 public:
  // A printer of the list: a queue, or a PPD file without one.
  struct Printer {
    std::string label;
    std::string queue;
    std::filesystem::path ppdFile;
  };

  // Opens the printer at index chosen of the list.
  PrintDialogWindow(CommandLine line, Locations where, platform::GuiSession& session, std::vector<Printer> printers,
                    int chosen);
  ~PrintDialogWindow() override;

  // The command's exit status once the dialog has ended.
  int exitStatus() const { return status_; }

  // The dialog's parts, for whoever drives it without a person.
  platform::PrintDialogHost* host() const { return host_.get(); }
  QComboBox* printerList() const { return printers_; }
  QComboBox* panelList() const { return panels_; }
  QSpinBox* copies() const { return copies_; }
  QComboBox* paperSizeList() const { return paperSizes_; }
  QWidget* panelArea() const { return panelArea_; }
  // The dialog's own page of printer options, the last entry of the panel
  // pop-up; null without a printer.
  PrinterOptionsPage* printerOptions() const { return optionsPage_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* helpButton() const { return help_; }
  QPushButton* summaryButton() const { return summary_; }
  // The line at the bottom: why the last Print did not print, or a conflict.
  QString statusText() const;

  // While Print runs (the panels asked, the job sent): windows that open
  // then belong to printing.
  bool printing() const { return printing_; }
  // How many times Print was pressed.
  int printAttempts() const { return printAttempts_; }
  // Asked once the panels agreed to print, before the job goes: false
  // keeps the job back (a script whose action failed) and ends the dialog
  // with status 2.
  void setPrintGate(std::function<bool()> gate) { printGate_ = std::move(gate); }
  // No person at the screen: problems go to standard error, not to a
  // message box that would wait for an answer.
  void setUnattended(bool unattended) { unattended_ = unattended; }
  // Ends the dialog with the status, printing nothing.
  void abandon(int status);

  // The person's choices.
  void choosePrinter(int index);
  void choosePanel(int index);
  void choosePaperSize(int index);
  void showSummary();
  void showHelp();
  void print();
  void cancel();

 protected:
  void reject() override { cancel(); }

 private:
  void closeHost();
  // Keyboard order: top to bottom, left to right, from the printer through
  // the shown panel's controls to the buttons.
  void orderTabs();
  // The line at the bottom names every conflict while one stands.
  void showConflicts();
  // Tooltips on the shown panel's PPD pop-ups: what forbids a greyed
  // choice, and the chosen one's conflict, which joins the list.
  void explainPanelChoices(std::vector<std::string>& conflicts);
  // The warning sign beside a panel's pop-up whose chosen item is in
  // conflict, with the reason as its tooltip; hidden once there is none.
  void showConflictSign(QComboBox& combo, const QString& keyword, const QString& reason, const QIcon& warning);
  // The printer's paper sizes, the marked one chosen.
  void listPaperSizes();
  void showProblem(const QString& title, const std::string& text);
  // Tells the notices the panels posted while they were made.
  void showNotices();

  CommandLine line_;
  Locations where_;
  platform::GuiSession& session_;
  std::vector<Printer> printerEntries_;
  std::unique_ptr<platform::PrintDialogHost> host_;
  platform::PrintDialogHost::Outcome outcome_;
  int status_ = 0;
  bool printing_ = false;
  int printAttempts_ = 0;
  std::function<bool()> printGate_;

  QComboBox* printers_;
  QSpinBox* copies_;
  QComboBox* paperSizes_;
  QComboBox* panels_;
  QScrollArea* panelScroll_;
  QWidget* panelArea_;
  QScrollArea* optionsScroll_ = nullptr;
  PrinterOptionsPage* optionsPage_ = nullptr;
  QLabel* statusLine_;
  QPushButton* summary_;
  QPushButton* help_;
  QPushButton* cancel_;
  QPushButton* print_;
  bool unattended_;
};

// The printers a person can choose: the PPD file given (first), then the
// CUPS destinations; *chosen is the one -d names, else the PPD file, else
// the default destination.
std::vector<PrintDialogWindow::Printer> ListPrinters(const CommandLine& line, int* chosen);

}  // namespace qrkprint
