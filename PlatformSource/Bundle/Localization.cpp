// The user's languages and the bundle's localization tables.
#include <cstdlib>

#include "Bundle/Bundle.h"

namespace platform {
namespace {

// Folder names older bundles use for some languages.
struct LegacyName {
  const char* code;
  const char* folder;
};
constexpr LegacyName kLegacyNames[] = {
    {"en", "English"}, {"ja", "Japanese"}, {"de", "German"}, {"fr", "French"},
    {"it", "Italian"}, {"es", "Spanish"},  {"nl", "Dutch"},
};

// Strips the codeset and modifier first: "de_DE.UTF-8@euro" becomes "de_DE", which adds "de_DE"
// and then "de". For "de", find gives npos, so the second add repeats "de" and is skipped. "C" and
// "POSIX" add nothing.
void AddLocale(std::vector<std::string>& out, std::string locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return;
  auto add = [&out](const std::string& name) {
    for (const auto& known : out) {
      if (known == name) return;
    }
    out.push_back(name);
  };
  add(locale);
  add(locale.substr(0, locale.find('_')));
}

}  // namespace

std::vector<std::string> PreferredLanguages() {
  std::vector<std::string> languages;
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string text = list;
    // The loop runs while start <= size, so an empty item after a trailing colon is still visited
    // and dropped by AddLocale. For "fr:de", the items are "fr" (end 2) and "de" (end 5), and then
    // start 6 ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t end = text.find(':', start);
      if (end == std::string::npos) end = text.size();
      AddLocale(languages, text.substr(start, end - start));
      start = end + 1;
    }
  }
  // Only the first of these three that is set and non-empty is used, after every LANGUAGE item.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      AddLocale(languages, value);
      break;
    }
  }
  return languages;
}

bool IsSafePathPart(std::string_view part) {
  // An embedded NUL is refused as well, because the path would be cut short there at the system
  // call.
  return !part.empty() && part != "." && part != ".." && part.find('/') == std::string_view::npos &&
         part.find('\0') == std::string_view::npos;
}

std::vector<std::string> Bundle::preferredLocalizations() const {
  // The candidates are the user's languages, then the development region, then "en" and "Base" as
  // the last fallbacks. The folder scan is skipped only when the whole list equals the one cached
  // last time.
  std::vector<std::string> wanted = PreferredLanguages();
  if (const PlistValue* region = objectForInfoDictionaryKey("CFBundleDevelopmentRegion");
      region && region->asString()) {
    wanted.push_back(*region->asString());
  }
  wanted.push_back("en");
  wanted.push_back("Base");
  if (wanted == localizationsWanted_) return localizationsFound_;
  std::vector<std::string> found;
  auto consider = [&](const std::string& name) {
    std::error_code code;
    // Names from the environment or Info.plist that are not one path part are skipped. The
    // error_code overload makes an unreadable folder count as absent instead of throwing.
    if (!IsSafePathPart(name) || !std::filesystem::is_directory(resourcePath() / (name + ".lproj"), code)) return;
    for (const auto& known : found) {
      if (known == name) return;
    }
    found.push_back(name);
  };
  for (const auto& language : wanted) {
    consider(language);
    // A legacy folder ranks right after its code: "ja" is tried, then "Japanese".
    for (const auto& legacy : kLegacyNames) {
      if (language == legacy.code) consider(legacy.folder);
    }
  }
  localizationsWanted_ = std::move(wanted);
  localizationsFound_ = found;
  return found;
}

const PlistDictionary* Bundle::table(const std::string& localization, const std::string& name) const {
  std::string cacheKey = localization + "/" + name;
  auto cached = tables_.find(cacheKey);
  if (cached == tables_.end()) {
    std::filesystem::path folder = localization.empty() ? resourcePath() : resourcePath() / (localization + ".lproj");
    std::optional<PlistDictionary> loaded;
    // A missing table and a file that is not a dictionary are both cached as nullopt, so neither
    // is read again.
    if (auto value = ReadPropertyListFile(folder / (name + ".strings")); value && value->asDictionary()) {
      loaded = std::move(*value->asDictionary());
    }
    cached = tables_.emplace(cacheKey, std::move(loaded)).first;
  }
  return cached->second ? &*cached->second : nullptr;
}

std::string Bundle::localizedStringForKey(std::string_view key, std::string_view value,
                                          std::string_view tableName) const {
  std::string name = tableName.empty() ? "Localizable" : std::string(tableName);
  const std::string fallback(value.empty() ? key : value);
  if (!IsSafePathPart(name)) return fallback;
  const PlistDictionary* strings = nullptr;
  // The first localization that has the table is the only one searched. If fr.lproj has
  // Localizable.strings without the key, the fallback is answered and en.lproj is not consulted.
  for (const auto& localization : preferredLocalizations()) {
    if ((strings = table(localization, name))) break;
  }
  // The unlocalized table directly in Resources is tried only when no preferred .lproj has the
  // table.
  if (!strings) strings = table("", name);
  if (!strings) return fallback;
  auto found = strings->find(std::string(key));
  // A non-string entry under the key also gives the fallback.
  if (found == strings->end() || !found->second.asString()) return fallback;
  return *found->second.asString();
}

}  // namespace platform
