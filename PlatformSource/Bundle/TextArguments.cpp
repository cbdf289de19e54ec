// Literal argument substitution in translated texts.
#include "Bundle/TextArguments.h"

#include <cctype>

namespace platform {
namespace {

// The length of a conversion after "%" and its optional "N$" (0 if none):
// one of @ s d i u, with at most two "l" before d, i or u.
std::size_t ConversionLength(std::string_view rest) {
  // Examples: "@ x" gives 1 and "lld" gives 3. "lllu" gives 0, because at most two "l" are counted
  // and rest[2] is not d, i or u. "ls" gives 0.
  if (rest.empty()) return 0;
  if (rest[0] == '@' || rest[0] == 's' || rest[0] == 'd' || rest[0] == 'i' || rest[0] == 'u') return 1;
  std::size_t longs = 0;
  while (longs < rest.size() && longs < 2 && rest[longs] == 'l') ++longs;
  if (longs > 0 && longs < rest.size() && (rest[longs] == 'd' || rest[longs] == 'i' || rest[longs] == 'u')) {
    return longs + 1;
  }
  return 0;
}

}  // namespace

std::string SubstituteArguments(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    std::string_view rest = format.substr(i + 1);
    if (!rest.empty() && rest[0] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    // Optional position "N$".
    std::size_t digits = 0;
    std::size_t position = 0;
    // At most three digits are read. For "%1234$@", position is 123 but rest[3] is '4', not '$',
    // so the sequence is not positional; ConversionLength("1234$@") is 0 and the '%' stays
    // literal.
    while (digits < rest.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
      position = position * 10 + static_cast<std::size_t>(rest[digits] - '0');
      ++digits;
    }
    // "%0$d" is not positional, because position 0 is excluded.
    const bool positional = digits > 0 && digits < rest.size() && rest[digits] == '$' && position > 0;
    const std::size_t skip = positional ? digits + 1 : 0;
    const std::size_t length = ConversionLength(rest.substr(skip));
    // A positional placeholder does not advance next: "%2$@ %@" gives the second argument, then
    // the first.
    const std::size_t index = positional ? position - 1 : next;
    // Only the '%' is copied and i moves one step, so the characters after it are copied as plain
    // text on later passes.
    if (length == 0 || index >= arguments.size()) {
      out += '%';
      ++i;
      continue;
    }
    out += arguments[index];
    if (!positional) ++next;
    i += 1 + skip + length;
  }
  return out;
}

std::string ReplaceFirstMarker(std::string_view text, std::string_view marker, std::string_view value) {
  // An empty marker would match at offset 0; it is treated as absent instead.
  const std::size_t at = marker.empty() ? std::string_view::npos : text.find(marker);
  if (at == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, at));
  out += value;
  out += text.substr(at + marker.size());
  return out;
}

}  // namespace platform
