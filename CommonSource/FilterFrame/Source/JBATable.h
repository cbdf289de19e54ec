// Job-based accounting in the job header: the client, the login user, the
// N-up count, and the job owner, account and storage attributes of the
// administrator's shared settings (mode 1) or the user's own (mode 2).
#pragma once

#include "CommandTable.h"
#include "TicketReader.h"

inline constexpr int JBAFmtTableAdminNum = 33;
inline constexpr int JBAFmtTableCommonNum = 41;
extern const CmdFmtRow JBAFmtTableAdmin[JBAFmtTableAdminNum];
extern const CmdFmtRow JBAFmtTableCommon[JBAFmtTableCommonNum];
extern const TicketDataRow JBAticketDataCommon[26];
extern const TicketDataRow JBAticketDataAdmin[8];

int JBAGetTicketFromPDE(char* const* arguments);
void JBAOutputQPJLCommandFromFilter(char* const* arguments);
