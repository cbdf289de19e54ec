// Finishing: tab margin shift, trimming, numbering in sequence and offset
// stacking as job attributes; separator pages, booklet image shift and
// auto-fit as PostScript blocks inserted into the job.
#pragma once

#include "CommandTable.h"
#include "TicketReader.h"

inline constexpr int FeaturesFmtTableNum = 10;
inline constexpr int FeaturesticketDataNum = 14;
// Each table is sized where it is defined, which checks its row count.
extern const CmdFmtRow FeaturesFmtTable[];
extern const TicketDataRow FeaturesticketData[];

int FeaturesGetTicketFromPDE(char* const* arguments);
void FeaturesOutputQPJLCommandFromFilter(char* const* arguments);

// Called at every injection point, after the watermark writer.
void FeaturesOutputPSCommandFromFilter(int code);
void FeaturesOutputSeparatorPages();
void FeaturesOutputAutoFit();
