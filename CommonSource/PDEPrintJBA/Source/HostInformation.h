// The computer's name, host name and address that the accounting panel
// writes into the job's print settings when the user prints.
#pragma once

#include <chrono>
#include <functional>

#include "Printing/PrintSettings.h"

// Writes, in order, the computer's name (through the byte filter 0x20 to
// 0xFE, at most 32 bytes) to JBAMacHostNameStringTicket, then the host name
// and the client address text to JBAHostNameStringTicket and
// JBAIPAddressStringTicket. Stops at the first write that fails and answers
// its status; 0 when all were written.
int SetInformationToTicket(platform::PrintSettings* settings, bool locked);

// The same, but the address lookup (which can wait on the network's name
// service for a long time) is given at most `limit`: when it has not
// answered by then, the host name is written with an empty address, as
// when the lookup fails. The lookup itself runs on to its end on a thread
// of its own and its answer is dropped.
int SetInformationToTicketWithin(platform::PrintSettings* settings, bool locked, std::chrono::milliseconds limit);

// Starts the lookup that SetInformationToTicketWithin waits for, so that
// its answer is there by the time the settings are written (an answer is
// used for a few seconds).
void StartHostLookup();

// The bounded lookup: fills `hostName` (65 bytes) and `addressText` (40
// bytes) for `localName` like CGetHostAddress::GetClientIPAddressForName,
// with `resolve` (getHostAddress's shape) as the resolver. True when the
// resolver answered within `limit`; on false the address is empty.
using HostResolver = std::function<bool(const char* name, char* out, int size)>;
bool GetClientIPAddressWithin(const char* localName, char* hostName, char* addressText, std::chrono::milliseconds limit,
                              const HostResolver& resolve);
