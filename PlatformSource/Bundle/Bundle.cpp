// Bundle information and resources.
#include "Bundle/Bundle.h"

namespace platform {

const PlistValue* Bundle::objectForInfoDictionaryKey(std::string_view key) const {
  // The pointer points into info_ and stays valid while the bundle and its map are unchanged.
  auto found = info_.find(std::string(key));
  return found == info_.end() ? nullptr : &found->second;
}

std::string Bundle::shortVersionString() const {
  const PlistValue* version = objectForInfoDictionaryKey("CFBundleShortVersionString");
  // A missing or non-string entry gives an empty string.
  return version && version->asString() ? *version->asString() : std::string();
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view type,
                                                             std::string_view subfolder) const {
  // The name, and the type unless it is empty (no extension), must each pass IsSafePathPart before
  // anything is joined.
  if (!IsSafePathPart(name) || (!type.empty() && !IsSafePathPart(type))) return std::nullopt;
  std::filesystem::path relative;
  // The subfolder is split at "/". Empty parts, from "a//b" or a trailing "/", are skipped.
  // "html/en" gives html/en.
  for (std::size_t start = 0; start < subfolder.size();) {
    std::size_t end = subfolder.find('/', start);
    if (end == std::string_view::npos) end = subfolder.size();
    std::string_view part = subfolder.substr(start, end - start);
    // An empty first part means a leading "/", and such a subfolder is refused.
    if (start == 0 && part.empty()) return std::nullopt;  // absolute
    if (!part.empty()) {
      if (!IsSafePathPart(part)) return std::nullopt;
      relative /= std::string(part);
    }
    start = end + 1;
  }
  std::string file(name);
  // "JBA" with type "htm" gives "JBA.htm".
  if (!type.empty()) file += "." + std::string(type);
  relative /= file;

  std::error_code code;
  // The unlocalized resource folder is tried first, then each preferred localization's ".lproj"
  // folder in order; the first path that exists wins.
  std::vector<std::filesystem::path> candidates{resourcePath() / relative};
  for (const auto& localization : preferredLocalizations()) {
    candidates.push_back(resourcePath() / (localization + ".lproj") / relative);
  }
  for (const auto& candidate : candidates) {
    // The error_code overload never throws; a path whose check fails counts as absent.
    if (std::filesystem::exists(candidate, code)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform
