// What the filter takes from the queue's own PPD (the file the scheduler
// names in the PPD environment variable): the limits of the stored-job
// fields, the scramble key and the paper sizes. Job options never set these: a user could
// otherwise lower the printer's minimum passcode with one option.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The part of a paper size the printer prints on ("ImageableArea"), in
// points from the paper's lower left corner.
struct QueuePrintableArea {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// A paper size of the PPD, in points.
struct QueuePaperSize {
  std::string name;  // "A4", "Letter"
  int32_t width = 0;
  int32_t height = 0;
  // Its "ImageableArea" line; the whole paper when the PPD has none (or a
  // malformed one).
  QueuePrintableArea printable;
};

struct QueueSettings {
  int32_t minPasscodeDigits = 0;           // the marked "QRMinDigitPasscode" choice's digits; 0 without the option
  int32_t maxMailboxNumber = 0;            // "QRQMailBoxSettings"; 0 without it: the printer has no mailboxes
  uint32_t qspKey = 0;                     // "QRQSPKey" when valid, else the plug-ins' default key
  std::vector<QueuePaperSize> paperSizes;  // the "PaperDimension" lines, with their "ImageableArea"
  std::string defaultPageSize;             // "DefaultPageSize"

  // The paper size of that name (letters compared without regard to case),
  // or nullptr.
  const QueuePaperSize* FindPaperSize(std::string_view name) const;
};

// Reads the settings from the PPD file at `path`. A null or empty path, a
// file that cannot be read, or lines that are missing or malformed give the
// defaults above for what they would have set. Only the first 4 MiB of the
// file are read.
QueueSettings ReadQueueSettings(const char* path);

// The same from the PPD environment variable, as CUPS sets it for a filter.
QueueSettings ReadQueueSettingsFromEnvironment();
