// Property list values (the data model of Info.plist files, localization
// tables and preference files) and their reading and writing through libplist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue>;
using PlistData = std::vector<std::uint8_t>;

// One node of a property list. Dates are kept as seconds since the plist
// reference date (2001-01-01) over the whole range of a double, so that a
// file read and written again loses nothing.
class PlistValue {
 public:
  struct DateSeconds {
    double seconds = 0;
    bool operator==(const DateSeconds&) const = default;
  };
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, PlistData, DateSeconds,
                               PlistArray, PlistDictionary>;

  PlistValue() = default;
  PlistValue(bool value) : storage_(value) {}
  PlistValue(std::int64_t value) : storage_(value) {}
  PlistValue(int value) : storage_(std::int64_t{value}) {}
  PlistValue(double value) : storage_(value) {}
  PlistValue(std::string value) : storage_(std::move(value)) {}
  PlistValue(const char* value) : storage_(std::string(value)) {}
  PlistValue(PlistData value) : storage_(std::move(value)) {}
  PlistValue(DateSeconds value) : storage_(value) {}
  PlistValue(PlistArray value) : storage_(std::move(value)) {}
  PlistValue(PlistDictionary value) : storage_(std::move(value)) {}

  const Storage& storage() const { return storage_; }
  bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }

  // Typed access: null when the node holds another type.
  const std::string* asString() const { return std::get_if<std::string>(&storage_); }
  const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&storage_); }
  const bool* asBool() const { return std::get_if<bool>(&storage_); }
  const double* asReal() const { return std::get_if<double>(&storage_); }
  const PlistArray* asArray() const { return std::get_if<PlistArray>(&storage_); }
  const PlistDictionary* asDictionary() const { return std::get_if<PlistDictionary>(&storage_); }
  PlistDictionary* asDictionary() { return std::get_if<PlistDictionary>(&storage_); }

  bool operator==(const PlistValue&) const = default;

 private:
  Storage storage_;
};

// Bounds that no real property list comes near. Deeper or larger lists are
// refused before libplist reads them (it recurses once per level, and copies
// a shared binary object for each reference to it).
inline constexpr std::size_t kMaxPropertyListDepth = 256;
inline constexpr std::size_t kMaxPropertyListValues = std::size_t{1} << 18;

// Parses XML or binary property list bytes. Answers nothing (and sets
// *error) when the bytes are not a property list, or nest more than
// kMaxPropertyListDepth levels deep, or are binary and stand for more than
// kMaxPropertyListValues values, or hold a NUL byte where libplist cannot
// take one (anywhere in XML, in a binary dictionary key).
[[nodiscard]] std::optional<PlistValue> ParsePropertyList(const std::string& bytes, std::string* error = nullptr);

// Reads a property list file; a missing or unreadable file or bad contents
// answer nothing with the reason in *error.
[[nodiscard]] std::optional<PlistValue> ReadPropertyListFile(const std::filesystem::path& file,
                                                             std::string* error = nullptr);

// The XML form of a value. Answers nothing for a null node, a string that
// is not valid UTF-8, which an XML property list cannot hold, or a value
// nested more than kMaxPropertyListDepth levels deep.
[[nodiscard]] std::optional<std::string> PropertyListToXml(const PlistValue& value);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

}  // namespace platform
