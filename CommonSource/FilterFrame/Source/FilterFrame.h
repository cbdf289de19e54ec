// The filter's run: start-up, job header, PostScript copy.
#pragma once

// The whole filter; answers the exit status.
int FilterMain(int argumentCount, char** arguments);

// Fills the job context with the job's user name and title and resets the
// writers: everything before the settings are read.
void StartJob(char* const* arguments);

// Resets the job context and the writers' state for a new job.
void InializeDescriptionTable();
// Reads every setting from the options; answers 1.
int GetTicketFromPDE(char* const* arguments);
// The job header: special pages, job start line, attribute rows, language.
void OutputQPJLCommand(char* const* arguments);
void OutputQPJLCommandFromFilter(char* const* arguments);
// Copies the PostScript with its insertions; false when the input cannot be
// opened or read, or the output cannot be written.
bool OutputPSStream(int argumentCount, char* const* arguments);
void OutputPSCommandFromFilter(int code, int pageCounter);
