// Fuzzes the property-list reader (Info.plist files, localization tables,
// preference files): any bytes, XML or binary, read into values; what is
// read is written as XML and read again, as a preference write does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PropertyList/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto value = platform::ParsePropertyList(bytes, &error);
  if (!value) return 0;
  // Only the second read's crash-freedom matters here, not its answer.
  if (auto xml = platform::PropertyListToXml(*value)) (void)platform::ParsePropertyList(*xml, &error);
  return 0;
}
