// The large PPD of the benchmarks: 300 options of 10 choices in 10 groups
// and 5000 UIConstraints of all four forms, from a fixed seed so that every
// run measures the same file.
#pragma once

#include <string>

namespace bench {

inline constexpr int kLargePPDGroups = 10;
inline constexpr int kLargePPDOptionsPerGroup = 30;
inline constexpr int kLargePPDChoices = 10;
inline constexpr int kLargePPDConstraints = 5000;

std::string LargePPDOptionName(int option);
std::string LargePPDChoiceName(int choice);

// The PPD text; `extraLines` (whole "*Keyword: value" lines) go after the
// header, for attributes such as a cache file or a product mode.
std::string GenerateLargePPD(const std::string& extraLines = "");

}  // namespace bench
