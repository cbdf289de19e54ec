// Decoding byte-string values.
#include "ByteStringText.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

void numstrtochar(char* text, int limit) {
  if (text == nullptr || limit <= 0 || text[0] != '/') return;
  size_t end = strnlen(text, static_cast<size_t>(limit));
  if (end == static_cast<size_t>(limit)) text[--end] = '\0';  // keep a terminator in the buffer
  size_t read = 1;                                            // just after the leading "/"
  size_t written = 0;
  while (true) {
    const size_t fieldStart = read;
    while (read < end && text[read] != '/') ++read;
    const bool last = read >= end;
    text[read] = '\0';
    // strtol saturates where atoi would wrap, so a huge field stays "above 256".
    const long value = std::strtol(text + fieldStart, nullptr, 10);
    const unsigned char byte = value <= 256 ? static_cast<unsigned char>(value % 256) : 0;
    // The decoded text never outruns the reading position: every field
    // takes at least its "/" and gives one byte.
    text[written++] = static_cast<char>(byte);
    text[written] = '\0';
    if (byte == 0 || last) return;
    ++read;
  }
}
