/*
 * A one-row table ties the command-file ticket key to the job's special-page buffer and its size;
 * one function zeroes that buffer, another reads arguments through the table.
 */
#include "SpecialPage.h"

#include <cstring>

#include "JobContext.h"
#include "TicketKeys.h"

const TicketDataRow SpecialPageTicketData[1] = {
    {QPIFCommandFileNameTicket, jobContext.psOptionSpecialPage,
     sizeof jobContext.psOptionSpecialPage, GetTicketStringConvertedToPrtLang},
};

void SpecialPageInializeDescriptionTable() {
  std::memset(jobContext.psOptionSpecialPage, 0, sizeof jobContext.psOptionSpecialPage);
}

int SpecialPageGetTicketFromPDE(char* const* arguments) {
  return GetTicketFromArray(arguments, SpecialPageTicketData);
}

void InjectQPIFCommandSP() {}
