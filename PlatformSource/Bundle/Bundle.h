// Bundles: a folder "X.plugin" with Contents/Info.plist and
// Contents/Resources/ holding resources, <lang>.lproj folders with
// localization tables (<Table>.strings, plist dictionaries) and help books.
// Loaded bundles are kept in one process-wide registry, by identifier.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PropertyList/PropertyList.h"

namespace platform {

class Bundle {
 public:
  // Loads the bundle at the folder and registers it; loading the same folder
  // again answers the registered bundle. Null, with the reason in *error,
  // when Info.plist is missing or malformed, has no CFBundleIdentifier, or
  // another folder was loaded under that identifier.
  [[nodiscard]] static Bundle* load(const std::filesystem::path& folder, std::string* error);

  const std::string& bundleIdentifier() const { return identifier_; }
  const std::filesystem::path& bundlePath() const { return folder_; }
  std::filesystem::path resourcePath() const { return folder_ / "Contents" / "Resources"; }

  const PlistDictionary& infoDictionary() const { return info_; }
  // The Info.plist entry, or null.
  const PlistValue* objectForInfoDictionaryKey(std::string_view key) const;
  // CFBundleShortVersionString, empty when not a string.
  std::string shortVersionString() const;

  // A resource "name.type" (just "name" for an empty type) in the resource
  // folder's subfolder, unlocalized first, then in the preferred .lproj
  // folders. Nothing when absent, or when a part would leave the bundle
  // (slashes in name or type, "..", absolute subfolders).
  [[nodiscard]] std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type,
                                                                     std::string_view subfolder) const;

  // The translation of key in the table (empty table: "Localizable") of
  // the first preferred localization that has the table. value is the
  // fallback; an empty value falls back to the key itself.
  std::string localizedStringForKey(std::string_view key, std::string_view value, std::string_view table) const;

  // The bundle's .lproj folder names, in the user's order of preference.
  std::vector<std::string> preferredLocalizations() const;

 private:
  Bundle(std::filesystem::path folder, std::string identifier, PlistDictionary info)
      : folder_(std::move(folder)), identifier_(std::move(identifier)), info_(std::move(info)) {}
  const PlistDictionary* table(const std::string& localization, const std::string& name) const;

  std::filesystem::path folder_;
  std::string identifier_;
  PlistDictionary info_;
  // Localization tables read so far, by "<lproj>/<table>"; empty lproj for
  // the unlocalized table. A table that could not be read stays null.
  mutable std::map<std::string, std::optional<PlistDictionary>> tables_;
  // The last answer of preferredLocalizations and the languages it was
  // for: every translated text asks, and the folders do not move.
  mutable std::vector<std::string> localizationsWanted_;
  mutable std::vector<std::string> localizationsFound_;
};

// The loaded bundle with the identifier, or null.
Bundle* CFBundleGetBundleWithIdentifier(std::string_view identifier);

// The resource's path, or nothing when the bundle or resource is missing.
[[nodiscard]] std::optional<std::filesystem::path> CFBundleCopyResourceURL(const Bundle* bundle, std::string_view name,
                                                                           std::string_view type,
                                                                           std::string_view subfolder);

// The user's languages from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, most
// preferred first, each as "ll_CC" then "ll".
std::vector<std::string> PreferredLanguages();

// Whether text is one safe path part: not empty, ".", "..", no slash.
bool IsSafePathPart(std::string_view part);

}  // namespace platform
