// Value encodings of the print-settings writers.
#include "TicketValueEncoding.h"

#include <cstdint>

#include "ByteStringText.h"
#include "PasswordProtection.h"
#include "QSPEncrypt.h"

bool TicketTextNeedsByteString(std::string_view text) {
  // A leading "/" would make the filter decode the value, and these three characters would be
  // mangled in the job's option string.
  return text.starts_with('/') || text.find_first_of("',\\") != std::string_view::npos;
}

std::string EncodeTicketByteString(std::string_view text) {
  std::string encoded;
  // Each byte needs at most "/" plus three digits (255).
  encoded.reserve(text.size() * 4);
  for (char c : text) {
    encoded += '/';
    // The unsigned cast makes bytes above 0x7F give 128 to 255, not negative numbers: "é" (C3 A9)
    // becomes "/195/169".
    encoded += std::to_string(static_cast<uint8_t>(c));
  }
  return encoded;
}

std::string EncodeTicketString(std::string_view text) {
  // The writer stores U+00A6 for every U+FFE4, but it cannot see them once
  // the bytes are encoded; replace them first so that both forms agree.
  constexpr std::string_view kFullwidthBrokenBar = "\xEF\xBF\xA4";
  constexpr std::string_view kBrokenBar = "\xC2\xA6";
  std::string value(text);
  for (size_t at = value.find(kFullwidthBrokenBar); at != std::string::npos;
       at = value.find(kFullwidthBrokenBar, at + kBrokenBar.size())) {
    value.replace(at, kFullwidthBrokenBar.size(), kBrokenBar);
  }
  // The decision is made on the replaced text, the same bytes that get written.
  return TicketTextNeedsByteString(value) ? EncodeTicketByteString(value) : value;
}

int32_t EncodeQSPTicketValue(std::string_view password, uint32_t key, std::string* out) {
  if (out == nullptr) return kQSPMissingPointer;
  std::string base64;
  // The status is passed on unchanged, and *out is only written on success.
  const int32_t status = ProtectPassword(password, key, &base64);
  if (status != kQSPNoError) return status;
  *out = base64.starts_with('/') ? EncodeTicketByteString(base64) : base64;
  return kQSPNoError;
}

std::string DecodeTicketByteString(std::string_view value) {
  std::string buffer(value);
  // numstrtochar works in place on a NUL-terminated buffer, so a terminator is added to the copy.
  buffer.push_back('\0');
  numstrtochar(buffer.data(), static_cast<int>(buffer.size()));
  // Construction from c_str stops at the first NUL, so the text ends wherever the decoding put
  // one.
  return std::string(buffer.c_str());
}
