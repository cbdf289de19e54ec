// Localised texts and the one-button alert.
#include "LocalizedText.h"

#include "Bundle/Bundle.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Image.h"

namespace pde::QRK_PDE_NAMESPACE {

std::optional<std::string> LocalizedText(const platform::Bundle* bundle, const char* key,
                                         const std::optional<std::string>& table) {
  if (!bundle || !key) return std::nullopt;
  if (table && !table->empty()) {
    // A key holds no bytes below 0x01, so this fallback value is never a
    // real translation: it tells "not in the named table" apart.
    static constexpr char kNotInTable[] = "\x01";
    std::string text = bundle->localizedStringForKey(key, kNotInTable, *table);
    if (text != kNotInTable) return text;
  }
  return bundle->localizedStringForKey(key, kNoTranslation, std::string());
}

int RunLocalizedAlert(const platform::Bundle* bundle, const char* messageKey, const std::optional<std::string>& table) {
  if (!bundle || !messageKey) return 0;
  platform::Alert alert;
  // The icon's name is fixed; only the bundle's own folder is read.
  alert.setIcon(platform::Image::initWithContentsOfFile(bundle->resourcePath().string() + "/AlertIcon.png"));
  alert.setMessageText("");
  alert.setInformativeText(*LocalizedText(bundle, messageKey, table));
  alert.addButtonWithTitle(*LocalizedText(bundle, "Alert OK Btn", table));
  alert.setAlertStyle(platform::AlertStyle::Warning);
  return alert.runModal();
}

}  // namespace pde::QRK_PDE_NAMESPACE
