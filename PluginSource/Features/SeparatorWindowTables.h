// The description tables of the separator window: its tags, and the page
// list field's initial data, character filter and print-settings key.
#pragma once

#include <cstdint>

#include "PDEClassLibFeatures.h"

namespace features {

// Tags of the separator window's views (given in the interface file).
inline constexpr pde::CtrlID SeparatorPageStaticTextID = 501;
inline constexpr pde::CtrlID SeparatorPageEditTextID = 502;
inline constexpr pde::CtrlID SeparatorPageSideStaticTextID = 503;
inline constexpr pde::CtrlID SeparatorWndOKButtonID = 504;
inline constexpr pde::CtrlID SeparatorWndCancelButtonID = 505;
inline constexpr pde::CtrlID SeparatorWndDefaultButtonID = 506;
inline constexpr pde::CtrlID SeparatorWndHelpButtonID = 507;

// The largest number of separator positions in one list.
inline constexpr std::int32_t kMaxSeparatorPages = 20;
// Page numbers the printer can place a separator before.
inline constexpr int kFirstSeparatorPage = 2;
inline constexpr int kLastSeparatorPage = 9999;

// Empty at first and by default; 1 to 99 characters.
extern const pde::TextEditIniData SepPageIniData;
// Blanks, "," and the digits; refused lists show "Message22c".
extern const pde::TextEditFilterData SepPageFilterData;
// Text under SeparatorPageTicket, no preference.
extern const pde::CtrlAccessInfo SepPageTextEditAccessInfo;

}  // namespace features
