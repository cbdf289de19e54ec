// Fuzzes the constraint cache file reader: any bytes as a cache file, read
// for the section the Features panel asks for; every key read is then
// queried against a small PPD, so that indices from the file that point
// outside the PPD are exercised too.
#include <cups/ppd.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "PDEClassLibFeatures.h"

namespace {

constexpr char kPPD[] =
    "*PPD-Adobe: \"4.3\"\n*LanguageEncoding: ISOLatin1\n*ModelName: \"Fuzz\"\n"
    "*OpenGroup: G/G\n"
    "*OpenUI *OptA/A: PickOne\n*DefaultOptA: X\n*OptA None/None: \"\"\n*OptA X/X: \"\"\n*CloseUI: *OptA\n"
    "*OpenUI *OptB/B: PickOne\n*DefaultOptB: P\n*OptB Off/Off: \"\"\n*OptB P/P: \"\"\n*CloseUI: *OptB\n"
    "*CloseGroup: G\n";

ppd_file_t* SmallPPD() {
  static ppd_file_t* ppd = [] {
    FILE* file = fmemopen(const_cast<char*>(kPPD), sizeof kPPD - 1, "r");
    ppd_file_t* opened = file ? ppdOpen(file) : nullptr;
    if (file) std::fclose(file);
    if (opened) ppdMarkDefaults(opened);
    return opened;
  }();
  return ppd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XppdMultimapFeatures map;
  CQuickXPPDFeatures reader(&map, "PrintFeaturePDETiger");
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  in >> reader;

  ppd_file_t* ppd = SmallPPD();
  map.forEach([&](std::string_view key, const x_constraints&) {
    const std::string text(key);
    const std::size_t colon = text.find(':');
    const std::string option = text.substr(0, colon);
    const std::string choice = colon == std::string::npos ? "" : text.substr(colon + 1);
    IsPPDChoiceConflicted(ppd, &map, option.c_str(), choice.c_str());
  });
  return 0;
}
