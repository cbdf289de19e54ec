// Reading the job's settings out of the CUPS option string. Each reader
// fills one fixed-size destination; reader tables list {key, destination,
// size, reader} rows that GetTicketFromArray walks in order.
#pragma once

#include <cstdint>

#include "JobOptions.h"

using TicketReaderFunc = int (*)(const JobOptions& options, const char* key, void* destination, int32_t size);

struct TicketDataRow {
  const char* key;
  void* destination;
  int32_t size;
  TicketReaderFunc reader;
};

// Integer: atoi of the value; -1 when absent.
int GetTicketInteger(const JobOptions& options, const char* key, void* destination, int32_t size);
// Float: atof of the value; -1.0 when absent.
int GetTicketFloat(const JobOptions& options, const char* key, void* destination, int32_t size);
// Text: the value in ISO Latin 1; empty when absent, unconvertible or too long.
int GetTicketString(const JobOptions& options, const char* key, void* destination, int32_t size);
// Text as above, decoded first when it is byte-string encoded ("/97/98").
int GetTicketStringConvertedToPrtLang(const JobOptions& options, const char* key, void* destination, int32_t size);
// N-up text: "N" followed by the value; "1" when absent.
int GetNumberUpTicketString(const JobOptions& options, const char* key, void* destination, int32_t size);
// Presence flag: 0 when the key is present, 1 when absent.
int CheckTicketKey(const JobOptions& options, const char* key, void* destination, int32_t size);

// Reads every row of `table` from the options in `arguments[5]`, parsed
// once for all tables of the job (ParsedJobOptions).
int GetTicketFromArray(char* const* arguments, const TicketDataRow* table, int count);

template <int N>
int GetTicketFromArray(char* const* arguments, const TicketDataRow (&table)[N]) {
  return GetTicketFromArray(arguments, table, N);
}
