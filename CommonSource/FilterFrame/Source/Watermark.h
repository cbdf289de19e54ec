// Text and image watermarks drawn on the job's pages.
#pragma once

#include "TicketReader.h"

extern const TicketDataRow WatermarkticketData[25];

int WatermarkGetTicketFromPDE(char* const* arguments);

// Forgets what earlier injection points did (the once-only steps).
void WatermarkResetWriter();

// Called first at every injection point with the code and the page counter.
void WatermarkOutputPSCommandFromFilter(int code, int pageCounter);
