// The inch and millimetre lengths of the margin shift windows: for each
// field, its unit, text form, range and the conversions between a field's
// text, its stepper's whole-number value and the other unit's field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace features {

// Millimetres per inch, single precision: the windows' conversions round
// as the printer's own tables were made.
inline constexpr float kMillimetresPerInch = 25.4f;

enum class InchMMMember { kBookletInch, kBookletMM, kTabInch, kTabMM };

struct InchMMMemberData {
  std::int32_t minimum;
  std::int32_t maximum;
  std::size_t maxLength;   // characters the field accepts
  const char* characters;  // the characters typing may give
  const char* messageKey;  // the refusal's message
};
const InchMMMemberData& MemberData(InchMMMember member);

// The stepper value a field's text stands for.
std::int32_t ValueFromText(InchMMMember member, std::string_view text);
// The field's text for a stepper value.
std::string TextFromValue(InchMMMember member, std::int32_t value);
// The value a hidden field takes from the other unit's field text, within
// the field's range.
std::int32_t ValueFollowingOtherUnit(InchMMMember member, std::string_view otherText);
// Whether the field accepts the text (form and range); `checkCharacters`
// is false for texts typing has filtered already.
bool IsNumberValid(InchMMMember member, std::string_view text, bool checkCharacters = true);

}  // namespace features
