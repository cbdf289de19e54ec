// The panels' summaries as the print command shows them: each panel's name,
// then one "title: value" line per entry in the panel's display order, and a
// blank line after each panel.
#pragma once

#include <string>
#include <vector>

#include "PropertyList/PropertyList.h"

namespace qrkprint {

struct PanelSummary {
  std::string panelName;
  platform::PlistDictionary info;  // summaryInfo
};

std::string FormatSummaries(const std::vector<PanelSummary>& summaries);

}  // namespace qrkprint
