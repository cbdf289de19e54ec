// Shared pieces of the dialog control tests: the test bundle (localisation
// tables, alert icon, version) and a constraint multimap built from a PPD's
// own UIConstraints. Header-only and copy-neutral: the including file has
// chosen its copy of the class library already.
#pragma once

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <string>

#include "Bundle/Bundle.h"
#include "TestPPD.h"

namespace pde::test {

inline const platform::Bundle* ControlsTestBundle() {
  std::string error;
  const platform::Bundle* bundle = platform::Bundle::load(FixturePath("ControlsTest.plugin"), &error);
  EXPECT_NE(bundle, nullptr) << error;
  return bundle;
}

// Fills the multimap as the panel does without a cache file: every
// UIConstraints entry through the converter for the choices it names.
template <class Multimap, class O1O2, class O1O2C2, class O1C1O2, class O1C1O2C2>
void FillMultimapFromPPD(ppd_file_t* ppd, Multimap* map, O1O2 o1o2, O1O2C2 o1o2c2, O1C1O2 o1c1o2, O1C1O2C2 o1c1o2c2) {
  for (int i = 0; i < ppd->num_consts; ++i) {
    const bool first = ppd->consts[i].choice1[0] != '\0', second = ppd->consts[i].choice2[0] != '\0';
    if (first && second)
      o1c1o2c2(ppd, map, i);
    else if (first)
      o1c1o2(ppd, map, i);
    else if (second)
      o1o2c2(ppd, map, i);
    else
      o1o2(ppd, map, i);
  }
}

}  // namespace pde::test
