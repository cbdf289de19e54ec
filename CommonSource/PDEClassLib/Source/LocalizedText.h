// Localised texts of the plug-in bundle and the plug-ins' one-button alert.
#pragma once

#include <optional>
#include <string>

#include "PDEClassLibCopy.h"

namespace platform {
class Bundle;
}

namespace pde::QRK_PDE_NAMESPACE {

// What a lookup answers for a key the table does not have.
inline constexpr char kNoTranslation[] = "no translation";

// The key's text in the table the printer names, else in the bundle's
// default table (a printer may name a table this bundle lacks, or one
// without the key); "no translation" when neither has it; nothing without
// bundle or key.
std::optional<std::string> LocalizedText(const platform::Bundle* bundle, const char* key,
                                         const std::optional<std::string>& table);

// Runs the warning alert with the bundle's AlertIcon.png, an empty message,
// the key's text as informative text and one "Alert OK Btn" button; answers
// the alert's response, or 0 without bundle or key (nothing shown).
int RunLocalizedAlert(const platform::Bundle* bundle, const char* messageKey, const std::optional<std::string>& table);

}  // namespace pde::QRK_PDE_NAMESPACE
