// The constraint multimap (xppd): from a choice that can be forbidden,
// spelled "OptionKeyword:ChoiceKeyword", to the PPD choices that forbid it,
// each named by its group, option and choice index in the PPD's top-level
// arrays. One key may carry many values; they keep the order in which they
// were inserted. Keys compare byte for byte and hash with qwHash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE {

// The triggering choice: marking it forbids the key's choice.
struct x_constraints {
  std::uint16_t group;   // index in the PPD's top-level group array
  std::uint16_t option;  // index in that group's option array
  std::uint16_t choice;  // index in that option's choice array
  bool operator==(const x_constraints&) const = default;
};

// h = 5h + b over the key's bytes, each taken as a signed 8-bit value, in
// 64-bit unsigned arithmetic.
constexpr std::uint64_t qwHash(std::string_view key) {
  std::uint64_t h = 0;
  for (char byte : key)
    h = 5 * h + static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(byte)));
  return h;
}

class XppdMultimap {
 public:
  void insert(std::string_view key, x_constraints value);
  // The values under the key in insertion order; empty when absent.
  std::span<const x_constraints> find(std::string_view key) const;
  void clear();

  bool empty() const { return values_ == 0; }
  std::size_t size() const { return values_; }  // number of values
  std::size_t keyCount() const { return map_.size(); }

  // Visits every (key, value) in hash order; a key's values in their order.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const auto& [key, values] : map_) {
      for (const x_constraints& value : values) visit(std::string_view(key), value);
    }
  }

  // Same keys with the same values in the same order per key.
  bool operator==(const XppdMultimap& other) const { return map_ == other.map_; }

 private:
  struct Hasher {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return static_cast<std::size_t>(qwHash(key)); }
  };
  std::unordered_map<std::string, std::vector<x_constraints>, Hasher, std::equal_to<>> map_;
  std::size_t values_ = 0;
};

}  // namespace pde::QRK_PDE_NAMESPACE
