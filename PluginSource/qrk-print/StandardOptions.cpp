// The standard options table and its checks.
#include "StandardOptions.h"

#include <strings.h>

#include <charconv>

namespace qrkprint {

const std::vector<StandardOption>& StandardOptions() {
  // Built once, on the first call. FindStandardOption hands out pointers into it, which stay valid
  // for the whole run.
  static const std::vector<StandardOption> kOptions = {
      {"sides",
       "&Two-sided:",
       {{"one-sided", "Off"}, {"two-sided-long-edge", "Long edge"}, {"two-sided-short-edge", "Short edge"}},
       "one-sided"},
      {"orientation-requested",
       "&Orientation:",
       {{"3", "Portrait"}, {"4", "Landscape"}, {"5", "Reverse landscape"}, {"6", "Reverse portrait"}},
       "3"},
      {"page-ranges", "Pa&ges:", {}, ""},
      {"number-up",
       "Pages per &sheet:",
       {{"1", "1"}, {"2", "2"}, {"4", "4"}, {"6", "6"}, {"9", "9"}, {"16", "16"}},
       "1"},
      {"number-up-layout",
       "&Layout:",
       {{"lrtb", "Left to right, top to bottom"},
        {"lrbt", "Left to right, bottom to top"},
        {"rltb", "Right to left, top to bottom"},
        {"rlbt", "Right to left, bottom to top"},
        {"tblr", "Top to bottom, left to right"},
        {"tbrl", "Top to bottom, right to left"},
        {"btlr", "Bottom to top, left to right"},
        {"btrl", "Bottom to top, right to left"}},
       "lrtb"},
      {"collate", "Co&llate copies:", {{"true", "On"}, {"false", "Off"}}, "true"},
      {"outputorder", "Re&verse order:", {{"normal", "Off"}, {"reverse", "On"}}, "normal"},
  };
  return kOptions;
}

const StandardOption* FindStandardOption(std::string_view name) {
  for (const StandardOption& option : StandardOptions()) {
    // Comparing sizes first makes strncasecmp compare whole names, since the view need not end in
    // a null. "Sides" finds "sides"; "side" does not.
    if (std::string_view(option.name).size() == name.size() &&
        strncasecmp(option.name, name.data(), name.size()) == 0) {
      return &option;
    }
  }
  return nullptr;
}

bool IsPageRanges(std::string_view text) {
  if (text.empty()) return false;
  // Holds the last page of the previous range; each range must start above it.
  long previous = 0;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::string_view range = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // "1," is refused: a comma must be followed by another range.
    if (comma != std::string_view::npos && text.empty()) return false;  // a trailing comma
    auto number = [](std::string_view digits, long* value) {
      auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), *value);
      // from_chars takes no sign or spaces. The end check refuses trailing characters such as
      // "3a", and the lower bound refuses 0.
      return !digits.empty() && status == std::errc() && end == digits.data() + digits.size() && *value >= 1;
    };
    const std::size_t dash = range.find('-');
    long first = 0, last = 0;
    // With no dash, substr(0, npos) is the whole range. "-3" has an empty first number and is
    // refused.
    if (!number(range.substr(0, dash), &first)) return false;
    if (dash == std::string_view::npos) {
      last = first;
    } else if (range.size() == dash + 1) {
      // An open range reaches to the last page, so it may only come last: "9-,12" is refused.
      last = first;  // "9-": to the end; nothing may follow it
      if (!text.empty()) return false;
    } else if (!number(range.substr(dash + 1), &last) || last < first) {
      return false;
    }
    // For "1-3,5,9-": 1-3 leaves previous at 3, then 5 > 3 leaves 5, then 9 > 5 ends the text, so
    // true. "3,2" and the overlapping "1-3,3" fail here.
    if (first <= previous) return false;
    previous = last;
  }
  return true;
}

std::optional<std::string> StandardOptionProblem(std::string_view name, std::string_view value) {
  const StandardOption* option = FindStandardOption(name);
  if (!option) return std::nullopt;
  if (option->choices.empty()) {
    // An empty value is not page ranges, so it is reported.
    if (IsPageRanges(value)) return std::nullopt;
    return std::string(option->name) + " takes page numbers and ranges from 1, rising: 1-3,5,9-";
  }
  std::string values;
  for (std::size_t i = 0; i < option->choices.size(); ++i) {
    if (value == option->choices[i].value) return std::nullopt;
    // Builds "a, b or c" as it goes; a match returns early, so the full list is only used on
    // failure. For collate the reason reads "collate takes true or false".
    values += (i == 0 ? "" : i + 1 == option->choices.size() ? " or " : ", ") + std::string(option->choices[i].value);
  }
  return std::string(option->name) + " takes " + values;
}

std::string StandardValueTitle(const StandardOption& option, std::string_view value) {
  for (const StandardChoice& choice : option.choices) {
    if (value == choice.value) return choice.title;
  }
  // A value with no choice of its own, page ranges among them, is shown as given.
  return std::string(value);
}

}  // namespace qrkprint
