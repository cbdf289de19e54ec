// Text and image watermarks drawn on the job's pages.
#pragma once

#include <cstdint>

#include "TicketReader.h"

inline constexpr int WatermarkticketDataNum = 25;
// Sized where it is defined, which checks the row count.
extern const TicketDataRow WatermarkticketData[];

int WatermarkGetTicketFromPDE(char* const* arguments);

// Forgets what earlier injection points did (the once-only steps).
void WatermarkResetWriter();

// Called first at every injection point with the code and the page counter
// (the drawing finds its logical page from the user space, not the count).
void WatermarkOutputPSCommandFromFilter(int code, int pageCounter);

// How the text is written as a PostScript string (WMARKFontTypeTicket).
enum WatermarkFontType : int32_t {
  kFontTypeLiteral = 0,  // "(...)"
  kFontTypeHex = 1,      // "<...>"
};

// The PostScript string operand of the text into `out` (`size` bytes):
// kFontTypeLiteral a literal "(...)" with (, ) and \ escaped, kFontTypeHex a
// hexadecimal "<...>", any other "()". A text too long for `out` is cut before the
// character that would not fit, never inside an escape or digit pair.
void getWMOuputText(char* out, const char* text, int size, int fontType);
