// Conversion between our property list values and libplist nodes.
#include "PropertyList/PropertyList.h"

#include <plist/plist.h>

#include <cstring>

#include "PropertyList/PropertyListLimits.h"
#include "System/RegularFile.h"

namespace platform {
namespace {

// Owns a libplist node tree, so ParsePropertyList and PropertyListToXml free it on every return
// path.
struct NodeDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

// libplist keeps a date as a double (seconds since 2001) but its date
// accessors pass whole seconds in 32 bits, which hold only 1933 to 2069.
// The binary form carries the double itself, so dates are read and made
// through a one-object binary list: "bplist00", 0x33, the big-endian double,
// the offset table and the trailer.
constexpr std::size_t kDateListSize = 8 + 9 + 1 + 32;

// Serializes the node to binary and reads the object right after the 8-byte header; answers
// nothing when there is no output, it is shorter than 17 bytes or the first object is not the 0x33
// date marker.
std::optional<double> DateSecondsOf(plist_t node) {
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(node, &bytes, &length);
  std::optional<double> seconds;
  if (bytes && length >= 17 && static_cast<std::uint8_t>(bytes[8]) == 0x33) {
    std::uint64_t bits = 0;
    // The double is stored big-endian, so shifting its bytes in one at a time gives the same bits
    // on any host before memcpy reinterprets them.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[9 + i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    seconds = value;
  }
  // The buffer is released on both paths, including when the check above fails.
  free(bytes);
  return seconds;
}

// The buffer starts zeroed apart from the header and marker, the remaining bytes are filled in,
// and libplist parses it, so the node carries the full double; node stays null when libplist
// rejects the bytes.
plist_t NewDate(double seconds) {
  unsigned char list[kDateListSize] = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x33};
  std::uint64_t bits;
  std::memcpy(&bits, &seconds, sizeof bits);
  // Most significant byte first, the order DateSecondsOf reads back.
  for (int i = 0; i < 8; ++i) list[9 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  list[17] = 8;  // the offset table: the date is at offset 8
  unsigned char* trailer = list + 18;
  trailer[6] = 1;   // offset size
  trailer[7] = 1;   // reference size
  trailer[15] = 1;  // one object, the top one (0), table at 17
  trailer[31] = 17;
  plist_t node = nullptr;
  plist_from_bin(reinterpret_cast<const char*>(list), sizeof list, &node);
  return node;
}

// Converts recursively; an unsupported node type or unreadable date anywhere makes the whole
// conversion answer nothing instead of dropping that part.
std::optional<PlistValue> FromNode(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return PlistValue(value != 0);
    }
    case PLIST_UINT: {
      std::uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return PlistValue(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return PlistValue(value);
    }
    case PLIST_STRING: {
      // A string may hold NUL bytes, on which libplist's copying accessor
      // aborts the process (it asserts the length): take the bytes as they are.
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return PlistValue(text ? std::string(text, length) : std::string());
    }
    case PLIST_DATA: {
      char* bytes = nullptr;
      std::uint64_t length = 0;
      plist_get_data_val(node, &bytes, &length);
      // The bytes are copied into PlistData and libplist's buffer is freed at once.
      PlistData value(bytes, bytes + length);
      free(bytes);
      return PlistValue(std::move(value));
    }
    case PLIST_DATE: {
      auto seconds = DateSecondsOf(node);
      if (!seconds) return std::nullopt;
      return PlistValue(PlistValue::DateSeconds{*seconds});
    }
    case PLIST_ARRAY: {
      PlistArray items;
      std::uint32_t count = plist_array_get_size(node);
      for (std::uint32_t i = 0; i < count; ++i) {
        // No depth is counted here; ParsePropertyList, the caller, has already refused lists
        // nested beyond kMaxPropertyListDepth.
        auto item = FromNode(plist_array_get_item(node, i));
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
      }
      return PlistValue(std::move(items));
    }
    case PLIST_DICT: {
      PlistDictionary entries;
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      for (;;) {
        char* key = nullptr;
        plist_t child = nullptr;
        plist_dict_next_item(node, iter, &key, &child);
        // A null child ends the iteration; the key is freed in case one was still handed back.
        if (!child) {
          free(key);
          break;
        }
        auto item = FromNode(child);
        // A null key becomes the empty string, and emplace keeps the first of two entries with the
        // same name.
        std::string name = key ? key : "";
        free(key);
        if (!item) {
          // The iterator is freed on this early exit as well as after the loop.
          free(iter);
          return std::nullopt;
        }
        entries.emplace(std::move(name), std::move(*item));
      }
      free(iter);
      return PlistValue(std::move(entries));
    }
    default:
      return std::nullopt;
  }
}

// depth is 1 for the top value and grows by one per container, so a chain of 257 nested arrays
// answers null; callers read any null as failure.
plist_t ToNode(const PlistValue& value, std::size_t depth = 1) {
  if (depth > kMaxPropertyListDepth) return nullptr;
  struct Visitor {
    std::size_t depth;
    plist_t operator()(std::monostate) const { return nullptr; }
    plist_t operator()(bool v) const { return plist_new_bool(v ? 1 : 0); }
    plist_t operator()(std::int64_t v) const { return plist_new_uint(static_cast<std::uint64_t>(v)); }
    plist_t operator()(double v) const { return plist_new_real(v); }
    plist_t operator()(const std::string& v) const {
      // Text that is not UTF-8 or holds a NUL is refused, since plist_new_string takes a C string
      // and would stop at the first NUL.
      return IsValidUtf8(v) && v.find('\0') == std::string::npos ? plist_new_string(v.c_str()) : nullptr;
    }
    plist_t operator()(const PlistData& v) const {
      return plist_new_data(reinterpret_cast<const char*>(v.data()), v.size());
    }
    plist_t operator()(PlistValue::DateSeconds v) const { return NewDate(v.seconds); }
    plist_t operator()(const PlistArray& v) const {
      plist_t array = plist_new_array();
      for (const auto& item : v) {
        plist_t child = ToNode(item, depth + 1);
        // One failed item fails the whole array, and the partly built array is freed.
        if (!child) {
          plist_free(array);
          return nullptr;
        }
        plist_array_append_item(array, child);
      }
      return array;
    }
    plist_t operator()(const PlistDictionary& v) const {
      plist_t dict = plist_new_dict();
      for (const auto& [key, item] : v) {
        plist_t child = ToNode(item, depth + 1);
        // Either a failed child or a key that is not UTF-8 abandons the whole dictionary, with the
        // child and dictionary released.
        if (!child || !IsValidUtf8(key)) {
          plist_free(child);
          plist_free(dict);
          return nullptr;
        }
        plist_dict_set_item(dict, key.c_str(), child);
      }
      return dict;
    }
  };
  return std::visit(Visitor{depth}, value.storage());
}

// Leaves nothing to write when the caller passed no error string.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

// A lead byte gives the number of continuation bytes and the top bits of the code point, and each
// continuation adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is accepted, while C0
// 80 gives 0, below 0x80, and is refused as overlong.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra;
    char32_t point;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, point = c & 0x07;
    } else {
      return false;
    }
    // All extra bytes must lie inside the text; when i + extra equals the size, the last one would
    // be past the end.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // kMinimum is indexed by the continuation count and rejects overlong forms; code points above
    // 0x10FFFF and UTF-16 surrogates are refused as well.
    if (point < kMinimum[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::optional<PlistValue> ParsePropertyList(const std::string& bytes, std::string* error) {
  // An empty file is reported as such before libplist sees it.
  if (bytes.empty()) {
    SetError(error, "empty file");
    return std::nullopt;
  }
  std::string unsafe;
  // The raw bytes are checked against the depth and value bounds before libplist parses them, and
  // the checker's reason is passed through unchanged.
  if (!internal::SafeToParse(bytes, kMaxPropertyListDepth, kMaxPropertyListValues, &unsafe)) {
    SetError(error, unsafe);
    return std::nullopt;
  }
  plist_t raw = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &raw);
  Node node(raw);
  // raw stays null when libplist cannot parse the bytes, and Node then holds null.
  if (!node) {
    SetError(error, "not a property list");
    return std::nullopt;
  }
  // The top value is returned whatever its type, so callers that need a dictionary check for one
  // themselves.
  auto value = FromNode(node.get());
  if (!value) SetError(error, "property list holds an unsupported node");
  return value;
}

std::optional<PlistValue> ReadPropertyListFile(const std::filesystem::path& file, std::string* error) {
  std::string reason;
  auto bytes = ReadRegularFile(file, {kMaxPropertyListBytes}, &reason);
  if (!bytes) {
    // Both failure kinds begin with the path, and a read failure says it cannot be read, so it can
    // be told apart from bad contents.
    SetError(error, file.string() + ": cannot be read (" + reason + ")");
    return std::nullopt;
  }
  auto value = ParsePropertyList(*bytes, &reason);
  if (!value) SetError(error, file.string() + ": " + reason);
  return value;
}

std::optional<std::string> PropertyListToXml(const PlistValue& value) {
  // ToNode answers null for a null value, unusable text or too deep nesting, and Node frees the
  // tree on every path below.
  Node node(ToNode(value));
  if (!node) return std::nullopt;
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(node.get(), &xml, &length);
  if (!xml) return std::nullopt;
  std::string text(xml, length);
  // The text is copied before libplist's buffer is released with its matching call.
  plist_to_xml_free(xml);
  return text;
}

}  // namespace platform
