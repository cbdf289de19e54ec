// Facts about this machine and its user: names and the system version.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The computer's name as people know it: the pretty host name set for the
// machine (PRETTY_HOSTNAME of /etc/machine-info), else its host name.
std::string CSCopyMachineName();

// The network host name (gethostname).
std::string HostName();

// The logged-in user's name: the session's login name, else the name of the
// process's user.
std::string LoginName();

// Four-character selectors of Gestalt.
inline constexpr std::uint32_t gestaltSystemVersion = 0x73797376;  // 'sysv'
inline constexpr int kGestaltNoError = 0;
inline constexpr int kGestaltUnknownSelector = -5551;

// Answers facts by selector. gestaltSystemVersion gives the running
// kernel's version as hexadecimal digits 0xMMmp (major, minor, patch; each
// part capped at its width), e.g. 6.1.0 gives 0x0610.
[[nodiscard]] int Gestalt(std::uint32_t selector, std::int32_t* response);

// The system's name and version, e.g. "Debian GNU/Linux 12 (bookworm)"
// from os-release, else the kernel's name and release.
std::string SystemVersionString();

}  // namespace platform
