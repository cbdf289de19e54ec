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

// A lookup of one name on a thread of its own. Shared, because the thread
// may outlive the callers that stopped waiting.
struct LookupState {
  std::string name;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool found = false;
  char numeric[CGetHostAddress::kNumericHostSize] = {};
};

std::shared_ptr<LookupState> StartLookup(const std::string& name, const HostResolver& resolve) {
  auto state = std::make_shared<LookupState>();
  state->name = name;
  std::thread([state, resolve]() {
    char numeric[CGetHostAddress::kNumericHostSize] = {};
    const bool found = resolve(state->name.c_str(), numeric, sizeof numeric);
    std::lock_guard<std::mutex> lock(state->mutex);
    state->found = found;
    std::memcpy(state->numeric, numeric, sizeof numeric);
    state->finished = true;
    state->done.notify_all();
  }).detach();
  return state;
}

// Waits for the lookup at most `limit`; true when it answered, with the
// address text (empty when the name has no address).
bool AwaitLookup(LookupState& state, std::chrono::milliseconds limit, char* addressText) {
  std::unique_lock<std::mutex> lock(state.mutex);
  if (!state.done.wait_for(lock, limit, [&] { return state.finished; })) return false;
  if (state.found) CGetHostAddress::BuildClientAddressText(state.numeric, addressText);
  return true;
}

// The computer's name as written (cut to the ticket's size) and the
// lookup of it: the latest one, started when the accounting panel was made
// or a few seconds ago, else a new one. One print saves the settings more
// than once; a lookup costs a thread and the name service's files, and the
// address of a computer that moves between networks changes.
constexpr std::chrono::seconds kLookupReuse{5};

std::string HostNameAsWritten() {
  const std::string name = platform::HostName();
  return name.substr(0, CGetHostAddress::kHostNameSize - 1);
}

std::shared_ptr<LookupState> LatestHostLookup(const std::string& name) {
  static std::mutex mutex;
  static std::shared_ptr<LookupState> latest;
  std::lock_guard<std::mutex> lock(mutex);
  if (!latest || latest->name != name || std::chrono::steady_clock::now() - latest->started >= kLookupReuse) {
    latest = StartLookup(name, &CGetHostAddress::getHostAddress);
  }
  return latest;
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
  return AwaitLookup(*StartLookup(hostName, resolve), limit, addressText);
}

void StartHostLookup() {
  const std::string name = HostNameAsWritten();
  if (!name.empty()) (void)LatestHostLookup(name);
}

int SetInformationToTicketWithin(platform::PrintSettings* settings, bool locked, std::chrono::milliseconds limit) {
  int status = WriteMachineName(settings, locked);
  if (status != 0) return status;
  const std::string name = HostNameAsWritten();
  char addressText[CGetHostAddress::kAddressTextSize] = {};
  // A lookup that does not answer in time is a lookup that failed.
  if (!name.empty()) (void)AwaitLookup(*LatestHostLookup(name), limit, addressText);
  status = SetCStringToTicket(settings, name.c_str(), JBAHostNameStringTicket, locked);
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
