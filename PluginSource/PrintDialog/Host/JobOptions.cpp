// Building a job's option string from the dialog's PPD and print settings.
#include "Host/JobOptions.h"

#include <cstdlib>
#include <cstring>

#include "Printing/CupsOptions.h"
#include "Tickets/TicketKeys.h"

namespace platform {
namespace {

// Pairs are joined by single spaces with the value quoted, so a value holding spaces stays one
// value when read back; the first pair gets no leading space.
void Append(std::string& options, const std::string& name, const std::string& value) {
  if (!options.empty()) options += ' ';
  options += name + '=' + QuotedOptionValue(value);
}

// A key that is absent or can't be read gives 0, as does text that atoi can't read as a number.
int SettingNumber(const PrintSettings& settings, const char* key) {
  std::string text;
  if (PMPrintSettingsGetValue(&settings, key, &text) != 0) return 0;
  return std::atoi(text.c_str());
}

// The marked choices of every option that differ from its default.
void AppendMarkedChoices(ppd_file_t* ppd, std::string& options) {
  if (!ppd) return;
  for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd)) {
    if (std::strcmp(option->keyword, "PageRegion") == 0) continue;
    ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword);
    // Only a marked choice that differs from the option's default is sent, so an untouched PPD
    // adds nothing here.
    if (marked && std::strcmp(marked->choice, option->defchoice) != 0) {
      Append(options, option->keyword, marked->choice);
    }
  }
}

}  // namespace

void SetPageLayout(PrintSettings& settings, int pagesPerSheet) {
  // Example: 6 gives rows 3, columns 2; 5, not listed, gives one row of 5; 0 or -3 become 1,
  // giving 1 x 1.
  const int n = pagesPerSheet < 1 ? 1 : pagesPerSheet;
  int rows = 1, columns = n;
  if (n == 4) rows = columns = 2;
  if (n == 6) rows = 3, columns = 2;
  if (n == 9) rows = columns = 3;
  if (n == 16) rows = columns = 4;
  const std::string rowsText = std::to_string(rows), columnsText = std::to_string(columns), direction = "1";
  // A layout key stored locked keeps its locked value: the lock wins over
  // the pages per sheet, as it does for every other setting.
  (void)PMPrintSettingsSetValue(&settings, LayoutRowsOptionKey, &rowsText, false);
  (void)PMPrintSettingsSetValue(&settings, LayoutColumnsOptionKey, &columnsText, false);
  (void)PMPrintSettingsSetValue(&settings, LayoutDirectionOptionKey, &direction, false);
}

std::optional<std::string> BuildJobOptions(ppd_file_t* ppd, PrintSettings& settings, const OptionList& extra,
                                           std::string* error) {
  // Every name is checked before anything is built; a second number-up overwrites the layout the
  // first one set.
  for (const auto& [name, value] : extra) {
    if (!IsUsableOptionName(name)) {
      if (error) *error = "\"" + name + "\" cannot be an option name";
      return std::nullopt;
    }
    if (name == NumberUpOptionKey) SetPageLayout(settings, std::atoi(value.c_str()));
  }
  int rows = SettingNumber(settings, LayoutRowsOptionKey), columns = SettingNumber(settings, LayoutColumnsOptionKey);
  // A missing or non-positive count resets the stored layout to 1 x 1, so the filter and number-up
  // agree.
  if (rows < 1 || columns < 1) {
    SetPageLayout(settings, 1);
    rows = columns = 1;
  }

  std::string options;
  AppendMarkedChoices(ppd, options);
  auto fromSettings = PrintSettingsToCupsOptions(settings, error);
  if (!fromSettings) return std::nullopt;
  if (!fromSettings->empty()) options += (options.empty() ? "" : " ") + *fromSettings;
  // Taken from the stored grid, so a locked layout key still decides it; rows 3 and columns 2 give
  // number-up=6, the product in long long so it can't overflow int.
  Append(options, NumberUpOptionKey, std::to_string(static_cast<long long>(rows) * columns));
  for (const auto& [name, value] : extra) {
    if (name != NumberUpOptionKey) Append(options, name, value);
  }
  return options;
}

}  // namespace platform
