// How deeply a property list nests, and how many values it stands for,
// measured on its bytes before libplist reads them: the library (and the
// conversion of its nodes) recurses once per level and would overflow the
// stack on a file nested thousands of levels deep.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::internal {

// Whether the XML or binary property list in `bytes` nests at most
// `depthLimit` elements (objects) deep and, for the binary form, would
// become at most `valueLimit` values when read. A binary object may be
// referred to many times and libplist copies it for each reference, so a
// file of a hundred bytes can stand for billions of values. When not, or
// when binary bytes cannot be followed (an object or reference outside the
// file, a reference cycle), answers false with the reason in *why. Each
// binary object is visited once, so the time is linear in the file.
bool WithinLimits(std::string_view bytes, std::size_t depthLimit, std::size_t valueLimit,
                  std::string* why);

}  // namespace platform::internal
