// The print session's PPD and current printer, and per-printer preference
// keys.
#pragma once

#include <cups/ppd.h>

#include <string>

#include "Printing/PrintSession.h"

// The session data key under which the host keeps the open PPD's handle.
inline constexpr char kPMPPDReference[] = "kPMPPDReference";

// Clears *ppd, then takes the PPD handle from the first bytes of the
// session data "kPMPPDReference". Answers the session's status; -50 for a
// missing argument or data too short to hold a handle (*ppd stays null).
int GetPPDRefFromSession(const platform::PrintSession* session, ppd_file_t** ppd);

// Appends `printerID` and then `key` to *out, without separator. Answers 1,
// or 0 when any argument is missing.
int CreateKeyWithCurrentPrinter(const char* key, const char* printerID, std::string* out);

// Appends the session's current printer identifier to *out. Answers 0, or 1
// on any failure (no session, no printer, an empty identifier).
int SetPrinterString(const platform::PrintSession* session, std::string* out);
