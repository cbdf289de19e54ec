// PPD queries of the plug-ins.
#include "PPDHelpers.h"

#include <climits>
#include <cstring>
#include <string_view>

#include "Printing/PrintStatus.h"
#include "TextEncoding.h"
#include "Utf.h"

namespace {

// Attribute names are looked up by at most their first 19 bytes.
constexpr size_t kAttributeNameLimit = 19;
constexpr int kDefaultChoiceLimit = 255;
constexpr size_t kMailBoxDigitsLimit = 3;

// The encoding starts as Mac Roman and stays so unless GetCFStringEncodingFromPPD replaces it; the
// answer is whatever ConvertBytesToUTF8 gives.
std::optional<std::string> InPPDEncoding(const ppd_file_t* ppd, std::string_view bytes) {
  CFStringEncoding encoding = kCFStringEncodingMacRoman;
  GetCFStringEncodingFromPPD(ppd, &encoding);
  return ConvertBytesToUTF8(bytes, encoding);
}

// Exact, case-sensitive byte comparison; -1 when the option has no such choice.
int IndexOfChoice(const ppd_option_t* option, const char* choice) {
  for (int i = 0; i < option->num_choices; ++i) {
    if (std::strcmp(option->choices[i].choice, choice) == 0) return i;
  }
  return -1;
}

}  // namespace

int CheckPPDKeyIsExist(ppd_file_t* ppd, const char* keyword) {
  return ppd != nullptr && keyword != nullptr && ppdFindOption(ppd, keyword) != nullptr ? 1 : 0;
}

int CDFKeyExist(ppd_file_t* ppd, const char* name) {
  if (ppd == nullptr || name == nullptr) return 0;
  // A 25-byte name, for example, is looked up by its first 19 bytes.
  const std::string cut(name, strnlen(name, kAttributeNameLimit));
  return ppdFindAttr(ppd, cut.c_str(), nullptr) != nullptr ? 1 : 0;
}

int GetUIDefaultFromPPD(ppd_file_t* ppd, const char* keyword, std::optional<std::string>* out) {
  if (out == nullptr) return platform::kPMInvalidParameter;
  // Reset first, so a missing PPD, keyword or option leaves *out empty while still answering 0.
  out->reset();
  const ppd_option_t* option = ppd != nullptr && keyword != nullptr ? ppdFindOption(ppd, keyword) : nullptr;
  if (option != nullptr) *out = std::string(option->defchoice);
  return 0;
}

int GetUITitleFromPPD(ppd_file_t* ppd, const char* keyword, std::optional<std::string>* out) {
  // Only a missing out pointer is an error; every other case answers 0.
  if (out == nullptr) return platform::kPMInvalidParameter;
  out->reset();
  const ppd_option_t* option = ppd != nullptr && keyword != nullptr ? ppdFindOption(ppd, keyword) : nullptr;
  if (option == nullptr) return 0;
  // The PPD reader hands texts over in UTF-8, from ISO Latin 1 when the file
  // names no encoding; only a named encoding is left to the table.
  if (ppd->lang_encoding == nullptr) {
    *out = ConvertBytesToUTF8(option->text, kCFStringEncodingUTF8);
  } else {
    *out = InPPDEncoding(ppd, option->text);
  }
  return 0;
}

int GetIndexOfMarkedOptionWithKey(const ppd_option_t* option, ppd_file_t* ppd, const char* keyword) {
  if (option == nullptr) return -1;
  if (ppd != nullptr && keyword != nullptr) {
    if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword)) {
      // The marked choice may belong to another option than the one passed; when the option does
      // not list it, the option's default choice is used instead.
      const int index = IndexOfChoice(option, marked->choice);
      if (index >= 0) return index;
    }
  }
  // -1 when the default is not among the option's choices either.
  return IndexOfChoice(option, option->defchoice);
}

std::string FixPPDKeywordAccordingToType(ppd_file_t* ppd, const char* keyword) {
  if (keyword == nullptr) return {};
  std::string fixed(keyword);
  struct Brand {
    const char* manufacturer;
    const char* prefix;
  };
  static constexpr Brand kBrands[] = {{"QW", "QW"}, {"Varnel", "VL"}, {"Dovra", "QR"}};
  const ppd_attr_t* manufacturer = ppd != nullptr ? ppdFindAttr(ppd, "Manufacturer", nullptr) : nullptr;
  // Without a Manufacturer attribute, or for a keyword shorter than two bytes, the keyword is
  // returned unchanged.
  if (manufacturer == nullptr || manufacturer->value == nullptr || fixed.size() < 2) return fixed;
  for (const Brand& brand : kBrands) {
    // An exact manufacturer match replaces the keyword's first two bytes with that brand's prefix;
    // the loop does not stop, but the listed names differ, so at most one replaces.
    if (std::strcmp(manufacturer->value, brand.manufacturer) == 0) fixed.replace(0, 2, brand.prefix);
  }
  return fixed;
}

int GetPWMiniIntValueFromPPD(ppd_file_t* ppd, const char* keyword) {
  const ppd_option_t* option = ppd != nullptr && keyword != nullptr ? ppdFindOption(ppd, keyword) : nullptr;
  if (option == nullptr) return -1;
  // Digits are read from at most the first 255 bytes of the default choice, so "Level12x" gives
  // 12; a missing option answers -1.
  return getIntFromString(option->defchoice, kDefaultChoiceLimit);
}

int GetMBMaxNumberFromPPD(ppd_file_t* ppd, const char* name) {
  const ppd_attr_t* attribute = ppd != nullptr && name != nullptr ? ppdFindAttr(ppd, name, nullptr) : nullptr;
  if (attribute == nullptr || attribute->value == nullptr) return 0;
  const std::optional<std::string> value = InPPDEncoding(ppd, attribute->value);
  if (!value) return 0;
  // The first 3 characters; the digits are one byte each.
  const auto text = Utf8ToUtf16(*value);
  std::string head;
  for (size_t i = 0; text && i < text->size() && i < kMailBoxDigitsLimit; ++i) {
    // Non-ASCII units among the first three are dropped, not stopped at.
    if ((*text)[i] < 0x80) head.push_back(static_cast<char>((*text)[i]));
  }
  // For "12A" the head is "12A", the 'A' is skipped and 12 results; a failed conversion or empty
  // value gives 0.
  return getIntFromString(head.c_str(), static_cast<int>(head.size()));
}

int getIntFromString(const char* text, int count) {
  if (text == nullptr) return 0;
  long long value = 0;
  for (int i = 0; i < count && text[i] != '\0'; ++i) {
    // Non-digits are skipped rather than ending the read, so "1-2" reads 12; reading ends at count
    // bytes or a NUL.
    if (text[i] < '0' || text[i] > '9') continue;
    value = value * 10 + (text[i] - '0');
    // Held at INT_MAX as soon as the value passes it.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}
