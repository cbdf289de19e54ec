// Protecting and revealing passwords with the QSP scramble and Base64.
#include "PasswordProtection.h"

#include <algorithm>

#include "QSPEncrypt.h"
#include "Utf.h"

namespace {

// Clears a buffer that held password bytes.
template <class T, std::size_t N>
void Wipe(T (&buffer)[N]) {
  // The volatile access keeps the compiler from dropping these stores to a buffer that is about to
  // go out of scope.
  volatile T* bytes = buffer;
  for (std::size_t i = 0; i < N; ++i) bytes[i] = 0;
}

}  // namespace

int32_t ProtectPassword(std::string_view password, uint32_t key, std::string* out) {
  if (out == nullptr) return kQSPMissingPointer;
  if (password.empty()) {
    out->clear();
    return kQSPNoError;
  }
  // Every byte of the password is scrambled, so that a password with
  // characters outside ASCII reaches the printer whole.
  if (password.size() > static_cast<size_t>(kQSPScrambleCapacity)) return kQSPBufferTooSmall;
  uint8_t scrambled[kQSPScrambleCapacity] = {};
  int32_t scrambledLength = 0;
  int32_t status = QSPEncrypt(reinterpret_cast<const uint8_t*>(password.data()), static_cast<int32_t>(password.size()),
                              scrambled, &scrambledLength, kQSPScrambleCapacity, key);
  char text[kQSPTextCapacity + 1] = {};
  int32_t textLength = 0;
  if (status == kQSPNoError) status = QSPBinToB64(scrambled, scrambledLength, text, &textLength, kQSPTextCapacity);
  // *out changes only on success; on any failure it keeps its old content.
  if (status == kQSPNoError) out->assign(text, static_cast<size_t>(textLength));
  Wipe(scrambled);
  return status;
}

int32_t RevealPassword(std::string_view protectedText, uint32_t key, std::string* out) {
  if (out == nullptr) return kQSPMissingPointer;
  if (protectedText.empty()) {
    out->clear();
    return kQSPNoError;
  }
  // A text that passes this check decodes to at most 189 bytes. 252 is the longest multiple of
  // four within 255, and any other length fails in the decoder.
  if (protectedText.size() > static_cast<size_t>(kQSPTextCapacity)) return kQSPBufferTooSmall;
  uint8_t scrambled[kQSPScrambleCapacity] = {};
  int32_t scrambledLength = 0;
  int32_t status = QSPB64ToBin(protectedText.data(), static_cast<int32_t>(protectedText.size()), scrambled,
                               &scrambledLength, kQSPScrambleCapacity);
  char password[kQSPScrambleCapacity] = {};
  int32_t passwordLength = 0;
  if (status == kQSPNoError) {
    // XOR with the key undoes itself, so the same scramble reverses the protection.
    status = QSPEncrypt(scrambled, scrambledLength, reinterpret_cast<uint8_t*>(password), &passwordLength,
                        kQSPScrambleCapacity, key);
  }
  if (status == kQSPNoError) {
    const std::string_view text(password, static_cast<size_t>(passwordLength));
    // Bytes that are not UTF-8 or that hold a NUL, as a value scrambled with another key may give,
    // are reported as kQSPNotBase64. The UTF-16 result is only a check and is dropped.
    if (text.find('\0') != std::string_view::npos || !Utf8ToUtf16(text)) {
      status = kQSPNotBase64;
    } else {
      out->assign(text);
    }
  }
  // Both the scrambled bytes and the clear password are cleared on every path that gets past the
  // length check.
  Wipe(scrambled);
  Wipe(password);
  return status;
}
