// Text encodings of PPD files and the conversion of their bytes to UTF-8.
#pragma once

#include <cups/ppd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Encoding values as the dialog plug-ins have always numbered them.
enum CFStringEncoding : uint32_t {
  kCFStringEncodingMacRoman = 0,
  kCFStringEncodingMacJapanese = 1,
  kCFStringEncodingISOLatin1 = 0x0201,
  kCFStringEncodingWindowsLatin1 = 0x0500,
  kCFStringEncodingUTF8 = 0x08000100,
};

// Maps the PPD's language encoding (`lang_encoding` as the PPD reader gives
// it) to an encoding: "ISOLatin1", "WindowsANSI", "JIS83-RKSJ" (Mac
// Japanese, read as Shift_JIS), "UTF-8"/"UTF8"; anything else, or no PPD,
// gives Mac Roman. Answers 0, or -50 without `out`.
int GetCFStringEncodingFromPPD(const ppd_file_t* ppd, CFStringEncoding* out);

// The UTF-8 form of bytes in `encoding`; nothing when they do not convert.
std::optional<std::string> ConvertBytesToUTF8(std::string_view bytes, CFStringEncoding encoding);
