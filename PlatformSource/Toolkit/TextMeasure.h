// The width a text takes on screen, for captions that size themselves.
//
// Headless, the width is a fixed, documented measure so that layouts and
// tests come out the same on every machine: each character counts
//   0      for combining marks (U+0300-U+036F, U+20D0-U+20FF, U+FE20-U+FE2F)
//          and zero-width characters (U+200B-U+200F, U+FEFF),
//   1.0 em for wide characters (Hangul, CJK, kana, full-width forms: the
//          East Asian wide and full-width ranges),
//   0.6 em for every other character,
// where one em is the font size in points. A renderer that draws the views
// with a real font installs its own measure with SetTextMeasure, and every
// caption then follows the real font.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

inline constexpr double kSystemFontSize = 13.0;

// Width in points of the UTF-8 text in the system font of the given size.
double TextWidth(std::string_view text, double fontSize = kSystemFontSize);

// The fixed headless measure described above.
double HeadlessTextWidth(std::string_view text, double fontSize);

// Replaces the measure for the whole process; an empty function puts the
// headless measure back.
using TextMeasure = std::function<double(std::string_view text, double fontSize)>;
void SetTextMeasure(TextMeasure measure);

}  // namespace platform
