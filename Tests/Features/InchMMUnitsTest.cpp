// The margin shift lengths: text forms, ranges and the inch/millimetre
// conversions of each field.
#include <gtest/gtest.h>

#include <string>

#include "InchMMUnits.h"

namespace {

using features::InchMMMember;

// Gives each member a short label for failure messages. The return after the switch is reached
// only for a value outside the four enumerators, and it keeps every path returning.
const char* Name(InchMMMember member) {
  switch (member) {
    case InchMMMember::kBookletInch:
      return "booklet inch";
    case InchMMMember::kBookletMM:
      return "booklet mm";
    case InchMMMember::kTabInch:
      return "tab inch";
    case InchMMMember::kTabMM:
      return "tab mm";
  }
  return "?";
}

// Each member is checked on every value from its minimum to its maximum, ends included: the text
// form must be accepted and must parse back to the same number. The value one above the maximum
// must then be refused, so the upper bound is pinned exactly. Nothing below the minimum is probed.
TEST(InchMMUnits, TextAndValueGoBothWaysOverTheWholeRange) {
  for (InchMMMember member :
       {InchMMMember::kBookletInch, InchMMMember::kBookletMM, InchMMMember::kTabInch, InchMMMember::kTabMM}) {
    const auto& data = features::MemberData(member);
    for (std::int32_t v = data.minimum; v <= data.maximum; ++v) {
      const std::string text = features::TextFromValue(member, v);
      EXPECT_TRUE(features::IsNumberValid(member, text)) << Name(member) << " " << text;
      EXPECT_EQ(features::ValueFromText(member, text), v) << Name(member) << " " << text;
    }
    EXPECT_FALSE(features::IsNumberValid(member, features::TextFromValue(member, data.maximum + 1))) << Name(member);
  }
}

// The text form of each member follows a fixed shape. Booklet inch is in tenths with one decimal
// (7 gives "0.7"). Booklet mm is a whole number. Tab inch is in hundredths with two decimals (5
// gives "0.05"). Tab mm is in tenths of a millimetre (127 gives "12.7", and -5 gives "-0.5", with
// the sign before the zero).
TEST(InchMMUnits, TextForms) {
  const struct {
    InchMMMember member;
    std::int32_t value;
    const char* text;
  } cases[] = {
      {InchMMMember::kBookletInch, 0, "0.0"}, {InchMMMember::kBookletInch, 10, "1.0"},
      {InchMMMember::kBookletInch, 7, "0.7"}, {InchMMMember::kBookletMM, 25, "25"},
      {InchMMMember::kTabInch, 50, "0.50"},   {InchMMMember::kTabInch, 5, "0.05"},
      {InchMMMember::kTabInch, 59, "0.59"},   {InchMMMember::kTabMM, 127, "12.7"},
      {InchMMMember::kTabMM, 150, "15.0"},    {InchMMMember::kTabMM, -5, "-0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(features::TextFromValue(c.member, c.value), c.text) << Name(c.member);
}

// A whole number without a point is accepted ("1", "0", "15"). A point needs a digit on each side
// (".5", "1.", "0." are refused) and no more decimals than the member's form ("0.55" for booklet
// inch, "1.27" for tab mm). A value past the range is refused even when its form is right ("26"
// mm, "15.1" mm).
TEST(InchMMUnits, FieldsAcceptTheirFormWithinTheirRangeOnly) {
  const struct {
    InchMMMember member;
    const char* text;
    bool accepted;
  } cases[] = {
      {InchMMMember::kBookletInch, "1", true},     {InchMMMember::kBookletInch, "0.5", true},
      {InchMMMember::kBookletInch, "1.1", false},  // above 1.0 inch
      {InchMMMember::kBookletInch, ".5", false},   {InchMMMember::kBookletInch, "1.", false},
      {InchMMMember::kBookletInch, "0.55", false},  // two digits, and too long
      {InchMMMember::kBookletInch, "", false},     {InchMMMember::kBookletMM, "25", true},
      {InchMMMember::kBookletMM, "26", false},     {InchMMMember::kBookletMM, "2.", false},
      {InchMMMember::kTabInch, "0.59", true},      {InchMMMember::kTabInch, "0.6", false},
      {InchMMMember::kTabInch, "0", true},         {InchMMMember::kTabInch, "00.5", false},
      {InchMMMember::kTabInch, "0.", false},       {InchMMMember::kTabInch, "0.5.", false},
      {InchMMMember::kTabMM, "15", true},          {InchMMMember::kTabMM, "15.0", true},
      {InchMMMember::kTabMM, "15.1", false},       {InchMMMember::kTabMM, "1.27", false},
      {InchMMMember::kTabMM, "1a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(features::IsNumberValid(c.member, c.text), c.accepted) << Name(c.member) << " \"" << c.text << "\"";
  }
  // Typing has filtered the characters already; the form still counts.
  EXPECT_TRUE(features::IsNumberValid(InchMMMember::kTabMM, "12.7", false));
  // The false argument skips the character check, but a second point still breaks the form, so the
  // text is refused.
  EXPECT_FALSE(features::IsNumberValid(InchMMMember::kTabMM, "12..", false));
}

// Each case converts the other unit's text into this member's units, rounds it and holds it within
// the member's range. Examples: "13" mm is 0.512 inch, which becomes 5 tenths; "0.01" inch is
// 0.254 mm, which rounds to 3 tenths of a millimetre; "0.59" inch is 14.986 mm, which becomes 150.
TEST(InchMMUnits, TheHiddenFieldFollowsTheOtherUnitWithinItsRange) {
  const struct {
    InchMMMember member;
    const char* otherText;
    std::int32_t value;
  } cases[] = {
      {InchMMMember::kBookletInch, "25", 10},  // 25 mm is 0.98 inch
      {InchMMMember::kBookletInch, "0", 0},   {InchMMMember::kBookletInch, "13", 5},
      {InchMMMember::kBookletMM, "1.0", 25},                                         // 25.4 mm
      {InchMMMember::kBookletMM, "0.5", 13},                                         // 12.7 mm, rounded up
      {InchMMMember::kTabInch, "12.7", 50},   {InchMMMember::kTabInch, "15.0", 59},  // 0.5906 inch, limited
      {InchMMMember::kTabInch, "0.0", 0},     {InchMMMember::kTabMM, "0.50", 127},
      {InchMMMember::kTabMM, "0.59", 150},  // 14.986 mm
      {InchMMMember::kTabMM, "0.01", 3},    // 0.254 mm
  };
  for (const auto& c : cases) {
    EXPECT_EQ(features::ValueFollowingOtherUnit(c.member, c.otherText), c.value)
        << Name(c.member) << " from \"" << c.otherText << "\"";
  }
}

}  // namespace
