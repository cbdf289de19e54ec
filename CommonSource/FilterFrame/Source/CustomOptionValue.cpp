// Decoding custom option values.
#include "CustomOptionValue.h"

std::optional<std::string> CustomOptionText(const char* value) {
  if (value == nullptr) return std::nullopt;
  std::string_view text(value);
  if (text == "None") return std::nullopt;
  constexpr std::string_view kCustom = "Custom.";
  if (text.starts_with(kCustom)) text.remove_prefix(kCustom.size());
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    decoded += text[i];
  }
  if (decoded.empty()) return std::nullopt;
  return decoded;
}
