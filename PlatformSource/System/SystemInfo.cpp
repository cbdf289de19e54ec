// Machine names and system version.
#include "System/SystemInfo.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>

namespace platform {
namespace {

// The value of NAME=value (optionally quoted) in an environment-style file.
std::string ReadAssignment(const char* file, const std::string& name) {
  // A missing or unreadable file reads no lines, so the answer is empty.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // The line must begin exactly with "NAME=", so PRETTY_NAME does not match "PRETTY_NAME_X=..."
    // and a line with leading spaces is skipped.
    if (line.compare(0, name.size() + 1, name + "=") != 0) continue;
    std::string value = line.substr(name.size() + 1);
    // One pair of matching quotes is stripped: "\"Debian\"" gives Debian, while a lone quote or
    // mismatched quotes are kept as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

}  // namespace

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // Passing one byte less than the zeroed buffer keeps the last byte NUL even if a long name is
  // cut short.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string CSCopyMachineName() {
  std::string pretty = ReadAssignment("/etc/machine-info", "PRETTY_HOSTNAME");
  return pretty.empty() ? HostName() : pretty;
}

std::string LoginName() {
  // A process keeps its login for life; every control that names the user
  // asks, and each answer reads the user database.
  static const std::string name = [] {
    if (const char* login = ::getlogin()) return std::string(login);
    if (const passwd* user = ::getpwuid(::geteuid())) return std::string(user->pw_name);
    return std::string();
  }();
  return name;
}

int Gestalt(std::uint32_t selector, std::int32_t* response) {
  if (!response) return kGestaltUnknownSelector;
  if (selector != gestaltSystemVersion) return kGestaltUnknownSelector;
  utsname name{};
  if (::uname(&name) != 0) return kGestaltUnknownSelector;
  int major = 0, minor = 0, patch = 0;
  // Parts sscanf cannot read stay 0, and trailing text is ignored: "6.1.0-18-amd64" gives 6, 1, 0,
  // packed as 0<<12 | 6<<8 | 1<<4 | 0 = 0x0610; major 12 gives digits 1 and 2, i.e. 0x12mp.
  std::sscanf(name.release, "%d.%d.%d", &major, &minor, &patch);
  *response = (std::clamp(major, 0, 99) / 10 << 12) | (std::clamp(major, 0, 99) % 10 << 8) |
              (std::clamp(minor, 0, 15) << 4) | std::clamp(patch, 0, 15);
  return kGestaltNoError;
}

std::string SystemVersionString() {
  std::string pretty = ReadAssignment("/etc/os-release", "PRETTY_NAME");
  if (!pretty.empty()) return pretty;
  utsname name{};
  if (::uname(&name) != 0) return {};
  // Without os-release this gives, for example, "Linux 6.1.0".
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace platform
