// The help viewer: a bundle registers its help book (Info.plist keys
// CFBundleHelpBookName and CFBundleHelpBookFolder, the folder inside the
// resources, localized or not); going to a page opens
// file://<book folder>/<page>#<anchor> with the desktop's opener (xdg-open)
// when there is a display, and is recorded either way.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kHelpNoError = 0;
inline constexpr int kHelpNotFound = -43;
inline constexpr int kHelpBadParameter = -50;
inline constexpr int kHelpCannotOpen = -1;  // the opener could not be run or failed

// Registers the help book of the bundle at the folder. kHelpNotFound when
// the bundle, its book name or its book folder is missing.
[[nodiscard]] int AHRegisterHelpBook(const std::filesystem::path& bundleFolder);

// Opens the page (a path inside the book) at the anchor (may be empty).
// kHelpNotFound for an unknown book or a page that is not there,
// kHelpBadParameter for a page path leaving the book.
[[nodiscard]] int AHGotoPage(std::string_view bookName, std::string_view path, std::string_view anchor);

// A page shown: its URL and whether the opener was run successfully.
struct HelpVisit {
  std::string url;
  bool opened = false;
};
const std::vector<HelpVisit>& HelpVisits();

// A help window of the program's own (a GUI's), used for every page instead
// of the desktop's opener while set; it answers whether it showed the page.
// An empty function gives the opener back.
using HelpPresenter = std::function<bool(const std::string& url)>;
void SetHelpPresenter(HelpPresenter presenter);
void ClearHelpVisits();

}  // namespace platform
