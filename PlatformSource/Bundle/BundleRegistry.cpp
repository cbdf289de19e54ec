// Loading bundles and the process's registry of them.
#include <map>
#include <memory>

#include "Bundle/Bundle.h"

namespace platform {
namespace {

// The registry is a function-local static, built on first use and kept until the process ends. It
// owns every loaded bundle, so the raw pointers that load and CFBundleGetBundleWithIdentifier hand
// out stay valid. std::less<> lets a string_view identifier be looked up without building a
// string.
std::map<std::string, std::unique_ptr<Bundle>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Bundle>, std::less<>> bundles;
  return bundles;
}

}  // namespace

Bundle* Bundle::load(const std::filesystem::path& folder, std::string* error) {
  std::error_code code;
  // weakly_canonical makes "a/../X.plugin" and "X.plugin" one path, so loading the same folder
  // again matches bundlePath at the duplicate check. When it fails, the folder is kept as given.
  std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, code);
  if (code) absolute = folder;
  std::string reason;
  auto info = ReadPropertyListFile(absolute / "Contents" / "Info.plist", &reason);
  const PlistDictionary* dictionary = info ? info->asDictionary() : nullptr;
  if (!dictionary) {
    // A file that was read but whose top level is not a dictionary gets its own message; any other
    // failure passes on ReadPropertyListFile's reason.
    if (error) *error = info ? absolute.string() + ": Info.plist is not a dictionary" : reason;
    return nullptr;
  }
  auto identifier = dictionary->find("CFBundleIdentifier");
  if (identifier == dictionary->end() || !identifier->second.asString() || identifier->second.asString()->empty()) {
    if (error) *error = absolute.string() + ": Info.plist has no CFBundleIdentifier";
    return nullptr;
  }
  const std::string& id = *identifier->second.asString();
  auto& bundles = Registry();
  if (auto known = bundles.find(id); known != bundles.end()) {
    // The same folder answers the bundle already registered and leaves *error untouched. A
    // different folder under the same identifier is refused, and the first bundle stays.
    if (known->second->bundlePath() == absolute) return known->second.get();
    if (error) *error = id + " is already loaded from " + known->second->bundlePath().string();
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it; the Info dictionary is copied into
  // the bundle.
  auto bundle = std::unique_ptr<Bundle>(new Bundle(absolute, id, *dictionary));
  Bundle* raw = bundle.get();
  bundles.emplace(id, std::move(bundle));
  return raw;
}

Bundle* CFBundleGetBundleWithIdentifier(std::string_view identifier) {
  auto& bundles = Registry();
  auto found = bundles.find(identifier);
  return found == bundles.end() ? nullptr : found->second.get();
}

std::optional<std::filesystem::path> CFBundleCopyResourceURL(const Bundle* bundle, std::string_view name,
                                                             std::string_view type, std::string_view subfolder) {
  if (!bundle) return std::nullopt;
  return bundle->pathForResource(name, type, subfolder);
}

}  // namespace platform
