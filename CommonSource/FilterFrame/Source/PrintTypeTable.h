// Print type (secure, sample, delayed and mailbox print) in the job header,
// and the rules for the job's user name and document name.
#pragma once

#include <cstdint>

#include "CommandTable.h"
#include "TicketReader.h"

inline constexpr int32_t PrintTypeFmtTableNum = 12;
inline constexpr int32_t PrintTypeticketDataNum = 8;
// Each table is sized where it is defined, which checks its row count.
extern const CmdFmtRow PrintTypeFmtTable[];
extern const TicketDataRow PrintTypeticketData[];

inline constexpr char defaultUserName[] = "UnknownUser";

int PrintTypeGetTicketFromPDE(char* const* arguments);
void PrintTypeOutputQPJLCommandFromFilter(char* const* arguments);

// An empty, invalid or all-blank user name becomes "UnknownUser".
void InvalidateStdUserName();
// Cuts the title to the product's length and builds the stored job's name.
void InvalidateStdDocumentNameForProductType(char* const* arguments);
// The same for the given product type (PrintTypeProductTypeTicketKey's value).
void InvalidateStdDocumentNameForProduct(int32_t productType);
