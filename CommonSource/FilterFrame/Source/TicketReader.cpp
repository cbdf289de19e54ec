// The readers that fill the job context's records from the job's options.
#include "TicketReader.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TextConversion.h"

int GetTicketInteger(const JobOptions& options, const char* key, void* destination, int32_t) {
  const char* value = options.Get(key);
  const int32_t number = value != nullptr ? std::atoi(value) : -1;
  std::memcpy(destination, &number, sizeof number);
  return 1;
}

int GetTicketFloat(const JobOptions& options, const char* key, void* destination, int32_t) {
  const char* value = options.Get(key);
  const double number = value != nullptr ? std::atof(value) : -1.0;
  // Beyond the float range the value becomes an infinity; a plain
  // conversion would be undefined.
  float real = HUGE_VALF;
  if (number < -FLT_MAX) {
    real = -HUGE_VALF;
  } else if (!(number > FLT_MAX)) {
    real = static_cast<float>(number);  // also NaN
  }
  std::memcpy(destination, &real, sizeof real);
  return 1;
}

int GetTicketString(const JobOptions& options, const char* key, void* destination, int32_t size) {
  char* out = static_cast<char*>(destination);
  std::memset(out, 0, static_cast<size_t>(size));
  const char* value = options.Get(key);
  if (value == nullptr) return 0;
  return ConvertUTF8ToEncoding(value, out, size);
}

int GetTicketStringConvertedToPrtLang(const JobOptions& options, const char* key, void* destination, int32_t size) {
  char* out = static_cast<char*>(destination);
  std::memset(out, 0, static_cast<size_t>(size));
  const char* value = options.Get(key);
  if (value == nullptr) return 0;
  // The decoding works on a copy as long as the value itself, so that no
  // value is cut before it is decoded; decoding only ever shortens it.
  std::string decoded(value);
  numstrtochar(decoded.data(), static_cast<int>(decoded.size()) + 1);
  return ConvertUTF8ToEncoding(decoded.c_str(), out, size);
}

int GetNumberUpTicketString(const JobOptions& options, const char* key, void* destination, int32_t size) {
  char* out = static_cast<char*>(destination);
  std::memset(out, 0, static_cast<size_t>(size));
  const char* value = options.Get(key);
  if (value == nullptr) return ConvertUTF8ToEncoding("1", out, size);
  return ConvertUTF8ToEncoding(("N" + std::string(value)).c_str(), out, size);
}

int CheckTicketKey(const JobOptions& options, const char* key, void* destination, int32_t) {
  const int32_t absent = options.Get(key) == nullptr ? 1 : 0;
  std::memcpy(destination, &absent, sizeof absent);
  return 1;
}

int GetTicketFromArray(char* const* arguments, const TicketDataRow* table, int count) {
  const JobOptions& options = ParsedJobOptions(arguments != nullptr ? arguments[5] : nullptr);
  for (int i = 0; i < count; ++i) {
    table[i].reader(options, table[i].key, table[i].destination, table[i].size);
  }
  return 1;
}
