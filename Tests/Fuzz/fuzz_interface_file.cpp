// Fuzzes the interface-file reader: any bytes as a .ui file, read into
// views. Pixmaps resolve against a folder that does not exist, so that no
// input can make the reader open files of the machine.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Interface/InterfaceDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto document = platform::InterfaceDocument::loadFromString(text, "/nonexistent/fuzz-interface", &error);
  if (document && document->rootView()) document->rootView()->viewWithTag(1);
  return 0;
}
