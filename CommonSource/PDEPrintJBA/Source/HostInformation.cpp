// Host information written with the accounting settings.
#include "HostInformation.h"

#include "CGetHostAddress.h"
#include "System/SystemInfo.h"
#include "TicketKeys.h"
#include "TicketWriter.h"

namespace {

constexpr uint8_t kMachineNameLow = 0x20;
constexpr uint8_t kMachineNameHigh = 0xFE;
constexpr int kMachineNameLimit = 64;

}  // namespace

int SetInformationToTicket(platform::PrintSettings* settings, bool locked) {
  const std::string machineName = platform::CSCopyMachineName();
  int status = SetCFStringToTicketWithByteFilter(settings, machineName.c_str(), JBAMacHostNameStringTicket, locked,
                                                 kMachineNameLow, kMachineNameHigh, kMachineNameLimit);
  if (status != 0) return status;

  char hostName[CGetHostAddress::kHostNameSize];
  char addressText[CGetHostAddress::kAddressTextSize];
  CGetHostAddress::GetClientIPAddress(hostName, addressText);
  status = SetCStringToTicket(settings, hostName, JBAHostNameStringTicket, locked);
  if (status != 0) return status;
  return SetCStringToTicket(settings, addressText, JBAIPAddressStringTicket, locked);
}
