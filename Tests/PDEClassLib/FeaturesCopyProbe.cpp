/*
 * Answers questions about the Features copy of the class library through standard types only, so a
 * caller needs none of its headers: the constraint entries it converts for some keywords, its base
 * control's type name, and its password notice.
 */
#include "FeaturesCopyProbe.h"

#include <algorithm>
#include <typeinfo>

#include "PDEClassLibFeatures.h"

namespace pde::test {

std::vector<std::string> FeaturesConvertedEntries(ppd_file_t* ppd, const std::vector<std::string>& keywords) {
  XppdMultimapFeatures map;
  CQuickXPPDFeatures worker;
  worker.setKeywords(keywords);
  worker.SetXppd(ppd, &map);
  std::vector<std::string> entries;
  map.forEach([&](std::string_view key, const x_constraints& v) {
    entries.push_back(std::string(key) + "=" + std::to_string(v.group) + "," + std::to_string(v.option) + "," +
                      std::to_string(v.choice));
  });
  // Sorted so the result does not depend on the order in which the multimap visits its entries.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string FeaturesBaseControlTypeName() { return typeid(BaseControlMNFeatures).name(); }

void FeaturesTellPasswordNotRemembered(const platform::Bundle* bundle) {
  TellPasswordNotRemembered(bundle, std::nullopt);
}

}  // namespace pde::test
