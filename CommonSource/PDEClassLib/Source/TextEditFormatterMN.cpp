// The text field's formatter.
#include "TextEditFormatterMN.h"

#include "PlugInTextFunctions.h"
#include "Toolkit/Application.h"
#include "Utf.h"

namespace pde::QRK_PDE_NAMESPACE {

void TextEditFormatterMN::initWithFilter(const TextEditFilterData* filter, std::uint32_t withMaxlength) {
  // Only the pointer is kept, so the filter record must outlive the formatter.
  FilterDataPtr = filter;
  maxlength = withMaxlength;
}

bool TextEditFormatterMN::getObjectValue(std::string* object, const std::string& forString, std::string*) {
  if (object) *object = forString;
  return true;
}

bool TextEditFormatterMN::isPartialStringValid(const std::string& partialString, std::string* newEditingString,
                                               std::string* errorDescription) {
  const auto text = Utf8ToUtf16(partialString);
  // Without a filter every edit is refused, as is text that cannot be converted to UTF-16; a width
  // equal to maxlength is still accepted.
  const bool accepted = text && FilterDataPtr && validateInput(*text, &FilterDataPtr->filters) == 1 &&
                        static_cast<std::uint32_t>(GetStringLength(*text)) <= maxlength;
  if (accepted) {
    if (newEditingString) *newEditingString = partialString;
    return true;
  }
  // The same message is reported for a filter failure as for a length failure.
  if (errorDescription) *errorDescription = kStringTooLong;
  platform::NSBeep();
  return false;
}

}  // namespace pde::QRK_PDE_NAMESPACE
