// Writes the Features bundle's Contents/Info.plist to standard output.
//
// The per-mode no-support lists and PMPPDKeysSupported are derived from the
// product modes' key lists, so that every option gets exactly one control:
// - PMPPDKeysSupported is every key of every mode;
// - a mode's no-support list is every supported key the mode does not own
//   (the dialog shows those itself), plus the keys that only the panel's own
//   groups show (separator list, its paper type and the Advanced Features
//   options), so that the generic pages never show them a second time. The
//   cover and layout options are added at run time when their own group is
//   built, and are shown on their PPD group's page otherwise.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "FeaturesKeywords.h"

using namespace features;

namespace {

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

void Key(const std::string& key, const std::string& value) {
  std::cout << "  <key>" << Escape(key) << "</key>\n  <string>" << Escape(value) << "</string>\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string version = argc > 1 ? argv[1] : "1.0";
  std::vector<std::string> supported;
  for (const ProductModePPDKeyInfo* row = productModePPDKeyInfo; row->modeName; ++row) {
    for (KeywordList key = row->keys; *key; ++key) {
      if (std::find(supported.begin(), supported.end(), *key) == supported.end()) supported.emplace_back(*key);
    }
  }
  const char* const ownGroupsOnly[] = {
      KPPDIntSheet, KPPDIntSheetMediaTypeKey, KPPDTabMarginShiftKeyEx, KPPDNumberInSequence,
      KPPDQWJog,    KPPDTrimmerShiftKeyEx};

  std::cout << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  Key("CFBundleIdentifier", "com.kelvarion.qrk.pde.Features");
  Key("CFBundleName", "Features");
  Key("CFBundleExecutable", "Features.so");
  Key("NSPrincipalClass", "PrintFeaturesPDEPluginqrk");
  Key("CFBundleDevelopmentRegion", "en");
  Key("CFBundleShortVersionString", version);
  Key("CFBundleHelpBookFolder", "Help");
  Key("CFBundleHelpBookName", "Printer Features Help");
  for (const ProductModePPDKeyInfo* row = productModePPDKeyInfo; row->modeName; ++row) {
    std::cout << "  <key>" << row->modeName << "</key>\n  <array>\n    <array>\n";
    for (const std::string& key : supported) {
      const bool owned = KeywordInList(row->keys, key.c_str());
      const bool ownGroup = std::find_if(std::begin(ownGroupsOnly), std::end(ownGroupsOnly),
                                         [&](const char* k) { return key == k; }) != std::end(ownGroupsOnly);
      if (!owned || ownGroup) std::cout << "      <string>" << Escape(key) << "</string>\n";
    }
    std::cout << "    </array>\n  </array>\n";
  }
  std::cout << "  <key>" << kQWPPDKeySupported << "</key>\n  <array>\n";
  for (const std::string& key : supported) std::cout << "    <string>" << Escape(key) << "</string>\n";
  std::cout << "  </array>\n</dict>\n</plist>\n";
  return 0;
}
