// Turning UIConstraints into the constraint multimap: the four converters,
// their member forms, and SetXppd's keyword filter.
#include <gtest/gtest.h>

#include "PDEClassLibFeatures.h"
#include "TestPPD.h"
#include "XppdTestSupport.h"

namespace pde::test {
namespace {

// Indices in constraints.ppd: group 0 General: OptA (None X Y), OptB (Off
// P Q); group 1 Finishing: Staple (False True), Bins (Upper Lower Side),
// Tray (Auto T1 T2 Env).
using Converter = void (*)(ppd_file_t*, XppdMultimapFeatures*, int);
using Member = void (CQuickXPPDFeatures::*)(ppd_file_t*, XppdMultimapFeatures*, int);

// One row per constraint index. The free converter and the CQuickXPPDFeatures member of the same
// name both run on that index. expected lists every key->(group, option, choice) entry the
// conversion adds, in any order, since both sides are sorted before they are compared.
struct ConverterCase {
  const char* name;
  // Index into the PPD's constraint list; 99 lies past its end and must add nothing.
  int constraint;
  Converter converter;
  Member member;
  std::vector<Entry> expected;
};

// Worked row 0: OptA and OptB are named without choices, so the keys are OptB's P and Q. Each key
// gets the values (0,0,1) and (0,0,2), which are OptA's X and Y, and the choices at index 0 (None,
// Off) are left out. Row 3 shows that a first choice named outright, Tray Auto, is kept even
// though it sits at index 0.
const ConverterCase kConverterCases[] = {
    {"no choices: listed choices only, both sides",
     0,
     xConst2Hash_O1O2,
     &CQuickXPPDFeatures::xConst2Hash_O1O2,
     {{"OptB:P", 0, 0, 1}, {"OptB:P", 0, 0, 2}, {"OptB:Q", 0, 0, 1}, {"OptB:Q", 0, 0, 2}}},
    {"second choice only: each listed first-side choice",
     1,
     xConst2Hash_O1O2C2,
     &CQuickXPPDFeatures::xConst2Hash_O1O2C2,
     {{"Staple:True", 1, 2, 1}, {"Staple:True", 1, 2, 2}, {"Staple:True", 1, 2, 3}}},
    {"first choice only: each listed second-side choice",
     2,
     xConst2Hash_O1C1O2,
     &CQuickXPPDFeatures::xConst2Hash_O1C1O2,
     {{"Bins:Lower", 1, 0, 1}, {"Bins:Side", 1, 0, 1}}},
    {"both choices: a named first choice counts at index 0",
     3,
     xConst2Hash_O1C1O2C2,
     &CQuickXPPDFeatures::xConst2Hash_O1C1O2C2,
     {{"OptB:Q", 1, 2, 0}}},
    {"first choice the option lacks: nothing", 4, xConst2Hash_O1C1O2, &CQuickXPPDFeatures::xConst2Hash_O1C1O2, {}},
    {"other letter case: matched, keyed as the constraint spells it",
     5,
     xConst2Hash_O1C1O2C2,
     &CQuickXPPDFeatures::xConst2Hash_O1C1O2C2,
     {{"optb:p", 1, 2, 2}}},
    {"index past the constraint list: nothing", 99, xConst2Hash_O1O2, &CQuickXPPDFeatures::xConst2Hash_O1O2, {}},
};

// Each row fills two separate maps, one per form. The free form's map is checked against the
// expected entries, and the member form's map must then equal it, so the two forms stay
// interchangeable.
TEST(XppdConverter, FreeAndMemberFormsGiveTheExpectedEntries) {
  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  // Stops the test if the fixture fails to open, so no converter is handed a null handle.
  ASSERT_TRUE(ppd);
  for (const ConverterCase& c : kConverterCases) {
    // All rows share one test, so the row name tags each failure.
    SCOPED_TRACE(c.name);
    XppdMultimapFeatures fromFree, fromMember;
    c.converter(ppd.get(), &fromFree, c.constraint);
    // A fresh worker for each row, so no row sees state left by an earlier one.
    CQuickXPPDFeatures worker;
    (worker.*c.member)(ppd.get(), &fromMember, c.constraint);
    EXPECT_EQ(SortedEntries(fromFree), Sorted(c.expected));
    // Compared as whole maps rather than sorted lists, so the member form must match by the map's
    // own equality.
    EXPECT_EQ(fromMember, fromFree);
  }
}

// Two conversions go into one map, and values under a shared key are appended in call order.
// OptB:Q gets (0,0,1) and (0,0,2) from constraint 0, then (1,2,0) from constraint 3.
TEST(XppdConverter, ValuesUnderOneKeyKeepConversionOrder) {
  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  ASSERT_TRUE(ppd);
  XppdMultimapFeatures map;
  xConst2Hash_O1O2(ppd.get(), &map, 0);
  xConst2Hash_O1C1O2C2(ppd.get(), &map, 3);
  const auto values = map.find("OptB:Q");
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], (x_constraints{0, 0, 1}));
  EXPECT_EQ(values[1], (x_constraints{0, 0, 2}));
  EXPECT_EQ(values[2], (x_constraints{1, 2, 0}));
}

// SetXppd converts only constraints where either side names a listed keyword, and it returns 0 for
// every row here.
TEST(XppdConverter, SetXppdTakesConstraintsNamingAListedKeywordExactly) {
  auto ppd = OpenPPD(FixturePath("constraints.ppd"));
  ASSERT_TRUE(ppd);
  struct Case {
    std::vector<std::string> keywords;
    std::vector<Entry> expected;
  };
  // Keyword matching is case-sensitive: "tray" picks only constraint 5 and "TRAY" picks nothing,
  // while the converters match choices in any letter case. The full list gets the union of
  // constraints 0 to 3; constraint 5 is missing because its lower-case names are not listed.
  const Case cases[] = {
      // Either side of a constraint may name the keyword.
      {{"Bins"}, {{"Bins:Lower", 1, 0, 1}, {"Bins:Side", 1, 0, 1}}},
      // "tray"/"optb" are spelled in lower case only by constraint 5.
      {{"tray"}, {{"optb:p", 1, 2, 2}}},
      {{"TRAY"}, {}},
      {{"OptA", "OptB", "Tray", "Staple", "Bins"},
       {{"OptB:P", 0, 0, 1},
        {"OptB:P", 0, 0, 2},
        {"OptB:Q", 0, 0, 1},
        {"OptB:Q", 0, 0, 2},
        {"OptB:Q", 1, 2, 0},
        {"Staple:True", 1, 2, 1},
        {"Staple:True", 1, 2, 2},
        {"Staple:True", 1, 2, 3},
        {"Bins:Lower", 1, 0, 1},
        {"Bins:Side", 1, 0, 1}}},
  };
  for (const Case& c : cases) {
    // The first keyword names the row in failure output.
    SCOPED_TRACE(c.keywords.front());
    CQuickXPPDFeatures worker;
    worker.setKeywords(c.keywords);
    XppdMultimapFeatures map;
    EXPECT_EQ(worker.SetXppd(ppd.get(), &map), 0);
    EXPECT_EQ(SortedEntries(map), Sorted(c.expected));
  }
}

// The recurrence read from the rows: h starts at 0 and each byte gives h = 5*h + byte, so "AB" =
// 5*65 + 66 = 391. Negative results wrap in the unsigned 64-bit value, so -23 becomes 2^64 - 23.
TEST(XppdConverter, QwHashFollowsItsRecurrenceWithSignedBytes) {
  EXPECT_EQ(qwHash(""), 0u);
  EXPECT_EQ(qwHash("A"), 65u);
  EXPECT_EQ(qwHash("AB"), 5u * 65 + 66);
  // A byte above 127 counts as negative: 0xE9 is -23.
  EXPECT_EQ(qwHash("\xE9"), static_cast<std::uint64_t>(-23));
  // 'a' is 97, so 5*97 - 23 = 462.
  EXPECT_EQ(qwHash("a\xE9"), 5u * 97 - 23);
}

}  // namespace
}  // namespace pde::test
