// What libplist cannot be trusted to read, found on the bytes before it
// reads them: it recurses once per level of nesting and would overflow the
// stack on a file nested thousands of levels deep; it copies a shared
// binary object for each reference to it; and it aborts the process (an
// assertion) when it hands out a dictionary key that holds a NUL byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::internal {

// Whether the XML or binary property list in `bytes` is safe to hand to
// libplist: it nests at most `depthLimit` elements (objects) deep; in the
// binary form it would become at most `valueLimit` values when read (a
// file of a hundred bytes can otherwise stand for billions), and no
// dictionary key holds a NUL; the XML form holds no NUL byte at all. When
// not, or when binary bytes cannot be followed (an object or reference
// outside the file, a reference cycle), answers false with the reason in
// *why. Each binary object is visited once, so the time is linear in the
// file.
bool SafeToParse(std::string_view bytes, std::size_t depthLimit, std::size_t valueLimit, std::string* why);

}  // namespace platform::internal
