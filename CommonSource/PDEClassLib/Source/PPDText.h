// Texts of a PPD (translations) in UTF-8, whatever the PPD's own encoding.
#pragma once

#include <cups/ppd.h>

#include <string>

#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE::internal {

// The text converted from the PPD's encoding; empty for a null text or bytes
// that do not convert.
std::string PPDTextToUTF8(const ppd_file_t* ppd, const char* text);

}  // namespace pde::QRK_PDE_NAMESPACE::internal
