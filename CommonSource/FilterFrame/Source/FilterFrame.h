// The filter's run: start-up, job header, PostScript copy.
#pragma once

// The whole filter; answers the exit status. It ignores SIGPIPE, so that a
// next program that stops reading early fails the write (an ERROR line and
// status 1) instead of ending the filter unreported, and leaves standard
// error unbuffered.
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
// Opens the job's input: standard input with exactly six arguments, else
// the file named by argument 6. Answers -1, with an ERROR line on standard
// error, when the file cannot be opened.
int OpenJobInput(int argumentCount, char* const* arguments);
// Copies the PostScript from `input` (as OpenJobInput answered) with its
// insertions and closes it; false when it cannot be read or the output
// cannot be written.
bool OutputPSStream(int input);
void OutputPSCommandFromFilter(int code, int pageCounter);
