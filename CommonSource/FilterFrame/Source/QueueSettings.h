// What the filter takes from the queue's own PPD (the file the scheduler
// names in the PPD environment variable): the limits of the stored-job
// fields and the scramble key. Job options never set these: a user could
// otherwise lower the printer's minimum passcode with one option.
#pragma once

#include <cstdint>

struct QueueSettings {
  int32_t minPasscodeDigits = 0;  // the marked "QRMinDigitPasscode" choice's digits; 0 without the option
  int32_t maxMailboxNumber = 0;   // "QRQMailBoxSettings"; 0 without it: the printer has no mailboxes
  uint32_t qspKey = 0;            // "QRQSPKey" when valid, else the plug-ins' default key
};

// Reads the settings from the PPD file at `path`. A null or empty path, a
// file that cannot be read, or lines that are missing or malformed give the
// defaults above for what they would have set. Only the first 4 MiB of the
// file are read.
QueueSettings ReadQueueSettings(const char* path);

// The same from the PPD environment variable, as CUPS sets it for a filter.
QueueSettings ReadQueueSettingsFromEnvironment();
