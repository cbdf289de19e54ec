// Host name and address lookup of the Account plug-in: the same routines as
// the job filter's, so that both send the printer the same texts.
#include "CGetHostAddress.h"

#include "ClientAddress.h"
#include "System/SystemInfo.h"

static_assert(CGetHostAddress::kNumericHostSize == kNumericHostSize);

bool CGetHostAddress::MyPrintAddressArray(const addrinfo* addresses, char* out, int size) {
  return ::MyPrintAddressArray(addresses, out, size);
}

void CGetHostAddress::BuildClientAddressText(const char* numeric, char* addressText) {
  ::BuildClientAddressText(numeric, addressText);
}

bool CGetHostAddress::getHostAddress(const char* name, char* out, int size) {
  return ::getHostAddress(name, out, size);
}

void CGetHostAddress::GetClientIPAddressForName(const char* localName, char* hostName, char* addressText) {
  ::GetClientIPAddressForName(localName, hostName, addressText);
}

void CGetHostAddress::GetClientIPAddress(char* hostName, char* addressText) {
  ::GetClientIPAddressForName(platform::HostName().c_str(), hostName, addressText);
}
