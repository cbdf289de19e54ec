// Bundle, help and resource-name helpers of the plug-ins.
#include "PlugInBundle.h"

#include "Bundle/Bundle.h"
#include "Help/HelpViewer.h"
#include "Utf.h"

namespace {

// Status answered by RegisterMyHelpBook and GotoHelpPage when the bundle, its location or the book
// key is missing.
constexpr int kNotFound = -43;
// Byte cap for NSStringCreateWithCFString; the text is cut before any character that would
// straddle it.
constexpr size_t kStringLimit = 255;
// Fallback handed to localizedStringForKey, so a missing translation yields this text as the book
// name.
constexpr char kNoTranslation[] = "no translation";

}  // namespace

std::string GetAppClientID() { return ThisPlugInIdentity().clientID; }

platform::Bundle* GetAppBundleRef() {
  return platform::CFBundleGetBundleWithIdentifier(ThisPlugInIdentity().bundleIdentifier);
}

int RegisterMyHelpBook() {
  const platform::Bundle* bundle = GetAppBundleRef();
  // Registration needs the bundle's location on disk, so an empty path counts as not found too.
  if (bundle == nullptr || bundle->bundlePath().empty()) return kNotFound;
  return platform::AHRegisterHelpBook(bundle->bundlePath());
}

int GotoHelpPage(const platform::Bundle* bundle, std::string_view path, std::string_view anchor, const char* bookKey) {
  if (bundle == nullptr || bookKey == nullptr) return kNotFound;
  const std::string bookName = bundle->localizedStringForKey(bookKey, kNoTranslation, "");
  return platform::AHGotoPage(bookName, path, anchor);
}

std::string GetAppResourceName(std::string_view name, int part) {
  // When there is no "-", dash is npos and substr(0, npos) gives the whole name as part 0. For
  // "JBA_-JBA.htm", dash is 4: part 0 is "JBA_" and part 1 is substr(5), "JBA.htm".
  const size_t dash = name.find('-');
  if (part == 0) return std::string(name.substr(0, dash));
  // Part 1 exists only when a "-" was found; a name without one, or any other part number, gives
  // an empty string.
  if (part == 1 && dash != std::string_view::npos) return std::string(name.substr(dash + 1));
  return {};
}

std::string GetAppFullResourceName(std::string_view name, int kind, std::string_view prefix0,
                                   std::string_view prefix1) {
  if (kind == 0) return std::string(prefix0) + std::string(name);
  if (kind == 1) return std::string(prefix1) + std::string(name);
  return std::string(name);
}

std::optional<std::string> NSStringCreateWithCFString(const char* text) {
  if (text == nullptr) return std::nullopt;
  // A null text is the only way to get none; every other text yields a string, possibly shortened.
  return std::string(CutUtf8AtCharacter(text, kStringLimit));
}

void ReleaseCFString(std::optional<std::string>* reference) {
  if (reference != nullptr) reference->reset();
}
