// The QSP key setting of a plug-in bundle.
#include "QSPKeySetting.h"

#include "Bundle/Bundle.h"
#include "Printing/PrintStatus.h"

int GetQSPKeyFromBundle(const platform::Bundle* bundle, uint32_t* key) {
  if (key == nullptr) return platform::kPMInvalidParameter;
  // No bundle is treated like a missing entry, so the default key applies.
  const platform::PlistValue* entry = bundle != nullptr ? bundle->objectForInfoDictionaryKey(kQSPKeyInfoKey) : nullptr;
  if (entry == nullptr) {
    *key = kQSPDefaultKey;
    return 0;
  }
  if (const std::int64_t* number = entry->asInteger()) {
    // The range is checked before narrowing, so 0x100000000 is refused rather than wrapping to 0;
    // *key is not written.
    if (*number < 0 || *number > 0xFFFFFFFFLL) return platform::kPMInvalidParameter;
    *key = static_cast<uint32_t>(*number);
    return 0;
  }
  // A string must parse as a key; any other plist type, such as a boolean, is refused.
  if (const std::string* text = entry->asString()) return ParseQSPKey(*text, key) ? 0 : platform::kPMInvalidParameter;
  return platform::kPMInvalidParameter;
}
