// Host information written with the accounting settings.
#include "HostInformation.h"

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "CGetHostAddress.h"
#include "System/SystemInfo.h"
#include "TicketWriter.h"
#include "Tickets/TicketKeys.h"

namespace {

constexpr uint8_t kMachineNameLow = 0x20;
constexpr uint8_t kMachineNameHigh = 0xFE;
constexpr int kMachineNameLimit = 64;

// What a lookup thread hands back; shared, because the thread may outlive
// the caller that stopped waiting.
struct LookupState {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool found = false;
  char numeric[CGetHostAddress::kNumericHostSize] = {};
};

// The last answered lookup, reused for a few seconds: one print saves the
// settings more than once, and each lookup costs a thread and the name
// service's files. Kept short, as the address of a computer that moves
// between networks changes.
struct RecentLookup {
  std::mutex mutex;
  std::string localName;
  std::chrono::steady_clock::time_point when;
  char hostName[CGetHostAddress::kHostNameSize] = {};
  char addressText[CGetHostAddress::kAddressTextSize] = {};
};
constexpr std::chrono::seconds kLookupReuse{5};

bool LookUpRecently(const char* localName, char* hostName, char* addressText, std::chrono::milliseconds limit) {
  static RecentLookup recent;
  const auto now = std::chrono::steady_clock::now();
  {
    std::lock_guard<std::mutex> lock(recent.mutex);
    if (!recent.localName.empty() && recent.localName == localName && now - recent.when < kLookupReuse) {
      std::memcpy(hostName, recent.hostName, sizeof recent.hostName);
      std::memcpy(addressText, recent.addressText, sizeof recent.addressText);
      return true;
    }
  }
  if (!GetClientIPAddressWithin(localName, hostName, addressText, limit, &CGetHostAddress::getHostAddress)) {
    return false;
  }
  std::lock_guard<std::mutex> lock(recent.mutex);
  recent.localName = localName;
  recent.when = now;
  std::memcpy(recent.hostName, hostName, sizeof recent.hostName);
  std::memcpy(recent.addressText, addressText, sizeof recent.addressText);
  return true;
}

int WriteMachineName(platform::PrintSettings* settings, bool locked) {
  const std::string machineName = platform::CSCopyMachineName();
  return SetCFStringToTicketWithByteFilter(settings, machineName.c_str(), JBAMacHostNameStringTicket, locked,
                                           kMachineNameLow, kMachineNameHigh, kMachineNameLimit);
}

}  // namespace

bool GetClientIPAddressWithin(const char* localName, char* hostName, char* addressText, std::chrono::milliseconds limit,
                              const HostResolver& resolve) {
  std::memset(hostName, 0, CGetHostAddress::kHostNameSize);
  std::memset(addressText, 0, CGetHostAddress::kAddressTextSize);
  if (localName == nullptr || localName[0] == '\0' || !resolve) return true;
  std::memcpy(hostName, localName, strnlen(localName, CGetHostAddress::kHostNameSize - 1));

  auto state = std::make_shared<LookupState>();
  std::thread([state, name = std::string(hostName), resolve]() {
    char numeric[CGetHostAddress::kNumericHostSize] = {};
    const bool found = resolve(name.c_str(), numeric, sizeof numeric);
    std::lock_guard<std::mutex> lock(state->mutex);
    state->found = found;
    std::memcpy(state->numeric, numeric, sizeof numeric);
    state->finished = true;
    state->done.notify_all();
  }).detach();

  std::unique_lock<std::mutex> lock(state->mutex);
  if (!state->done.wait_for(lock, limit, [&] { return state->finished; })) return false;
  if (state->found) CGetHostAddress::BuildClientAddressText(state->numeric, addressText);
  return true;
}

int SetInformationToTicketWithin(platform::PrintSettings* settings, bool locked, std::chrono::milliseconds limit) {
  int status = WriteMachineName(settings, locked);
  if (status != 0) return status;
  char hostName[CGetHostAddress::kHostNameSize];
  char addressText[CGetHostAddress::kAddressTextSize];
  // A lookup that does not answer in time is a lookup that failed.
  (void)LookUpRecently(platform::HostName().c_str(), hostName, addressText, limit);
  status = SetCStringToTicket(settings, hostName, JBAHostNameStringTicket, locked);
  if (status != 0) return status;
  return SetCStringToTicket(settings, addressText, JBAIPAddressStringTicket, locked);
}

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
