// Special pages: a command file prepared by the print dialog is placed in
// front of the job header and then removed.
#pragma once

#include "TicketReader.h"

extern const TicketDataRow SpecialPageTicketData[1];

void SpecialPageInializeDescriptionTable();
int SpecialPageGetTicketFromPDE(char* const* arguments);
void InjectQPIFCommandSP();
