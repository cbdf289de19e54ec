// The dialog's own page of printer options: the standard options (two-sided,
// orientation, pages, pages per sheet and layout, collate, reverse order)
// and every PPD option no panel claims, by PPD group, in rows of caption and
// control. A choice that another forbids shows a warning sign whose tooltip
// names the forbidding choice.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Host/PrintDialogHost.h"

namespace qrkprint {

class PrinterOptionsPage : public QWidget {
 public:
  using OptionList = std::vector<std::pair<std::string, std::string>>;

  // Shows the host's printer; the standard options start from options.
  PrinterOptionsPage(platform::PrintDialogHost& host, const OptionList& options, QWidget* parent);

  // The options given, with the page's standard choices in place of theirs.
  OptionList options() const { return options_; }
  // The options in conflict, as "Option: Choice"; empty when none.
  std::vector<std::string> conflicts() const { return conflicts_; }
  // Called after every change, and after a PPD choice made elsewhere
  // (refresh()).
  void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // Brings the PPD rows in step with the marked choices and the conflicts.
  void refresh();

 private:
  struct PPDRow {
    std::string keyword;
    QComboBox* choices;
    QLabel* warning;
  };
  void setStandard(const std::string& name, const std::string& value);
  void choose(const PPDRow& row, int index);

  platform::PrintDialogHost& host_;
  OptionList options_;
  std::vector<PPDRow> rows_;
  std::vector<std::string> conflicts_;
  std::function<void()> changed_;
};

}  // namespace qrkprint
