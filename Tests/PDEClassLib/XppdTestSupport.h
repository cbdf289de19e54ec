// Reading a constraint multimap as a sorted list, for comparisons.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "PDEClassLibFeatures.h"

namespace pde::test {

// Flattens one key and its value triple, so map contents can be compared as vectors. The defaulted
// <=> orders by key, then group, option and choice, and it also supplies the == that EXPECT_EQ
// uses.
struct Entry {
  std::string key;
  int group, option, choice;
  auto operator<=>(const Entry&) const = default;
  // Lets gtest print mismatched entries, e.g. "OptB:Q->(1,2,0)".
  friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << e.key << "->(" << e.group << "," << e.option << "," << e.choice << ")";
  }
};

// Visits every key/value pair and sorts them, so results do not depend on the map's iteration
// order.
inline std::vector<Entry> SortedEntries(const XppdMultimapFeatures& map) {
  std::vector<Entry> entries;
  map.forEach([&](std::string_view key, const x_constraints& v) {
    entries.push_back({std::string(key), v.group, v.option, v.choice});
  });
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Sorts a copy, so expectations may be written in any order.
inline std::vector<Entry> Sorted(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace pde::test
