// QSP scramble, Base64 encoder and decoder.
#include "QSPEncrypt.h"

namespace {

// Words are read and written little-endian. XOR of a word with the key therefore scrambles byte i
// with key byte i mod 4, exactly as KeyByte does for the tail, whatever the host byte order.
uint32_t ReadLittleEndian(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void WriteLittleEndian(uint32_t word, uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(word >> (8 * i));
}

// With key 0x04030201, bytes 0 to 3 are XORed with 01, 02, 03 and 04, and byte 4 with 01 again.
uint8_t KeyByte(uint32_t key, int32_t index) { return static_cast<uint8_t>(key >> (8 * (index % 4))); }

// The value of a Base64 character, or -1.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

const char B64CHR[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int32_t QSPEncrypt(const uint8_t* in, int32_t inLength, uint8_t* out, int32_t* written, int32_t capacity,
                   uint32_t key) {
  if (in == nullptr || out == nullptr || written == nullptr) return kQSPMissingPointer;
  if (inLength < 1 || capacity < 1) return kQSPBadLength;

  *written = 0;
  int32_t position = 0;
  // Whole four-byte groups come first. *written advances after each one, so a capacity that is too
  // small leaves it at a multiple of four.
  for (; inLength - position >= 4; position += 4) {
    if (position + 4 > capacity) return kQSPBufferTooSmall;
    WriteLittleEndian(ReadLittleEndian(in + position) ^ key, out + position);
    *written = position + 4;
  }
  if (position < inLength) {
    // The one to three tail bytes are written only if the whole input fits in the capacity.
    if (inLength > capacity) return kQSPBufferTooSmall;
    for (int32_t i = position; i < inLength; ++i) out[i] = in[i] ^ KeyByte(key, i);
    *written = inLength;
  }
  return kQSPNoError;
}

int32_t QSPBinToB64(const uint8_t* in, int32_t inLength, char* out, int32_t* written, int32_t capacity) {
  // A null out is allowed only with capacity 0, which is the size query.
  if (in == nullptr || written == nullptr || (out == nullptr && capacity != 0)) return kQSPMissingPointer;
  if (inLength < 1 || capacity < 0) return kQSPBadLength;

  // 4 characters per started group of 3 bytes; computed in 64 bits so that
  // the largest input length cannot overflow.
  const int64_t needed = (static_cast<int64_t>(inLength) + 2) / 3 * 4;
  if (capacity == 0 || capacity < needed) {
    *written = needed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(needed);
    return kQSPBufferTooSmall;
  }

  int32_t length = 0;
  for (int32_t i = 0; i < inLength; i += 3) {
    const int32_t remaining = inLength - i;
    // Missing bytes of the last group count as zero, and the characters made only from them become
    // "=". For example, bytes 4D 61 give "TWE=".
    const uint32_t group = static_cast<uint32_t>(in[i]) << 16 |
                           (remaining > 1 ? static_cast<uint32_t>(in[i + 1]) << 8 : 0) |
                           (remaining > 2 ? static_cast<uint32_t>(in[i + 2]) : 0);
    out[length++] = B64CHR[(group >> 18) & 0x3F];
    out[length++] = B64CHR[(group >> 12) & 0x3F];
    out[length++] = remaining > 1 ? B64CHR[(group >> 6) & 0x3F] : '=';
    out[length++] = remaining > 2 ? B64CHR[group & 0x3F] : '=';
  }
  *written = length;
  return kQSPNoError;
}

int32_t QSPB64ToBin(const char* in, int32_t inLength, uint8_t* out, int32_t* written, int32_t capacity) {
  if (in == nullptr || out == nullptr || written == nullptr) return kQSPMissingPointer;
  if (inLength < 1 || capacity < 1) return kQSPBadLength;
  // Only the encoder's own output is accepted, and it always comes in whole groups of four.
  if (inLength % 4 != 0) return kQSPNotBase64;
  // Counts one or two trailing "=" signs. inLength is at least 4 here, so in[inLength - 2] exists.
  // An "=" anywhere earlier fails the alphabet check below.
  const int32_t padding = (in[inLength - 1] == '=') + (in[inLength - 1] == '=' && in[inLength - 2] == '=');

  // Check the whole text before writing anything.
  for (int32_t i = 0; i < inLength - padding; ++i) {
    if (Base64Value(in[i]) < 0) return kQSPNotBase64;
  }
  if (padding > 0) {
    // The unused bits of the last character must be zero, so that one byte
    // string has exactly one text.
    const int last = Base64Value(in[inLength - padding - 1]);
    // One "=" leaves 18 bits to carry 16 bits of data, and two leave 12 bits for 8, so the low 2
    // or 4 bits must be zero. "TWE=" is accepted (E is 4); "TWF=" is not (F is 5).
    if ((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0F) != 0)) return kQSPNotBase64;
  }
  // Three bytes per group, less one for each "="; "TWE=" gives 2.
  const int32_t needed = inLength / 4 * 3 - padding;
  if (needed > capacity) {
    *written = needed;
    return kQSPBufferTooSmall;
  }

  int32_t length = 0;
  for (int32_t i = 0; i < inLength; i += 4) {
    const bool last = i + 4 == inLength;
    // Only the last group can be padded. Its missing characters add zero bits, and the bytes they
    // alone would fill are not written.
    const int32_t characters = last ? 4 - padding : 4;
    uint32_t group = 0;
    for (int32_t k = 0; k < 4; ++k) group = group << 6 | (k < characters ? Base64Value(in[i + k]) : 0);
    out[length++] = static_cast<uint8_t>(group >> 16);
    if (characters > 2) out[length++] = static_cast<uint8_t>(group >> 8);
    if (characters > 3) out[length++] = static_cast<uint8_t>(group);
  }
  *written = length;
  return kQSPNoError;
}
