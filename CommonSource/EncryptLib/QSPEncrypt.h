// The QSP scramble and the Base64 text form that carry passwords through the
// print settings and the job header without showing them in clear. The
// printer knows the key and reverses both steps.
#pragma once

#include <cstdint>

// Result codes shared by the scramble and the encoder.
inline constexpr int32_t kQSPNoError = 0;
inline constexpr int32_t kQSPMissingPointer = -1;  // a required pointer is null
inline constexpr int32_t kQSPBadLength = -2;       // a length argument is out of range
inline constexpr int32_t kQSPBufferTooSmall = -3;  // the output does not fit
inline constexpr int32_t kQSPNotBase64 = -4;       // the text is not Base64 (decoder only)

// Scrambles `inLength` bytes of `in` into `out`: byte i is combined (XOR)
// with byte (i mod 4) of `key`, least significant byte first, so scrambling
// twice gives the input back. Whole groups of four bytes are written while
// they fit `capacity`, then the one to three remaining bytes.
//
// Answers kQSPMissingPointer when `in`, `out` or `written` is null,
// kQSPBadLength when `inLength` or `capacity` is below 1, and
// kQSPBufferTooSmall when the output would exceed `capacity`; then
// `*written` holds the bytes written so far (a multiple of four).
int32_t QSPEncrypt(const uint8_t* in, int32_t inLength, uint8_t* out, int32_t* written, int32_t capacity, uint32_t key);

// The Base64 alphabet (RFC 4648 section 4); "=" pads the last group.
extern const char B64CHR[65];

// Writes the Base64 text of `inLength` bytes of `in` into `out`, without
// line breaks and without a terminating NUL (pass a zero-filled buffer).
//
// Answers kQSPMissingPointer when `in` or `written` is null, or `out` is
// null while `capacity` is not 0; kQSPBadLength when `inLength` is below 1
// or `capacity` is negative; kQSPBufferTooSmall when `capacity` is 0 or
// smaller than the text, with `*written` set to the length needed (4
// characters per started group of 3 bytes). Capacity 0 is thus a size query:
//   QSPBinToB64(in, 5, nullptr, &needed, 0) == kQSPBufferTooSmall, needed == 8
int32_t QSPBinToB64(const uint8_t* in, int32_t inLength, char* out, int32_t* written, int32_t capacity);

// The reverse of QSPBinToB64: decodes `inLength` characters of Base64 text
// into `out`. Only the text QSPBinToB64 writes is accepted: a multiple of
// four characters of the alphabet, "=" only as the padding of the last
// group, and padded groups whose unused bits are zero; anything else
// answers kQSPNotBase64 and writes nothing.
//
// Answers kQSPMissingPointer when `in`, `out` or `written` is null,
// kQSPBadLength when `inLength` or `capacity` is below 1, and
// kQSPBufferTooSmall (with `*written` set to the length needed) when the
// bytes do not fit `capacity`.
int32_t QSPB64ToBin(const char* in, int32_t inLength, uint8_t* out, int32_t* written, int32_t capacity);
