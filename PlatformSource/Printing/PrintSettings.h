// Print settings: the job's dictionary of UTF-8 string values. A value
// stored with the lock flag cannot be changed or removed afterwards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Printing/PrintStatus.h"

namespace platform {

class PrintSettings {
 public:
  struct Entry {
    std::string value;
    bool locked = false;
  };

  const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

 private:
  friend int PMPrintSettingsGetValue(const PrintSettings*, std::string_view, std::string*);
  friend int PMPrintSettingsSetValue(PrintSettings*, std::string_view, const std::string*, bool);
  std::map<std::string, Entry, std::less<>> entries_;
};

// Reads the value under the key into *value. kPMInvalidParameter for a
// missing settings object, key or output; kPMKeyNotFound when absent.
[[nodiscard]] int PMPrintSettingsGetValue(const PrintSettings* settings, std::string_view key, std::string* value);

// Stores *value under the key (a null value removes the key), locked when
// asked. kPMInvalidParameter for a missing settings object or key, or text
// that is not UTF-8 or holds a NUL; kPMKeyLocked when the key is locked
// (its value stays).
[[nodiscard]] int PMPrintSettingsSetValue(PrintSettings* settings, std::string_view key, const std::string* value,
                                          bool locked);

}  // namespace platform
