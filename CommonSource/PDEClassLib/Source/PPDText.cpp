// PPD texts to UTF-8 through the common library's encoding table.
#include "PPDText.h"

#include "TextEncoding.h"

namespace pde::QRK_PDE_NAMESPACE::internal {

std::string PPDTextToUTF8(const ppd_file_t* ppd, const char* text) {
  if (!text) return {};
  CFStringEncoding encoding = kCFStringEncodingMacRoman;
  GetCFStringEncodingFromPPD(ppd, &encoding);
  return ConvertBytesToUTF8(text, encoding).value_or(std::string{});
}

}  // namespace pde::QRK_PDE_NAMESPACE::internal
