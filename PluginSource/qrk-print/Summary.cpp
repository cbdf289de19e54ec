// Writing the panels' summaries.
#include "Summary.h"

#include "Host/PDEInterface.h"

namespace qrkprint {
namespace {

// A value as text: strings as they are, arrays one item after another.
std::string ValueText(const platform::PlistValue& value) {
  // Strings and integers become text and arrays are joined; any other value gives empty text.
  if (const std::string* text = value.asString()) return *text;
  if (const std::int64_t* number = value.asInteger()) return std::to_string(*number);
  if (const platform::PlistArray* items = value.asArray()) {
    std::string joined;
    // Nested arrays flatten with ", ": ["A", 3] gives "A, 3".
    for (const auto& item : *items) joined += (joined.empty() ? "" : ", ") + ValueText(item);
    return joined;
  }
  return "";
}

}  // namespace

std::string FormatSummaries(const std::vector<PanelSummary>& summaries) {
  std::string out;
  for (const PanelSummary& summary : summaries) {
    out += summary.panelName + "\n";
    auto order = summary.info.find(std::string(platform::kSummaryDisplayOrderKey));
    // Without a display-order array, the panel shows only its name and a blank line.
    const platform::PlistArray* titles = order == summary.info.end() ? nullptr : order->second.asArray();
    for (std::size_t i = 0; titles && i < titles->size(); ++i) {
      const std::string* title = (*titles)[i].asString();
      // Titles that are not strings are skipped; a title with no entry prints as "title: ".
      if (!title) continue;
      auto entry = summary.info.find(*title);
      out += *title + ": " + (entry == summary.info.end() ? "" : ValueText(entry->second)) + "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace qrkprint
