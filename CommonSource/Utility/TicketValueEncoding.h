// How the plug-ins encode text values for the print settings so that the
// job filter reads them back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "PasswordProtection.h"

// Whether a text must travel in the byte-string form: it begins with "/" or
// holds an apostrophe, a comma or a backslash, which the option string of
// the job would otherwise mangle.
bool TicketTextNeedsByteString(std::string_view text);

// The byte-string form: "/" and the decimal value of each byte, e.g. a'b is
// "/97/39/98". At most four bytes per byte of the text.
std::string EncodeTicketByteString(std::string_view text);

// A value read back from the print settings, as the filter reads it: the
// byte-string form decoded (with the filter's own decoding, so that both
// sides agree on every edge: a field of 256 or more, or an empty one, ends
// the text), any other text unchanged.
std::string DecodeTicketByteString(std::string_view value);

// The text as a string value is written: every U+FFE4 replaced by U+00A6
// as the writer does, then the byte-string form when needed, else the text
// itself.
std::string EncodeTicketString(std::string_view text);

// The QSP-protected form of a password as it is stored: its UTF-8 bytes
// scrambled with `key` and written as Base64 text. An empty password gives
// the empty text. Base64 text that begins with "/" is stored in the
// byte-string form, because the filter decodes any value beginning with "/";
// it then reads back the Base64 text itself. Answers 0, or the scramble's
// or encoder's status (-3 when the password is too long for the buffers,
// more than 189 bytes); *out is then untouched.
int32_t EncodeQSPTicketValue(std::string_view password, uint32_t key, std::string* out);
