// Conversions of the margin shift lengths.
#include "InchMMUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace features {
namespace {

// The unit factors are single precision, as the stored values always were.
constexpr float kCentimetresPerInch = 2.54f;

// Rows are indexed by the enum's order, so the two must change together. Booklet inch is in tenths
// (0.0 to 1.0) and booklet mm is whole (0 to 25). Tab inch is in hundredths (0.00 to 0.59) and tab
// mm is in tenths (0.0 to 15.0). No character set has '-'.
const InchMMMemberData kMembers[] = {
    {0, 10, 3, ".0123456789", "Message22e2"},
    {0, 25, 2, "0123456789", "Message22e"},
    {0, 59, 4, ".0123456789", "Message22b2"},
    {0, 150, 4, ".0123456789", "Message22b"},
};

// The decimal value of the text's leading number, 0 without one.
double LeadingNumber(std::string_view text) {
  // strtod needs a terminated string, which a string_view does not guarantee. Text without a
  // number gives 0.
  const std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

std::int32_t LeadingInteger(std::string_view text) {
  const std::string copy(text);
  // strtol stops at '.', so "12.5" gives 12.
  return static_cast<std::int32_t>(std::strtol(copy.c_str(), nullptr, 10));
}

bool InRange(InchMMMember member, long value) {
  const InchMMMemberData& data = MemberData(member);
  return value >= data.minimum && value <= data.maximum;
}

// No "." at either end, at most one, and `digitsAfter` digits after it
// (0: any number).
bool DecimalForm(std::string_view text, std::size_t digitsAfter) {
  // This refuses ".5", "5." and empty text.
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return true;
  if (text.find('.', point + 1) != std::string_view::npos) return false;
  // "1.25" fails when digitsAfter is 1, because it has two digits after the point.
  return digitsAfter == 0 || text.size() - point - 1 == digitsAfter;
}

}  // namespace

const InchMMMemberData& MemberData(InchMMMember member) { return kMembers[static_cast<int>(member)]; }

std::int32_t ValueFromText(InchMMMember member, std::string_view text) {
  const double number = LeadingNumber(text);
  switch (member) {
    case InchMMMember::kBookletInch:
    case InchMMMember::kTabMM:
      // The value is in tenths: "0.7" gives 7 and "12.5" gives 125.
      return static_cast<std::int32_t>(std::lrint(10 * number));
    case InchMMMember::kBookletMM:
      return LeadingInteger(text);
    case InchMMMember::kTabInch:
      // This rounds to hundredths with the half rounded up, then drops the sign. For example,
      // "0.256" gives trunc((256 + 5) / 10) = 26.
      return static_cast<std::int32_t>(std::abs(std::trunc((1000 * number + 5) / 10)));
  }
  return 0;
}

std::string TextFromValue(InchMMMember member, std::int32_t value) {
  // The sign is written apart, so the / and % below work on the magnitude: -7 gives "-0.7".
  const std::string sign = value < 0 ? "-" : "";
  const std::int32_t magnitude = std::abs(value);
  switch (member) {
    case InchMMMember::kBookletInch:
    case InchMMMember::kTabMM:
      return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    case InchMMMember::kBookletMM:
      return sign + std::to_string(magnitude);
    case InchMMMember::kTabInch:
      // Only the last two digits are shown: 5 gives "0.05". The range maximum of 59 keeps values
      // below 100.
      return sign + "0." + std::to_string(magnitude / 10 % 10) + std::to_string(magnitude % 10);
  }
  return {};
}

std::int32_t ValueFollowingOtherUnit(InchMMMember member, std::string_view otherText) {
  // The text's number is read in double precision; only the unit factors
  // are single precision.
  const double other = LeadingNumber(otherText);
  const InchMMMemberData& data = MemberData(member);
  const bool negative = !otherText.empty() && otherText.front() == '-';
  double value = 0;
  switch (member) {
    case InchMMMember::kBookletInch:
      // A mm text gives tenths of an inch: "25" gives 25 / 2.54 ≈ 9.84, which rounds to 10 (1.0
      // in).
      value = std::round(other / static_cast<double>(kCentimetresPerInch));
      break;
    case InchMMMember::kBookletMM:
      value = std::round(static_cast<double>(kMillimetresPerInch) * other);
      break;
    case InchMMMember::kTabInch:
    case InchMMMember::kTabMM: {
      const double t = member == InchMMMember::kTabInch ? 10.0 * other / static_cast<double>(kCentimetresPerInch)
                                                        : 10.0 * static_cast<double>(kMillimetresPerInch) * other;
      // Halves round away from zero. For "5" mm to tab inch, t = 50 / 2.54 ≈ 19.69, giving 20.
      value = negative ? std::trunc(t - 0.5) : std::trunc(t + 0.5);
      break;
    }
  }
  // Results are pulled into range: "30" mm gives 11.8 ≈ 12 for booklet inch, clamped to 10.
  return static_cast<std::int32_t>(std::clamp<double>(value, data.minimum, data.maximum));
}

bool IsNumberValid(InchMMMember member, std::string_view text, bool checkCharacters) {
  const InchMMMemberData& data = MemberData(member);
  // Booklet mm "100" fails here, since it has 3 characters and the limit is 2.
  if (text.empty() || text.size() > data.maxLength) return false;
  if (checkCharacters && text.find_first_not_of(data.characters) != std::string_view::npos) return false;
  switch (member) {
    case InchMMMember::kBookletInch:
    case InchMMMember::kTabMM:
      // "1.0" gives 10, which is within range. "1.5" gives 15, which is refused.
      return DecimalForm(text, 1) && InRange(member, std::lrint(10 * LeadingNumber(text)));
    case InchMMMember::kBookletMM:
      return InRange(member, LeadingInteger(text));
    case InchMMMember::kTabInch: {
      if (!DecimalForm(text, 0)) return false;
      const std::size_t point = text.find('.');
      // The point must be second with at least one digit after it: "0.5" passes and "10.5" fails.
      // "0.6" then gives 60, which the range refuses.
      if (point != std::string_view::npos && (point != 1 || text.size() < 3)) return false;
      return InRange(member, std::lrint(100 * LeadingNumber(text)));
    }
  }
  return false;
}

}  // namespace features
