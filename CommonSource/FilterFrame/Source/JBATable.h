// Job-based accounting in the job header: the client, the login user, the
// N-up count, and the job owner, account and storage attributes of the
// administrator's shared settings (mode 1) or the user's own (mode 2).
#pragma once

#include "CommandTable.h"
#include "TicketReader.h"

inline constexpr int JBAFmtTableAdminNum = 33;
inline constexpr int JBAFmtTableCommonNum = 41;
inline constexpr int JBAticketDataCommonNum = 26;
inline constexpr int JBAticketDataAdminNum = 8;
// Each table is sized where it is defined, which checks its row count.
extern const CmdFmtRow JBAFmtTableAdmin[];
extern const CmdFmtRow JBAFmtTableCommon[];
extern const TicketDataRow JBAticketDataCommon[];
extern const TicketDataRow JBAticketDataAdmin[];

int JBAGetTicketFromPDE(char* const* arguments);
void JBAOutputQPJLCommandFromFilter(char* const* arguments);
