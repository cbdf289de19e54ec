// Special pages: a command file prepared by the print dialog is placed in
// front of the job header and then removed.
#pragma once

#include <string>

#include "TicketReader.h"

inline constexpr int SpecialPageTicketDataNum = 1;
// Sized where it is defined, which checks the row count.
extern const TicketDataRow SpecialPageTicketData[];

void SpecialPageInializeDescriptionTable();
int SpecialPageGetTicketFromPDE(char* const* arguments);
// The spool directory that command files must lie in: the environment's
// JOBFILTER_SPECIAL_PAGE_DIR, else the directory the installation creates.
std::string SpecialPageSpoolDirectory();

// Copies the command file named in the options into the job, then removes
// it. Only a regular file directly inside the spool directory, reached
// without a symbolic link, is copied and removed; any other path is ignored.
void InjectQPIFCommandSP();
