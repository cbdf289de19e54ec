// The formatter of a text field: refuses, with a beep, any edit whose text
// breaks the field's character filter or is wider than its maximum.
#pragma once

#include <cstdint>

#include "ControlTables.h"
#include "PDEClassLibCopy.h"
#include "Toolkit/Formatter.h"

namespace pde::QRK_PDE_NAMESPACE {

// What a refused edit reports, whichever rule it broke.
inline constexpr char kStringTooLong[] = "String too long.";

class TextEditFormatterMN : public platform::Formatter {
 public:
  TextEditFormatterMN(const TextEditFilterData* filter, std::uint32_t withMaxlength) {
    initWithFilter(filter, withMaxlength);
  }
  void initWithFilter(const TextEditFilterData* filter, std::uint32_t withMaxlength);

  // The object is the text itself.
  bool getObjectValue(std::string* object, const std::string& forString, std::string* errorDescription) override;
  std::optional<std::string> stringForObjectValue(const std::string& object) override { return object; }
  // Accepts the proposed text when every character passes the filter and
  // its display width is at most the maximum; else beeps and refuses.
  bool isPartialStringValid(const std::string& partialString, std::string* newEditingString,
                            std::string* errorDescription) override;

 private:
  const TextEditFilterData* FilterDataPtr = nullptr;
  std::uint32_t maxlength = 0;
};

}  // namespace pde::QRK_PDE_NAMESPACE
