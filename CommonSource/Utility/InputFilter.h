// Character range filters of the dialog's text fields: which bytes and which
// 16-bit characters a field accepts.
#pragma once

#include <cstdint>

inline constexpr int32_t kInputFilterMaxRanges = 20;

// A count followed by up to 20 ranges {low, high}, bounds inclusive. A count
// above 20 is read as 20, a negative count as 0.
struct InputFilterData {
  int32_t count;
  int32_t ranges[kInputFilterMaxRanges][2];
};

// A text field's filter: the byte filter first, the character filter second.
struct TextEditFilterData {
  InputFilterData byteFilter;
  InputFilterData characterFilter;
};
