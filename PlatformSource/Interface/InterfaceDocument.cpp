// Outlet lookup and binding.
#include "Interface/InterfaceDocument.h"

#include "Bundle/Bundle.h"

namespace platform {

// An unknown name answers null. The maps accept a string_view directly.
View* InterfaceDocument::viewNamed(std::string_view name) const {
  auto found = views_.find(name);
  return found == views_.end() ? nullptr : found->second;
}

Window* InterfaceDocument::windowNamed(std::string_view name) const {
  auto found = windowsByName_.find(name);
  return found == windowsByName_.end() ? nullptr : found->second;
}

// kind is null when no object has the name, and names the found object's family when the cast
// failed. *error is written only on failure.
bool InterfaceDocument::bindFound(std::string_view name, const char* kind, bool matched, std::string* error) const {
  if (matched) return true;
  if (error) {
    *error = kind ? "outlet \"" + std::string(name) + "\" is a " + kind + " of another kind"
                  : "no outlet named \"" + std::string(name) + "\"";
  }
  return false;
}

// Every outlet is tried even after a failure, so one call reports every bad name. *error is always
// overwritten and is empty when all bound.
bool InterfaceDocument::bindOutlets(std::initializer_list<Outlet> outlets, std::string* error) const {
  bool all = true;
  std::string failures;
  for (const auto& outlet : outlets) {
    std::string reason;
    if (!outlet.bind_(*this, outlet.name_, &reason)) {
      all = false;
      failures += (failures.empty() ? "" : "\n") + reason;
    }
  }
  if (error) *error = failures;
  return all;
}

std::unique_ptr<InterfaceDocument> LoadInterfaceFromBundle(const Bundle& bundle, std::string_view name,
                                                           std::string* error) {
  // Looks for "<name>.ui" among the bundle's resources. The missing-file message names the bundle
  // identifier rather than a path.
  auto file = bundle.pathForResource(name, "ui", "");
  if (!file) {
    if (error) *error = "bundle " + bundle.bundleIdentifier() + " has no interface file " + std::string(name) + ".ui";
    return nullptr;
  }
  return InterfaceDocument::load(*file, error);
}

}  // namespace platform
