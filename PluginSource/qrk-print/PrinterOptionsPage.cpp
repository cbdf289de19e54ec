// The dialog's own page of printer options.
#include "PrinterOptionsPage.h"

#include <strings.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "PrinterOptions.h"
#include "StandardOptions.h"

namespace qrkprint {
namespace {

// Converts through std::string, so the text is taken as UTF-8 both for the standard table's
// strings and for the PPD's.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The value the options give the standard option (the last of its name).
std::string ValueOf(const PrinterOptionsPage::OptionList& options, const StandardOption& option) {
  // Starts from the table's default, so an option missing from the list shows what the job gets
  // without it. A later entry of the same name overwrites an earlier one, compared case aside
  // through FindStandardOption, so the last wins: {"Sides","two-sided-long-edge"} then
  // {"sides","one-sided"} gives "one-sided".
  std::string value = option.defaultValue;
  for (const auto& [name, given] : options) {
    if (FindStandardOption(name) == &option) value = given;
  }
  return value;
}

// A pop-up as wide as the page leaves it, at least 12 characters and an
// icon, not as its longest choice: the page fits the dialog's width and
// scrolls only up and down. (A size-adjust policy would do the same, but
// makes every pop-up build its list window at once.)
void FitWidth(QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  const QFontMetrics& metrics = combo.fontMetrics();
  // The wanted content is twelve advances of 'x', plus the icon's width, plus 4 pixels.
  // sizeFromContents then adds the style's frame and arrow to give the least width.
  const QSize contents(metrics.horizontalAdvance(QLatin1Char('x')) * 12 + combo.iconSize().width() + 4,
                       metrics.height());
  combo.setMinimumWidth(combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &combo).width());
  // An Ignored horizontal policy lets the form stretch or shrink the pop-up whatever its size hint
  // is, while the vertical policy stays as it was.
  combo.setSizePolicy(QSizePolicy::Ignored, combo.sizePolicy().verticalPolicy());
}

// Rows of one form share their caption column, so captions line up.
QFormLayout* Form(QWidget* parent) {
  auto* form = new QFormLayout(parent);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Fields take whatever width the captions leave, so pop-ups with the Ignored policy fill the
  // page's width.
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return form;
}

}  // namespace

PrinterOptionsPage::PrinterOptionsPage(platform::PrintDialogHost& host, const OptionList& options, QWidget* parent)
    : QWidget(parent), host_(host), options_(options) {
  setObjectName("printerOptionsPage");
  auto* layout = new QVBoxLayout(this);

  auto* common = new QGroupBox(tr("Layout and pages"), this);
  common->setObjectName("standardOptions");
  QFormLayout* form = Form(common);
  for (const StandardOption& option : StandardOptions()) {
    const std::string name = option.name;
    const std::string value = ValueOf(options_, option);
    QWidget* field = nullptr;
    // A standard option with no choices is the page-ranges text, so it gets a line edit.
    if (option.choices.empty()) {
      auto* edit = new QLineEdit(Text(value), common);
      edit->setPlaceholderText(tr("All pages (or e.g. 1-3,5)"));
      connect(edit, &QLineEdit::editingFinished, this, [this, edit, name] {
        const std::string text = edit->text().trimmed().toStdString();
        // Empty text is accepted and removes the option, so the job gets the default. Invalid
        // ranges only turn red and leave options_ unchanged, so the last valid ranges stay.
        if (!text.empty() && !IsPageRanges(text)) {
          edit->setStyleSheet("color: red");
          return;
        }
        edit->setStyleSheet({});
        setStandard(name, text);
      });
      field = edit;
    } else {
      auto* combo = new QComboBox(common);
      FitWidth(*combo);
      for (const StandardChoice& choice : option.choices) combo->addItem(tr(choice.title), QString(choice.value));
      // findData answers -1 for a value that is not among the choices, and max then falls back to
      // the first item.
      combo->setCurrentIndex(std::max(0, combo->findData(Text(value))));
      // activated comes from a person's choice (or an emitted activated), not from
      // setCurrentIndex, so setting the start index above writes nothing back.
      connect(combo, &QComboBox::activated, this,
              [this, combo, name](int index) { setStandard(name, combo->itemData(index).toString().toStdString()); });
      field = combo;
    }
    field->setObjectName(Text(name));
    // The "identifier" property is what WidgetActions searches for when it drives this page.
    field->setProperty("identifier", Text(name));
    form->addRow(tr(option.caption), field);
  }
  layout->addWidget(common);

  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (const OwnOptionGroup& group : DialogOwnPPDOptions(host_)) {
    auto* box = new QGroupBox(Text(group.title), this);
    QFormLayout* rows = Form(box);
    for (ppd_option_t* option : group.options) {
      auto* combo = new QComboBox(box);
      FitWidth(*combo);
      combo->setObjectName(option->keyword);
      combo->setProperty("identifier", QString(option->keyword));
      for (int i = 0; i < option->num_choices; ++i) {
        const ppd_choice_t& choice = option->choices[i];
        // A choice with no text shows its keyword. The item data is always the keyword, which
        // refresh and choose compare against.
        combo->addItem(Text(choice.text[0] ? choice.text : choice.choice), Text(choice.choice));
      }
      auto* sign = new QLabel(box);
      sign->setObjectName(QString(option->keyword) + "Conflict");
      sign->setPixmap(warning.pixmap(16, 16));
      sign->hide();
      auto* field = new QWidget(box);
      auto* line = new QHBoxLayout(field);
      line->setContentsMargins(0, 0, 0, 0);
      line->addWidget(combo, 1);
      line->addWidget(sign);
      rows->addRow(Text(std::string(option->text[0] ? option->text : option->keyword) + ":"), field);
      rows_.push_back({option->keyword, combo, sign});
      // The lambda captures the row's index, not a reference, because later push_backs may move
      // rows_; the index stays valid.
      const std::size_t at = rows_.size() - 1;
      connect(combo, &QComboBox::activated, this, [this, at](int index) { choose(rows_[at], index); });
    }
    layout->addWidget(box);
  }
  layout->addStretch();
  // Sets each pop-up to the marked choice and its warning before the page is first shown.
  refresh();
}

void PrinterOptionsPage::setStandard(const std::string& name, const std::string& value) {
  // Removes every entry naming the same standard option, whatever its case, then appends at most
  // one. An empty value leaves none, so the job falls back to the default.
  std::erase_if(options_,
                [&](const auto& option) { return FindStandardOption(option.first) == FindStandardOption(name); });
  if (!value.empty()) options_.emplace_back(name, value);
  if (changed_) changed_();
}

void PrinterOptionsPage::choose(const PPDRow& row, int index) {
  // The item data is the PPD choice keyword.
  const std::string choice = row.choices->itemData(index).toString().toStdString();
  // The host tells the panels, as for any choice of the dialog's own.
  (void)host_.markPPDChoice(platform::PrintDialogHost::kHost, row.keyword, choice);
  // Marking one option can create or clear conflicts on other rows, so every row is refreshed, not
  // just this one.
  refresh();
  if (changed_) changed_();
}

void PrinterOptionsPage::refresh() {
  ppd_file_t* ppd = host_.ppd();
  // Rebuilt from scratch on each call, so conflicts() reflects only the latest marks.
  conflicts_.clear();
  for (const PPDRow& row : rows_) {
    ppd_choice_t* marked = ppdFindMarkedChoice(ppd, row.keyword.c_str());
    // Only a marked choice moves the pop-up; with nothing marked, the row keeps what it shows.
    if (marked) row.choices->setCurrentIndex(row.choices->findData(QString(marked->choice)));
    ppd_option_t* option = ppdFindOption(ppd, row.keyword.c_str());
    // A keyword the PPD no longer has gives an empty reason, so there is no warning.
    const std::string reason = option ? ConflictReason(ppd, *option) : std::string();
    row.warning->setVisible(!reason.empty());
    row.warning->setToolTip(Text(reason));
    // Listed as "Option text: choice text", each falling back to its keyword when the text is
    // empty.
    if (!reason.empty() && option && marked) {
      conflicts_.push_back(std::string(option->text[0] ? option->text : option->keyword) + ": " +
                           (marked->text[0] ? marked->text : marked->choice));
    }
  }
}

}  // namespace qrkprint
