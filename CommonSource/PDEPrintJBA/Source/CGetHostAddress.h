// The client computer's host name and one of its addresses, as the Account
// plug-in sends them with the job: "I" and 8 upper-case hexadecimal digits
// for IPv4, "6" and 32 digits for IPv6, empty when no address is usable. It
// answers exactly as the job filter's own lookup does.
#pragma once

#include <netdb.h>

class CGetHostAddress {
 public:
  static constexpr int kHostNameSize = 65;  // the first 64 bytes of the name
  static constexpr int kAddressTextSize = 40;
  static constexpr int kNumericHostSize = 46;

  // Fills `hostName` (65 bytes) and `addressText` (40 bytes) for this
  // computer's host name. Either stays empty when it cannot be found.
  static void GetClientIPAddress(char* hostName, char* addressText);

  // The same for the given local host name: `hostName` takes its first 64
  // bytes, `addressText` the address the name resolves to.
  static void GetClientIPAddressForName(const char* localName, char* hostName, char* addressText);

  // Resolves `name` (system resolver, no run loop involved) and writes the
  // numeric text of the chosen address into `out` (at most size - 1 bytes).
  // True when an address was taken; false at once for a missing name or
  // buffer or a negative size.
  static bool getHostAddress(const char* name, char* out, int size);

  // Chooses among resolved addresses in resolver order: the first IPv4
  // address other than 127.0.0.1 wins; otherwise the last IPv6 address not
  // holding "fe80::1". True when an address was taken.
  static bool MyPrintAddressArray(const addrinfo* addresses, char* out, int size);

  // Turns a numeric address ("192.168.1.10", "2001:db8::1%en0") into the
  // client address text (40 bytes); malformed text gives an empty result.
  static void BuildClientAddressText(const char* numeric, char* addressText);
};
