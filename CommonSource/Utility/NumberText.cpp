// Number and text conversions.
#include "NumberText.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The integer value of the text's beginning, held at the int limits.
int IntValue(const std::string& text) {
  // Only spaces, tabs and newlines count as leading blanks; empty or all-blank text reads as 0.
  size_t i = text.find_first_not_of(" \t\n");
  if (i == std::string::npos) return 0;
  bool negative = false;
  // At most one sign is taken, and the index moves past it either way.
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stopping once the value passes INT_MAX + 1 keeps the long long from overflowing, yet
    // "-2147483648" still reaches INT_MIN exactly; "99999999999" stops after ten digits and is
    // held at INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

char* itoa(int value, char* buffer, int size) {
  if (buffer == nullptr || size < 1) return nullptr;
  // Digits are written backwards from just before the closing NUL.
  char* end = buffer + size - 1;
  *end = '\0';
  if (value <= 0) return end;
  char* first = end;
  for (int rest = value; rest > 0; rest /= 10) {
    // With value 123 and size 3, '3' and '2' fill buffer[1] and buffer[0], then the 1 has no room,
    // so the empty text is answered.
    if (first == buffer) return end;  // the digits do not fit
    *--first = static_cast<char>('0' + rest % 10);
  }
  return first;
}

void ConvertIntToFloatStr(int value, char* out, int size) {
  if (out == nullptr || size < 1) return;
  // The magnitude is taken in long long so INT_MIN fits, and the sign is written apart so that -5
  // keeps its "-" although magnitude / 10 is 0.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::snprintf(out, static_cast<size_t>(size), "%s%lld.%lld", value < 0 ? "-" : "", magnitude / 10, magnitude % 10);
}

int GetStringPointCount(const char* text) {
  int count = 0;
  // A null text counts 0.
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) count += *c == '.';
  return count;
}

int GetStringPointIndex(const char* text) {
  // A null text answers 1, as the empty text does.
  if (text == nullptr) return 1;
  const char* point = std::strchr(text, '.');
  return static_cast<int>((point != nullptr ? point - text : static_cast<std::ptrdiff_t>(std::strlen(text))) + 1);
}

// With a null buffer and size 0, snprintf writes nothing and answers the length.
int GetIntegerLength(int value) { return std::snprintf(nullptr, 0, "%d", value); }

int numCompare(const std::string& a, const std::string& b, void* /*context*/) {
  const int left = IntValue(a);
  const int right = IntValue(b);
  return left < right ? -1 : (left > right ? 1 : 0);
}
