// The QSP key setting of a plug-in bundle.
#include "QSPKeySetting.h"

#include <charconv>
#include <string_view>

#include "Bundle/Bundle.h"
#include "Printing/PrintStatus.h"

namespace {

bool ParseKey(std::string_view text, uint32_t* key) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty()) return false;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  *key = value;
  return true;
}

}  // namespace

int GetQSPKeyFromBundle(const platform::Bundle* bundle, uint32_t* key) {
  if (key == nullptr) return platform::kPMInvalidParameter;
  const platform::PlistValue* entry = bundle != nullptr ? bundle->objectForInfoDictionaryKey(kQSPKeyInfoKey) : nullptr;
  if (entry == nullptr) {
    *key = kQSPDefaultKey;
    return 0;
  }
  if (const std::int64_t* number = entry->asInteger()) {
    if (*number < 0 || *number > 0xFFFFFFFFLL) return platform::kPMInvalidParameter;
    *key = static_cast<uint32_t>(*number);
    return 0;
  }
  if (const std::string* text = entry->asString()) return ParseKey(*text, key) ? 0 : platform::kPMInvalidParameter;
  return platform::kPMInvalidParameter;
}
