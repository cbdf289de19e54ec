// The client computer's host name and one of its addresses, in the compact
// form the accounting attributes carry: "I" and 8 upper-case hexadecimal
// digits for IPv4, "6" and 32 digits for IPv6, empty when none is usable.
#pragma once

#include <netdb.h>

inline constexpr int kNumericHostSize = 46;

// Fills `hostName` (65 bytes: the first 64 bytes of the host name) and
// `addressText` (40 bytes). Either stays empty when it cannot be found.
void GetClientIPAddress(char* hostName, char* addressText);

// The same for the given local host name instead of this computer's.
void GetClientIPAddressForName(const char* localName, char* hostName, char* addressText);

// Resolves `name` and writes the numeric text of the chosen address into
// `out` (at most size - 1 bytes); true when an address was taken.
bool getHostAddress(const char* name, char* out, int size);

// Chooses among resolved addresses, in resolver order: the first IPv4 address
// other than 127.0.0.1 wins; otherwise the last IPv6 address not holding
// "fe80::1". True when an address was taken.
bool MyPrintAddressArray(const addrinfo* addresses, char* out, int size);

// Turns a numeric address text ("192.168.1.10", "2001:db8::1%eth0") into the
// client address text (40 bytes); malformed text gives an empty result.
void BuildClientAddressText(const char* numeric, char* addressText);
