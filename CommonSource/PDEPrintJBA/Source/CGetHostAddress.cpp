// Host name and address lookup of the Account plug-in.
#include "CGetHostAddress.h"

#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "System/SystemInfo.h"

namespace {

constexpr char _IPv4_LocalHost_sign_[] = "127.0.0.1";
constexpr char _IPv6_LocalHost_sign_[] = "fe80::1";
constexpr char _IPv4_sign_[] = ".";
constexpr char _IPv6_sign_[] = ":";

// "I" and two upper-case hexadecimal digits for each of up to four fields.
bool IPv4Text(std::string_view numeric, std::string* text) {
  *text = "I";
  for (int field = 0; field < 4; ++field) {
    const size_t dot = numeric.find('.');
    const std::string digits(numeric.substr(0, dot));
    if (digits.size() > 3) return false;
    const int value = std::atoi(digits.c_str());
    if (value > 255) return false;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(value) & 0xFFu);
    *text += hex;
    if (dot == std::string_view::npos) break;
    numeric.remove_prefix(dot + 1);
  }
  return true;
}

// The colon-separated groups of a part of an IPv6 address ("" has none).
std::vector<std::string> Groups(std::string_view part) {
  std::vector<std::string> groups;
  if (part.empty()) return groups;
  for (;;) {
    const size_t colon = part.find(':');
    groups.emplace_back(part.substr(0, colon));
    if (colon == std::string_view::npos) return groups;
    part.remove_prefix(colon + 1);
  }
}

// "6" and the eight groups padded to four digits, "::" expanded.
bool IPv6Text(std::string_view numeric, std::string* text) {
  numeric = numeric.substr(0, numeric.find('%'));  // the zone is not part of the address
  std::vector<std::string> groups;
  const size_t gap = numeric.find("::");
  if (gap == std::string_view::npos) {
    groups = Groups(numeric);
    if (groups.size() != 8) return false;
  } else {
    groups = Groups(numeric.substr(0, gap));
    const std::vector<std::string> tail = Groups(numeric.substr(gap + 2));
    if (groups.size() + tail.size() > 7) return false;
    groups.resize(8 - tail.size(), "0");
    groups.insert(groups.end(), tail.begin(), tail.end());
  }
  *text = "6";
  for (const std::string& group : groups) {
    if (group.empty() || group.size() > 4) return false;
    *text += std::string(4 - group.size(), '0') + group;
  }
  return true;
}

}  // namespace

void CGetHostAddress::BuildClientAddressText(const char* numeric, char* addressText) {
  std::memset(addressText, 0, kAddressTextSize);
  if (numeric == nullptr) return;
  std::string text;
  bool built = false;
  if (std::strstr(numeric, _IPv4_sign_) != nullptr) {
    built = IPv4Text(numeric, &text);
  } else if (std::strstr(numeric, _IPv6_sign_) != nullptr) {
    built = IPv6Text(numeric, &text);
  }
  if (built && text.size() < static_cast<size_t>(kAddressTextSize)) std::memcpy(addressText, text.data(), text.size());
}

bool CGetHostAddress::MyPrintAddressArray(const addrinfo* addresses, char* out, int size) {
  bool taken = false;
  for (const addrinfo* entry = addresses; entry != nullptr; entry = entry->ai_next) {
    char numeric[kNumericHostSize] = {};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST) != 0) {
      continue;
    }
    if (std::strstr(numeric, _IPv4_sign_) != nullptr) {
      if (std::strcmp(numeric, _IPv4_LocalHost_sign_) != 0) {
        std::snprintf(out, static_cast<size_t>(size), "%s", numeric);
        return true;  // the first IPv4 address wins
      }
    } else if (std::strstr(numeric, _IPv6_sign_) != nullptr &&
               std::strstr(numeric, _IPv6_LocalHost_sign_) == nullptr) {
      // Taken until a later address replaces it.
      std::snprintf(out, static_cast<size_t>(size), "%s", numeric);
      taken = true;
    }
  }
  return taken;
}

bool CGetHostAddress::getHostAddress(const char* name, char* out, int size) {
  if (name == nullptr || out == nullptr || size < 0) return false;
  addrinfo hints = {};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
  addrinfo* addresses = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &addresses) != 0) return false;
  const bool taken = MyPrintAddressArray(addresses, out, size);
  freeaddrinfo(addresses);
  return taken;
}

void CGetHostAddress::GetClientIPAddressForName(const char* localName, char* hostName, char* addressText) {
  std::memset(hostName, 0, kHostNameSize);
  std::memset(addressText, 0, kAddressTextSize);
  if (localName == nullptr || *localName == '\0') return;
  std::memcpy(hostName, localName, strnlen(localName, kHostNameSize - 1));

  char numeric[kNumericHostSize] = {};
  if (!getHostAddress(hostName, numeric, sizeof numeric)) return;
  BuildClientAddressText(numeric, addressText);
}

void CGetHostAddress::GetClientIPAddress(char* hostName, char* addressText) {
  GetClientIPAddressForName(platform::HostName().c_str(), hostName, addressText);
}
