// The print dialog window.
#include "PrintDialogWindow.h"

#include <cups/cups.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <iostream>
#include <optional>

#include "ActionRunner.h"
#include "ExitStatus.h"
#include "Host/QueuePPD.h"
#include "JobSubmission.h"
#include "PrinterOptions.h"
#include "Summary.h"
#include "Toolkit/Application.h"
#include "Toolkit/PopUpButton.h"

namespace qrkprint {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

constexpr char kDialogHelp[] =
    "Choose the printer and the number of copies, then look through the panels in the pop-up below them: each "
    "panel holds the settings of one part of the driver (finishing, accounting, print type). Summary lists what "
    "every panel will send with the job. Print sends the document; Cancel closes the dialog without printing.";

}  // namespace

PrintDialogWindow::PrintDialogWindow(CommandLine line, Locations where, platform::GuiSession& session,
                                     std::vector<Printer> printers, int chosen)
    : line_(std::move(line)),
      where_(std::move(where)),
      session_(session),
      printerEntries_(std::move(printers)),
      printers_(new QComboBox(this)),
      copies_(new QSpinBox(this)),
      paperSizes_(new QComboBox(this)),
      panels_(new QComboBox(this)),
      panelScroll_(new QScrollArea(this)),
      panelArea_(new QWidget(this)),
      statusLine_(new QLabel(this)),
      summary_(new QPushButton(tr("&Summary"), this)),
      help_(new QPushButton(tr("&Help"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)),
      print_(new QPushButton(tr("&Print"), this)),
      unattended_(line_.actions.has_value()) {
  setObjectName("printDialog");
  setWindowTitle(tr("Print"));
  printers_->setObjectName("printerList");
  copies_->setObjectName("copies");
  paperSizes_->setObjectName("paperSizeList");
  paperSizes_->setProperty("identifier", "PageSize");  // the option it sets, as on the panels' controls
  panels_->setObjectName("panelList");
  panelArea_->setObjectName("panelArea");
  statusLine_->setObjectName("statusLine");
  summary_->setObjectName("summaryButton");
  help_->setObjectName("helpButton");
  cancel_->setObjectName("cancelButton");
  print_->setObjectName("printButton");
  // Return prints wherever the focus is, as in any print dialog; the other
  // buttons take Return only while they have the focus themselves.
  print_->setDefault(true);
  for (QPushButton* button : {summary_, help_, cancel_}) button->setAutoDefault(false);

  for (const Printer& printer : printerEntries_) printers_->addItem(Text(printer.label));
  copies_->setRange(1, 9999);
  copies_->setValue(line_.copies);

  auto* form = new QFormLayout();
  // The captions name the access keys of their fields (Alt+R, Alt+C,
  // Alt+Z); the buttons theirs (Alt+H, Alt+S, Alt+P).
  form->addRow(tr("P&rinter:"), printers_);
  form->addRow(tr("&Copies:"), copies_);
  form->addRow(tr("Paper si&ze:"), paperSizes_);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(help_);
  buttons->addWidget(summary_);
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(print_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(panels_, 0, Qt::AlignHCenter);
  // The panels keep the layout of their interface files; a dialog made
  // smaller than a panel scrolls it.
  panelScroll_->setObjectName("panelScroll");
  panelScroll_->setFocusPolicy(Qt::NoFocus);
  panelScroll_->setWidgetResizable(false);
  panelScroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelScroll_->setFrameShape(QFrame::NoFrame);
  panelScroll_->setWidget(panelArea_);
  layout->addWidget(panelScroll_, 1);
  statusLine_->setWordWrap(true);
  layout->addWidget(statusLine_);
  layout->addLayout(buttons);
  // The panel pop-up is as wide as its longest panel name, for any printer.
  panels_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setSizeGripEnabled(true);

  connect(printers_, &QComboBox::activated, this, [this](int index) { choosePrinter(index); });
  connect(panels_, &QComboBox::activated, this, [this](int index) { choosePanel(index); });
  connect(paperSizes_, &QComboBox::activated, this, [this](int index) { choosePaperSize(index); });
  connect(summary_, &QPushButton::clicked, this, [this] { showSummary(); });
  connect(help_, &QPushButton::clicked, this, [this] { showHelp(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
  connect(print_, &QPushButton::clicked, this, [this] { print(); });

  // Views the panels add or replace take their place in the keyboard order.
  session_.renderer().setAfterUserAction([this] {
    orderTabs();
    showConflicts();
  });
  printers_->setCurrentIndex(chosen);
  choosePrinter(chosen);
  printers_->setFocus();
}

PrintDialogWindow::~PrintDialogWindow() {
  session_.renderer().setAfterUserAction({});
  closeHost();
}

QString PrintDialogWindow::statusText() const { return statusLine_->text(); }

void PrintDialogWindow::orderTabs() {
  std::vector<QWidget*> order = {printers_, copies_, paperSizes_, panels_};
  if (optionsScroll_ && optionsScroll_->isVisibleTo(this)) {
    // The page's rows, made top to bottom.
    for (QWidget* widget : optionsPage_->findChildren<QWidget*>()) {
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(optionsPage_)) order.push_back(widget);
    }
  } else {
    for (QWidget* widget : platform::TabOrder(*panelArea_)) order.push_back(widget);
  }
  for (QWidget* widget : {static_cast<QWidget*>(help_), static_cast<QWidget*>(summary_), static_cast<QWidget*>(cancel_),
                          static_cast<QWidget*>(print_)}) {
    order.push_back(widget);
  }
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void PrintDialogWindow::closeHost() {
  session_.renderer().show(nullptr, panelArea_);
  // The page borrows the host: it goes first.
  delete optionsScroll_;
  optionsScroll_ = nullptr;
  optionsPage_ = nullptr;
  if (host_ && !host_->isClosed()) host_->close();
  host_.reset();
}

namespace {

constexpr int kSignSize = 16;
constexpr int kSignGap = 4;

// A free place for the sign beside the control: on its right, else on its
// left, within their parent and off every other shown widget; none when
// both are taken.
std::optional<QRect> PlaceBeside(const QWidget& control, const QWidget& sign) {
  const QWidget* parent = control.parentWidget();
  const QRect at = control.geometry();
  const int y = at.center().y() - kSignSize / 2;
  for (const int x : {at.right() + 1 + kSignGap, at.left() - kSignGap - kSignSize}) {
    const QRect place(x, y, kSignSize, kSignSize);
    if (!QRect(QPoint(0, 0), parent->size()).contains(place)) continue;
    bool free = true;
    for (const QObject* object : parent->children()) {
      const auto* other = qobject_cast<const QWidget*>(object);
      if (other && other != &sign && other->isVisibleTo(parent) && other->geometry().intersects(place)) free = false;
    }
    if (free) return place;
  }
  return std::nullopt;
}

}  // namespace

void PrintDialogWindow::explainPanelChoices(std::vector<std::string>& conflicts) {
  ppd_file_t* ppd = host_->ppd();
  platform::View* content = host_->dialogWindow().contentView();
  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  // Signs of controls gone or no longer in conflict go; those in conflict
  // are shown again below.
  for (auto* sign : panelArea_->findChildren<QLabel*>()) {
    if (sign->property("conflictSign").toBool()) sign->hide();
  }
  for (auto* combo : panelArea_->findChildren<QComboBox*>()) {
    const std::string keyword = combo->property("identifier").toString().toStdString();
    auto* popUp = content && !keyword.empty()
                      ? dynamic_cast<platform::PopUpButton*>(content->viewWithIdentifier(keyword))
                      : nullptr;
    if (!popUp || !ppdFindOption(ppd, keyword.c_str())) continue;
    // A greyed choice says what forbids it; so does a chosen one in conflict.
    for (int i = 0; i < popUp->numberOfItems() && i < combo->count(); ++i) {
      const std::string reason = ForbiddenBy(ppd, keyword.c_str(), popUp->itemAtIndex(i)->representedObject().c_str());
      combo->setItemData(i, reason.empty() ? QVariant() : QVariant(Text(reason)), Qt::ToolTipRole);
      combo->setItemData(i, reason.empty() ? QVariant() : QVariant(warning), Qt::DecorationRole);
    }
    ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
    const std::string reason = ConflictReason(ppd, *option);
    combo->setToolTip(Text(reason));
    showConflictSign(*combo, Text(keyword), Text(reason), warning);
    if (!reason.empty() && combo->isVisible()) {
      conflicts.push_back(std::string(option->text[0] ? option->text : option->keyword) + ": " +
                          combo->currentText().toStdString());
    }
  }
}

void PrintDialogWindow::showConflictSign(QComboBox& combo, const QString& keyword, const QString& reason,
                                         const QIcon& warning) {
  QWidget* parent = combo.parentWidget();
  if (!parent) return;
  auto* sign = parent->findChild<QLabel*>(keyword + "Conflict", Qt::FindDirectChildrenOnly);
  if (reason.isEmpty() || !combo.isVisibleTo(panelArea_)) {
    if (sign) sign->hide();
    return;
  }
  if (!sign) {
    sign = new QLabel(parent);
    sign->setObjectName(keyword + "Conflict");
    sign->setProperty("conflictSign", true);
    sign->setPixmap(warning.pixmap(kSignSize, kSignSize));
  }
  sign->setToolTip(reason);
  // With no room beside the control the sign goes on its chosen item;
  // beside it, one sign is enough.
  const std::optional<QRect> place = PlaceBeside(combo, *sign);
  if (place) {
    sign->setGeometry(*place);
    sign->show();
    combo.setItemData(combo.currentIndex(), QVariant(), Qt::DecorationRole);
  } else {
    sign->hide();
    combo.setItemData(combo.currentIndex(), warning, Qt::DecorationRole);
  }
}

void PrintDialogWindow::showConflicts() {
  if (!host_) return;
  std::vector<std::string> conflicts = optionsPage_ ? optionsPage_->conflicts() : std::vector<std::string>{};
  explainPanelChoices(conflicts);
  // The paper size is the dialog's own row: its conflict shows at once.
  ppd_option_t* sizes = ppdFindOption(host_->ppd(), "PageSize");
  const std::string paperReason = sizes ? ConflictReason(host_->ppd(), *sizes) : std::string();
  paperSizes_->setToolTip(Text(paperReason));
  if (!paperReason.empty())
    conflicts.insert(conflicts.begin(), "Paper size: " + paperSizes_->currentText().toStdString());
  std::string line;
  for (const std::string& conflict : conflicts) line += (line.empty() ? "" : "; ") + conflict;
  const QString conflictLine = line.empty() ? QString() : tr("Conflicting options: %1").arg(Text(line));
  // The line says why the last Print failed until a conflict replaces it.
  if (!conflictLine.isEmpty() || statusLine_->property("conflict").toBool()) statusLine_->setText(conflictLine);
  statusLine_->setProperty("conflict", !conflictLine.isEmpty());
}

void PrintDialogWindow::choosePrinter(int index) {
  // A print dialog makes the panels anew for another printer.
  closeHost();
  panels_->clear();
  paperSizes_->clear();
  panelArea_->setFixedSize(0, 0);
  statusLine_->clear();
  print_->setEnabled(false);
  if (index < 0 || index >= static_cast<int>(printerEntries_.size())) return;
  const Printer& printer = printerEntries_[index];

  host_ = std::make_unique<platform::PrintDialogHost>();
  std::vector<std::string> loadErrors;
  host_->loadPlugIns(line_.plugIns.value_or(where_.plugIns), &loadErrors);
  for (const std::string& problem : loadErrors) std::cerr << "qrk-print: plug-in not loaded: " << problem << "\n";
  std::string error;
  bool opened = false;
  if (printer.queue.empty()) {
    opened = host_->setPrinter(PrinterIDForFile(printer.ppdFile), printer.ppdFile, &error);
  } else if (auto queue = platform::FetchQueuePPD(printer.queue, &error)) {
    opened = host_->setPrinter(queue->queue, queue->ppdFile, &error, true);
  }
  if (!opened) {
    showProblem(tr("The printer cannot be used"), error);
    return;
  }
  listPaperSizes();
  host_->createPanels();
  outcome_ = {};
  host_->open(outcome_);
  showNotices();
  // The panel area takes the largest panel, so that the dialog keeps its
  // size while the person looks through the panels.
  QSize largest(0, 0);
  for (std::size_t i = 0; i < host_->panels().size(); ++i) {
    panels_->addItem(Text(host_->panelTitle(i)));
    if (const platform::View* view = host_->panels()[i].view) {
      largest = largest.expandedTo(QSize(qRound(view->frame().width), qRound(view->frame().height)));
    }
  }
  // The dialog's own page of printer options comes last; it scrolls
  // within the panel area.
  panels_->addItem(tr(kPrinterOptionsName));
  largest = largest.expandedTo(QSize(520, 300));
  panelArea_->setFixedSize(largest);
  optionsScroll_ = new QScrollArea(panelArea_);
  optionsScroll_->setObjectName("printerOptionsScroll");
  optionsScroll_->setFocusPolicy(Qt::NoFocus);
  optionsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  optionsScroll_->setWidgetResizable(true);
  optionsScroll_->setFrameShape(QFrame::NoFrame);
  optionsPage_ = new PrinterOptionsPage(*host_, line_.options, nullptr);
  optionsScroll_->setWidget(optionsPage_);
  optionsScroll_->setGeometry(0, 0, largest.width(), largest.height());
  optionsScroll_->hide();
  optionsPage_->setChanged([this] { showConflicts(); });
  // The dialog opens large enough for the largest panel (within the
  // screen), and may then be made smaller: the panel scrolls.
  const QSize frame(2 * panelScroll_->frameWidth(), 2 * panelScroll_->frameWidth());
  panelScroll_->setMinimumSize(largest + frame);
  adjustSize();
  panelScroll_->setMinimumSize(QSize(std::min(largest.width(), 200), std::min(largest.height(), 120)));
  choosePanel(static_cast<int>(host_->shownPanel()));
  print_->setEnabled(true);
}

void PrintDialogWindow::listPaperSizes() {
  paperSizes_->clear();
  ppd_option_t* sizes = host_ ? ppdFindOption(host_->ppd(), "PageSize") : nullptr;
  for (int i = 0; sizes && i < sizes->num_choices; ++i) {
    const ppd_choice_t& choice = sizes->choices[i];
    paperSizes_->addItem(Text(choice.text[0] ? choice.text : choice.choice), Text(choice.choice));
    if (choice.marked) paperSizes_->setCurrentIndex(i);
  }
  paperSizes_->setEnabled(paperSizes_->count() > 0);
}

void PrintDialogWindow::choosePaperSize(int index) {
  if (!host_ || index < 0) return;
  const std::string size = paperSizes_->itemData(index).toString().toStdString();
  // The panels hear of the new size as of any choice of the dialog's own.
  if (!host_->markPPDChoice(platform::PrintDialogHost::kHost, "PageSize", size)) {
    statusLine_->setText(tr("The printer cannot take this paper size."));
    return;
  }
  session_.renderer().refresh();
  if (optionsPage_) optionsPage_->refresh();
  showConflicts();
}

void PrintDialogWindow::choosePanel(int index) {
  const int ownPage = host_ ? static_cast<int>(host_->panels().size()) : -1;
  if (optionsScroll_) optionsScroll_->setVisible(index == ownPage);
  if (index == ownPage && optionsPage_) {
    session_.renderer().show(nullptr, panelArea_);
    panels_->setCurrentIndex(index);
    session_.setAlertTitle(kPrinterOptionsName);
    optionsPage_->refresh();
    showConflicts();
    orderTabs();
    return;
  }
  if (!host_ || index < 0 || index >= static_cast<int>(host_->panels().size())) {
    session_.renderer().show(nullptr, panelArea_);
    return;
  }
  // The shown panel may keep the dialog on itself (a value it cannot take).
  if (!host_->switchToPanel(static_cast<std::size_t>(index))) index = static_cast<int>(host_->shownPanel());
  panels_->setCurrentIndex(index);
  session_.renderer().show(host_->panels()[index].view, panelArea_);
  // Alerts of the panel are titled by it.
  session_.setAlertTitle(host_->panels()[index].name);
  orderTabs();
  showConflicts();
}

void PrintDialogWindow::showSummary() {
  if (!host_) return;
  std::vector<PanelSummary> summaries;
  const auto dictionaries = host_->summaries();
  for (std::size_t i = 0; i < dictionaries.size(); ++i) summaries.push_back({host_->panels()[i].name, dictionaries[i]});
  if (PanelSummary own = PrinterOptionsSummary(*host_, optionsPage_ ? optionsPage_->options() : line_.options);
      own.info.size() > 1) {
    summaries.push_back(std::move(own));
  }
  // The list scrolls within the window, and the window stays within the
  // screen, its OK button in sight however many panels there are.
  auto* window = new QDialog(this);
  window->setObjectName("summaryWindow");
  window->setWindowTitle(tr("Summary"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* text = new QPlainTextEdit(Text(FormatSummaries(summaries)), window);
  text->setObjectName("summaryText");
  text->setReadOnly(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, window);
  connect(buttons, &QDialogButtonBox::accepted, window, &QDialog::accept);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(tr("What the job will carry:"), window));
  layout->addWidget(text, 1);
  layout->addWidget(buttons);
  const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int lines = text->document()->lineCount() + 2;
  const int wanted = lines * text->fontMetrics().lineSpacing() + 120;
  window->resize(std::min(520, screen.width()), std::min(wanted, screen.height() * 4 / 5));
  window->open();
}

void PrintDialogWindow::showHelp() {
  // The shown panel may answer Help with a page of its own; both show in
  // the help window, which leaves the dialog free to use.
  if (!host_ || host_->help()) session_.showHelpText(tr("Print Help"), tr(kDialogHelp));
}

void PrintDialogWindow::print() {
  if (!host_ || printing_) return;
  ++printAttempts_;
  printing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{printing_};
  const std::size_t alertsBefore = platform::Application::shared().alerts().size();
  line_.copies = copies_->value();
  if (optionsPage_) line_.options = optionsPage_->options();
  const int shown = panels_->currentIndex();
  outcome_.errors.clear();
  // What the panels remember is written only once the job is printed.
  platform::PreferenceWriteBatch rememberWhenPrinted;
  host_->pressPrint(outcome_);
  choosePanel(shown);
  if (!outcome_.saved || !outcome_.printed) {
    // A panel said why with an alert; the person fixes it and prints again.
    std::string reason = "A panel stopped printing.";
    const auto& alerts = platform::Application::shared().alerts();
    for (std::size_t i = alertsBefore; i < alerts.size(); ++i) {
      reason += "\n" + AlertText(alerts[i].messageText, alerts[i].informativeText);
    }
    for (const std::string& problem : outcome_.errors) reason += "\n" + problem;
    statusLine_->setText(Text(reason));
    return;
  }
  if (printerEntries_[printers_->currentIndex()].queue.empty() && !line_.output && !line_.optionsOnly) {
    showProblem(tr("Nothing printed"),
                "This printer is a PPD file without a queue: start qrk-print with --output FILE to write the "
                "printer's data, or choose a CUPS queue.");
    return;
  }
  if (printGate_ && !printGate_()) {
    abandon(kBadInput);
    return;
  }
  const std::string queue = printerEntries_[printers_->currentIndex()].queue;
  platform::PrintDialogHost::Outcome agreed = outcome_;
  session_.renderer().show(nullptr, panelArea_);
  host_->close();
  StepTimes times(line_.timings);
  std::string failure;
  status_ = SubmitJob(line_, *host_, agreed, queue, where_, times, &failure);
  if (status_ == kPrinted) RememberSettings(rememberWhenPrinted);
  if (status_ != kPrinted) showProblem(tr("The job was not printed"), failure);
  accept();
}

void PrintDialogWindow::showNotices() {
  // A panel that is not offered says why: on standard error as the scripted
  // command does, and on the bottom line, where the person looks.
  QStringList shown;
  for (const std::string& notice : platform::Application::shared().takeNotices()) {
    std::cerr << "qrk-print: notice: " << notice << "\n";
    shown << Text(notice);
  }
  if (!shown.isEmpty()) statusLine_->setText(shown.join("\n"));
}

void PrintDialogWindow::cancel() {
  std::cerr << "qrk-print: the dialog was cancelled; nothing printed\n";
  abandon(kCancelled);
}

void PrintDialogWindow::abandon(int status) {
  closeHost();
  status_ = status;
  QDialog::reject();
}

void PrintDialogWindow::showProblem(const QString& title, const std::string& text) {
  statusLine_->setText(title);
  if (unattended_) {
    std::cerr << "qrk-print: " << title.toStdString() << ": " << text << "\n";
    return;
  }
  QMessageBox box(QMessageBox::Warning, title, Text(text), QMessageBox::Ok, this);
  box.setObjectName("problemBox");
  box.exec();
}

std::vector<PrintDialogWindow::Printer> ListPrinters(const CommandLine& line, int* chosen) {
  std::vector<PrintDialogWindow::Printer> printers;
  *chosen = 0;
  if (line.ppd) printers.push_back({"PPD file: " + line.ppd->filename().string(), {}, *line.ppd});
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance) name += std::string("/") + dests[i].instance;
    const bool named = line.printer && *line.printer == name;
    if (named || (!line.printer && !line.ppd && dests[i].is_default)) *chosen = static_cast<int>(printers.size());
    printers.push_back({name, name, {}});
  }
  cupsFreeDests(count, dests);
  return printers;
}

}  // namespace qrkprint
