// A control's raw value block: 4 bytes for numeric kinds, 256 for text
// kinds, zero-filled when allocated. Every read and write stays inside it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "ControlTables.h"
#include "PDEClassLibCopy.h"
#include "Utf.h"

namespace pde::QRK_PDE_NAMESPACE {

class RawBlock {
 public:
  void allocate(std::size_t size) { bytes_.assign(size, 0); }
  void release() { bytes_ = {}; }
  void zero() { std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0}); }

  explicit operator bool() const { return !bytes_.empty(); }
  std::size_t capacity() const { return bytes_.size(); }
  std::uint8_t* get() { return bytes_.empty() ? nullptr : bytes_.data(); }
  const std::uint8_t* get() const { return bytes_.empty() ? nullptr : bytes_.data(); }

  // Copies at most the block's size; answers the bytes copied.
  std::size_t copyFrom(const void* source, std::size_t size) {
    if (!source || bytes_.empty()) return 0;
    const std::size_t count = std::min(size, bytes_.size());
    std::memcpy(bytes_.data(), source, count);
    return count;
  }

  // The first four bytes as a host-order integer (0 for a smaller block).
  std::int32_t intValue() const {
    std::int32_t value = 0;
    if (bytes_.size() >= sizeof value) std::memcpy(&value, bytes_.data(), sizeof value);
    return value;
  }
  void setIntValue(std::int32_t value) {
    if (bytes_.size() >= sizeof value) std::memcpy(bytes_.data(), &value, sizeof value);
  }

  // The text up to the first NUL (or the block's end).
  std::string_view text() const {
    const char* begin = reinterpret_cast<const char*>(bytes_.data());
    return std::string_view(begin, strnlen(begin, bytes_.size()));
  }
  // Zeroes the block and copies the text, leaving room for the NUL.
  void setText(std::string_view text) {
    zero();
    // An empty view may have no data at all, which memcpy must not be given.
    if (bytes_.empty() || text.empty()) return;
    std::memcpy(bytes_.data(), text.data(), std::min(text.size(), bytes_.size() - 1));
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A NUL-terminated UTF-8 text handed to a text control together with a
// size. The size is not a byte count that can be trusted (text fields carry
// their display width), so the text runs to its NUL, read no further than
// the larger of the size and a text block, and never ends inside a
// character.
inline std::string_view ExternalText(const void* value, std::size_t size) {
  if (!value) return {};
  const char* text = static_cast<const char*>(value);
  const std::size_t limit = std::max<std::size_t>(size, kTextBlockSize);
  const std::size_t length = strnlen(text, limit);
  return CutUtf8AtCharacter(std::string_view(text, length), length);
}

}  // namespace pde::QRK_PDE_NAMESPACE
