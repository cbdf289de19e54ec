// Storing the dialogs' values in the job's print settings, the only thing
// that travels from the plug-ins to the job filter.
#pragma once

#include <cstdint>

#include "Printing/PrintSettings.h"
#include "Printing/PrintStatus.h"

// Status codes of the writers besides those of PMPrintSettingsSetValue.
inline constexpr int kTicketParamErr = platform::kPMInvalidParameter;  // text, settings or key missing
inline constexpr int kTicketMemFullErr = -108;  // the value string cannot be made (text not UTF-8)

// Stores the UTF-8 `text` under `key` (locked when asked) after replacing
// every U+FFE4 (fullwidth broken bar) by U+00A6 (broken bar). Answers -50
// for a missing text, settings or key, -108 when the text is not UTF-8,
// else the status of PMPrintSettingsSetValue (0, or -54 for a locked key).
int SetValueToSettingsWithTicketKeyAndLock(const char* text, platform::PrintSettings* settings, const char* key,
                                           bool locked);

// Stores at most the first 255 bytes of a UTF-8 C string as above, cut
// before a character that would not fit whole.
int SetCStringToTicket(platform::PrintSettings* settings, const char* text, const char* key, bool locked);

// Stores a name through the byte filter that keeps the printer's field
// clean: the name is cut to its first 32 bytes (or limit - 1 when that is
// smaller; a limit of 0 or less means 256), never inside a character; a name
// of blanks only becomes empty; every right single quotation mark (E2 80 99)
// becomes "___"; every byte outside [low, high] becomes "_" (all bytes of a
// character holding one, so that the text stays UTF-8).
int SetCFStringToTicketWithByteFilter(platform::PrintSettings* settings, const char* text, const char* key, bool locked,
                                      uint8_t low, uint8_t high, int limit);
