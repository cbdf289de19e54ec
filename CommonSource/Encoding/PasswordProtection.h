// The protected form of a password: its UTF-8 bytes scrambled with the QSP
// key and written as Base64 text. It is the form the printer receives in
// the job, and the only form in which a password kept for every user is
// stored. It hides the password from a glance, not from someone who knows
// the key: anyone who can read it and knows the key can reverse it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Sizes of the buffers that the protected value passes through.
inline constexpr int32_t kQSPScrambleCapacity = 255;
inline constexpr int32_t kQSPTextCapacity = 255;

// Writes the protected form of the password into *out. An empty password
// gives the empty text. Answers 0, or the scramble's or encoder's status
// (-1 without `out`, -3 for a password longer than 189 bytes, which does
// not fit the 255-byte buffers); *out is then untouched.
int32_t ProtectPassword(std::string_view password, uint32_t key, std::string* out);

// The reverse: decodes the Base64 text and unscrambles it with the key into
// *out. The empty text gives the empty password. Answers 0; -1 without
// `out`; -3 for a text too long for the buffers; -4 (kQSPNotBase64) for a
// text that is not the encoder's Base64, or that does not unscramble to
// UTF-8 text without NUL (a damaged value, or one made with another key).
// *out is then untouched.
int32_t RevealPassword(std::string_view protectedText, uint32_t key, std::string* out);
