// The constraint multimap's storage: a hash map from key to the key's values.
#include "XppdMultimap.h"

namespace pde::QRK_PDE_NAMESPACE {

void XppdMultimap::insert(std::string_view key, x_constraints value) {
  auto found = map_.find(key);
  if (found == map_.end()) found = map_.emplace(std::string(key), std::vector<x_constraints>{}).first;
  found->second.push_back(value);
  ++values_;
}

std::span<const x_constraints> XppdMultimap::find(std::string_view key) const {
  auto found = map_.find(key);
  if (found == map_.end()) return {};
  return found->second;
}

void XppdMultimap::clear() {
  map_.clear();
  values_ = 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
