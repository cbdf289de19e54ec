// Help book registry and page opening.
#include "Help/HelpViewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "Bundle/Bundle.h"
#include "PropertyList/PropertyList.h"

// Passed unchanged to posix_spawnp, so the opener sees the same DISPLAY and WAYLAND_DISPLAY that
// HasDisplay checked.
extern char** environ;

namespace platform {
namespace {

// Maps each registered book name to its folder. std::less<> lets AHGotoPage look up a string_view
// without building a string. Registering a name again replaces its folder.
std::map<std::string, std::filesystem::path, std::less<>>& Books() {
  static std::map<std::string, std::filesystem::path, std::less<>> books;
  return books;
}

// AHGotoPage appends one entry for each call that reaches a regular file, whether or not the page
// opened. Only ClearHelpVisits empties it.
std::vector<HelpVisit>& Visits() {
  static std::vector<HelpVisit> visits;
  return visits;
}

// Percent-encodes everything but unreserved characters and, in paths, "/".
std::string UrlEncode(std::string_view text, bool keepSlash) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Reading bytes as unsigned char keeps values above 127 non-negative, so c >> 4 and c & 15 both
  // index kHex within 0..15. For example, a space (0x20) becomes "%20", and each byte of a
  // multi-byte UTF-8 character is encoded on its own.
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~' || (keepSlash && c == '/');
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Starts as an empty function. While it stays empty, AHGotoPage falls back to HasDisplay and
// RunOpener.
HelpPresenter& Presenter() {
  static HelpPresenter presenter;
  return presenter;
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Runs the opener without a shell and waits for it (it hands the page to
// the browser and returns).
bool RunOpener(const std::string& url) {
  // Both the name and the URL are held in writable storage, because posix_spawnp takes its argv as
  // char* elements.
  char program[] = "xdg-open";
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp searches PATH for the program; a nonzero result, such as when no xdg-open is
  // installed, counts as not opened.
  if (::posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  // The wait is retried when a signal interrupts it; any other waitpid error gives up with false.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // Only a normal exit with status 0 counts as opened; a child killed by a signal does not.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Fails unless the bundle loads, the book name is a non-empty string, the folder key is a string,
// and pathForResource finds a directory for it.
int AHRegisterHelpBook(const std::filesystem::path& bundleFolder) {
  std::string error;
  Bundle* bundle = Bundle::load(bundleFolder, &error);
  if (!bundle) return kHelpNotFound;
  const PlistValue* name = bundle->objectForInfoDictionaryKey("CFBundleHelpBookName");
  const PlistValue* folder = bundle->objectForInfoDictionaryKey("CFBundleHelpBookFolder");
  if (!name || !name->asString() || name->asString()->empty() || !folder || !folder->asString()) return kHelpNotFound;
  auto path = bundle->pathForResource(*folder->asString(), "", "");
  std::error_code code;
  if (!path || !std::filesystem::is_directory(*path, code)) return kHelpNotFound;
  // The folder is stored in canonical form, and the page paths of AHGotoPage are joined onto it.
  Books()[*name->asString()] = std::filesystem::canonical(*path, code);
  return kHelpNoError;
}

// An unknown book answers kHelpNotFound before the page path is looked at.
int AHGotoPage(std::string_view bookName, std::string_view path, std::string_view anchor) {
  auto book = Books().find(bookName);
  if (book == Books().end()) return kHelpNotFound;
  std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute()) return kHelpBadParameter;
  // Any ".." component is refused, even one like "a/../b" that would stay inside the book.
  for (const auto& part : relative) {
    if (part == "..") return kHelpBadParameter;
  }
  std::filesystem::path page = book->second / relative;
  std::error_code code;
  // Directories and missing files both answer kHelpNotFound; errors from the check count as
  // missing.
  if (!std::filesystem::is_regular_file(page, code)) return kHelpNotFound;

  std::string url = "file://" + UrlEncode(page.string(), true);
  if (!anchor.empty()) url += "#" + UrlEncode(anchor, false);
  if (const HelpPresenter& presenter = Presenter()) {
    bool opened = presenter(url);
    Visits().push_back({url, opened});
    return opened ? kHelpNoError : kHelpCannotOpen;
  }
  // Without a display the visit is recorded as not opened, yet the call answers kHelpNoError. Only
  // a failed opener on a display gives kHelpCannotOpen.
  bool opened = HasDisplay() && RunOpener(url);
  Visits().push_back({url, opened});
  return HasDisplay() && !opened ? kHelpCannotOpen : kHelpNoError;
}

const std::vector<HelpVisit>& HelpVisits() { return Visits(); }

void ClearHelpVisits() { Visits().clear(); }

// Passing an empty function makes AHGotoPage go back to the desktop opener.
void SetHelpPresenter(HelpPresenter presenter) { Presenter() = std::move(presenter); }

}  // namespace platform
