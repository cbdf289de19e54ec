// Finding the client's host name and address and writing the address in
// the accounting attributes' compact form.
#include "ClientAddress.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The IPv4 loopback is skipped only on an exact match, while the IPv6 one is skipped wherever its
// text appears inside an address.
constexpr char _IPv4_LocalHost_sign_[] = "127.0.0.1";
constexpr char _IPv6_LocalHost_sign_[] = "fe80::1";
constexpr char _IPv4_sign_[] = ".";
constexpr char _IPv6_sign_[] = ":";
// Size of the address-text buffer, terminator included. The longest text built, "6" plus 32 hex
// digits, takes 33 bytes.
constexpr size_t kAddressTextSize = 40;
// Host names are cut to this many bytes; the caller's hostName buffer holds one more byte for the
// terminator.
constexpr size_t kHostNameLimit = 64;

void CopyBounded(const char* text, char* out, int size) { std::snprintf(out, static_cast<size_t>(size), "%s", text); }

bool BuildIPv4Text(const char* numeric, std::string& text) {
  text = "I";
  const char* field = numeric;
  for (int i = 0; i < 4; ++i) {
    const char* end = std::strchr(field, '.');
    const size_t length = end != nullptr ? static_cast<size_t>(end - field) : std::strlen(field);
    if (length > 3) return false;
    const int value = std::atoi(std::string(field, length).c_str());
    if (value > 255) return false;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(value) & 0xFF);
    text += digits;
    if (end == nullptr) break;
    field = end + 1;
  }
  return true;
}

// Writes "6" and the eight groups, each padded to four digits, with the "::" gap filled by "0"
// groups. For example, "fe80::1:2" gives "6fe80", five "0000" groups, "0001" and "0002".
bool BuildIPv6Text(const char* numeric, std::string& text) {
  std::string address(numeric);
  address = address.substr(0, address.find('%'));  // the zone is not part of it

  std::vector<std::string> head, tail;
  const size_t gap = address.find("::");
  auto split = [](const std::string& part, std::vector<std::string>& groups) {
    size_t start = 0;
    while (start <= part.size() && !part.empty()) {
      const size_t colon = part.find(':', start);
      groups.push_back(part.substr(start, colon == std::string::npos ? colon : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  };
  if (gap == std::string::npos) {
    split(address, head);
    if (head.size() != 8) return false;
  } else {
    split(address.substr(0, gap), head);
    split(address.substr(gap + 2), tail);
    // A "::" stands for at least one group, so at most seven written groups may surround it.
    if (head.size() + tail.size() > 7) return false;
    head.resize(8 - tail.size(), "0");
    head.insert(head.end(), tail.begin(), tail.end());
  }

  text = "6";
  for (const std::string& group : head) {
    // Rejects an empty group, such as one left by ":::" or a single leading colon, and any group
    // longer than four digits.
    if (group.empty() || group.size() > 4) return false;
    text += std::string(4 - group.size(), '0') + group;
  }
  return true;
}

}  // namespace

// Leaves all 40 bytes of addressText zero unless a text is built and fits with its terminator. An
// address with a dot is taken as IPv4 before the colon test.
void BuildClientAddressText(const char* numeric, char* addressText) {
  std::memset(addressText, 0, kAddressTextSize);
  std::string text;
  bool built = false;
  if (std::strstr(numeric, _IPv4_sign_) != nullptr) {
    built = BuildIPv4Text(numeric, text);
  } else if (std::strstr(numeric, _IPv6_sign_) != nullptr) {
    built = BuildIPv6Text(numeric, text);
  }
  if (built && text.size() < kAddressTextSize) {
    std::memcpy(addressText, text.data(), text.size());
  }
}

// Returns at once with the first IPv4 address that is not the loopback. Otherwise it answers true
// with the last IPv6 address that passed the filter, or false when none did. An address containing
// a dot takes the IPv4 branch even if it also has colons.
bool MyPrintAddressArray(const addrinfo* addresses, char* out, int size) {
  bool taken = false;
  for (const addrinfo* entry = addresses; entry != nullptr; entry = entry->ai_next) {
    char numeric[kNumericHostSize] = {};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST) != 0) {
      continue;
    }
    if (std::strstr(numeric, _IPv4_sign_) != nullptr) {
      if (std::strcmp(numeric, _IPv4_LocalHost_sign_) != 0) {
        CopyBounded(numeric, out, size);
        return true;
      }
    } else if (std::strstr(numeric, _IPv6_sign_) != nullptr && std::strstr(numeric, _IPv6_LocalHost_sign_) == nullptr) {
      // An IPv6 address stands only until a later address replaces it.
      CopyBounded(numeric, out, size);
      taken = true;
    }
  }
  return taken;
}

bool getHostAddress(const char* name, char* out, int size) {
  // A size of 0 is let through; the copy then writes nothing but still answers true when an
  // address is found.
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

// hostName must hold kHostNameLimit + 1 bytes and addressText kAddressTextSize bytes. Both are
// cleared first, so every early return leaves them empty and the copied name, cut at 64 bytes,
// stays terminated.
void GetClientIPAddressForName(const char* localName, char* hostName, char* addressText) {
  std::memset(hostName, 0, kHostNameLimit + 1);
  std::memset(addressText, 0, kAddressTextSize);
  if (localName == nullptr || localName[0] == '\0') return;
  std::memcpy(hostName, localName, strnlen(localName, kHostNameLimit));

  char numeric[kNumericHostSize] = {};
  if (!getHostAddress(hostName, numeric, sizeof numeric)) return;
  BuildClientAddressText(numeric, addressText);
}

void GetClientIPAddress(char* hostName, char* addressText) {
  char name[256] = {};
  // One byte less than the buffer is passed, so the zero-filled last byte keeps the name
  // terminated even if gethostname cuts it. A failure gives an empty name and so empty outputs.
  if (gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
  GetClientIPAddressForName(name, hostName, addressText);
}
