// PPD texts to UTF-8 through the common library's encoding table.
#include "PPDText.h"

#include "TextEncoding.h"

namespace pde::QRK_PDE_NAMESPACE::internal {

std::string PPDTextToUTF8(const ppd_file_t* ppd, const char* text) {
  if (!text) return {};
  // The PPD reader hands texts over in UTF-8, from ISO Latin 1 when the file
  // names no encoding; only a named encoding is left to the table.
  CFStringEncoding encoding = kCFStringEncodingUTF8;
  if (ppd == nullptr || ppd->lang_encoding != nullptr) GetCFStringEncodingFromPPD(ppd, &encoding);
  return ConvertBytesToUTF8(text, encoding).value_or(std::string{});
}

}  // namespace pde::QRK_PDE_NAMESPACE::internal
