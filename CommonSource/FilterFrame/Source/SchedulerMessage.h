// Texts from the job put into the filter's messages to the scheduler. The
// scheduler reads standard error line by line and acts on some lines (PPD:,
// ATTR:, STATE: ...): a text from the job must not start a line of its own.
#pragma once

#include <string>
#include <string_view>

// `text` with every control byte (line ends among them) shown as "?".
inline std::string ForSchedulerMessage(std::string_view text) {
  std::string shown(text);
  for (char& byte : shown) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = '?';
  }
  return shown;
}
