// The computer's name, host name and address that the accounting panel
// writes into the job's print settings when the user prints.
#pragma once

#include "Printing/PrintSettings.h"

// Writes, in order, the computer's name (through the byte filter 0x20 to
// 0xFE, at most 32 bytes) to JBAMacHostNameStringTicket, then the host name
// and the client address text to JBAHostNameStringTicket and
// JBAIPAddressStringTicket. Stops at the first write that fails and answers
// its status; 0 when all were written.
int SetInformationToTicket(platform::PrintSettings* settings, bool locked);
