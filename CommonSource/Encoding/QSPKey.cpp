// Reading a QSP key setting.
#include "QSPKey.h"

#include <charconv>

bool ParseQSPKey(std::string_view text, uint32_t* key) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  // Rejects both the empty text and a bare "0x".
  if (text.empty()) return false;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars must consume the whole text. A sign, trailing characters or a value above
  // 0xFFFFFFFF all fail.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  *key = value;
  return true;
}
