// Reading the stored-job limits and the scramble key out of the queue's PPD
// with a line scanner of its own: the filter does not load the print
// system's PPD library for three lines.
#include "QueueSettings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QSPKey.h"

namespace {

constexpr size_t kMostBytesRead = 4u << 20;

// A file's lines through stdio: a C++ file stream would first set up the
// C++ locales, which costs the filter a tenth of its start for nothing.
class LineReader {
 public:
  explicit LineReader(const char* path) : file_(std::fopen(path, "rbe")) {}
  ~LineReader() {
    std::free(buffer_);
    if (file_) std::fclose(file_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its newline; false at the end or on an error.
  bool next(std::string_view* line) {
    const ssize_t length = file_ ? ::getline(&buffer_, &capacity_, file_) : -1;
    if (length <= 0) return false;
    *line = std::string_view(buffer_, static_cast<size_t>(length));
    if (line->back() == '\n') line->remove_suffix(1);
    return true;
  }

 private:
  FILE* file_;
  char* buffer_ = nullptr;
  size_t capacity_ = 0;
};

// The text after "*Keyword:" with blanks and one pair of quotes removed, or
// nothing when `line` is not that keyword's main line.
bool ValueOf(std::string_view line, std::string_view keyword, std::string_view* value) {
  if (!line.starts_with(keyword) || line.size() <= keyword.size() || line[keyword.size()] != ':') return false;
  std::string_view text = line.substr(keyword.size() + 1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  *value = text;
  return true;
}

// The whole number at the start of `text` ("6Digits" gives 6, "050" 50).
bool LeadingNumber(std::string_view text, int32_t* number) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || value < 0) return false;
  *number = value;
  return true;
}

// "*PaperDimension A4/A4: "595 842"": the size's name and its width and
// height in whole points.
bool PaperDimension(std::string_view line, QueuePaperSize* size) {
  constexpr std::string_view kKeyword = "*PaperDimension ";
  if (!line.starts_with(kKeyword)) return false;
  line.remove_prefix(kKeyword.size());
  const size_t nameEnd = line.find_first_of("/:");
  const size_t quote = line.find('"');
  if (nameEnd == std::string_view::npos || quote == std::string_view::npos || nameEnd == 0) return false;
  size->name = std::string(line.substr(0, nameEnd));
  std::string_view numbers = line.substr(quote + 1);
  double width = 0, height = 0;
  const auto [widthEnd, widthError] = std::from_chars(numbers.data(), numbers.data() + numbers.size(), width);
  if (widthError != std::errc()) return false;
  numbers.remove_prefix(static_cast<size_t>(widthEnd - numbers.data()));
  while (!numbers.empty() && numbers.front() == ' ') numbers.remove_prefix(1);
  const auto [heightEnd, heightError] = std::from_chars(numbers.data(), numbers.data() + numbers.size(), height);
  if (heightError != std::errc() || width < 1 || height < 1 || width > 1e5 || height > 1e5) return false;
  size->width = static_cast<int32_t>(width + 0.5);
  size->height = static_cast<int32_t>(height + 0.5);
  return true;
}

// "*ImageableArea A4/A4: "12 12 583 830"": the size's name and the
// printable area's left, bottom, right and top, which must enclose some of
// the paper.
bool ImageableArea(std::string_view line, std::string* name, QueuePrintableArea* area) {
  constexpr std::string_view kKeyword = "*ImageableArea ";
  if (!line.starts_with(kKeyword)) return false;
  line.remove_prefix(kKeyword.size());
  const size_t nameEnd = line.find_first_of("/:");
  const size_t quote = line.find('"');
  if (nameEnd == std::string_view::npos || quote == std::string_view::npos || nameEnd == 0) return false;
  *name = std::string(line.substr(0, nameEnd));
  std::string_view numbers = line.substr(quote + 1);
  double values[4];
  for (double& value : values) {
    while (!numbers.empty() && numbers.front() == ' ') numbers.remove_prefix(1);
    const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + numbers.size(), value);
    if (error != std::errc() || !(std::abs(value) <= 1e5)) return false;
    numbers.remove_prefix(static_cast<size_t>(end - numbers.data()));
  }
  *area = {values[0], values[1], values[2], values[3]};
  return area->left >= 0 && area->bottom >= 0 && area->right > area->left && area->top > area->bottom;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

const QueuePaperSize* QueueSettings::FindPaperSize(std::string_view name) const {
  for (const QueuePaperSize& size : paperSizes) {
    if (SameLetters(size.name, name)) return &size;
  }
  return nullptr;
}

QueueSettings ReadQueueSettings(const char* path) {
  QueueSettings settings;
  settings.qspKey = kQSPDefaultKey;
  if (path == nullptr || path[0] == '\0') return settings;
  LineReader file(path);
  std::string_view line;
  size_t read = 0;
  std::vector<std::pair<std::string, QueuePrintableArea>> printableAreas;
  while (read < kMostBytesRead && file.next(&line)) {
    read += line.size() + 1;
    std::string_view value;
    // The queue's copy carries the administrator's choice as the default.
    if (ValueOf(line, "*DefaultQRMinDigitPasscode", &value)) {
      if (!LeadingNumber(value, &settings.minPasscodeDigits)) settings.minPasscodeDigits = 0;
    } else if (ValueOf(line, "*QRQMailBoxSettings", &value)) {
      // The plug-ins read the number of its first three characters.
      if (!LeadingNumber(value.substr(0, 3), &settings.maxMailboxNumber)) settings.maxMailboxNumber = 0;
    } else if (ValueOf(line, "*QRQSPKey", &value)) {
      if (!ParseQSPKey(value, &settings.qspKey)) settings.qspKey = kQSPDefaultKey;
    } else if (ValueOf(line, "*DefaultPageSize", &value)) {
      settings.defaultPageSize = std::string(value);
    } else if (QueuePaperSize size; PaperDimension(line, &size)) {
      settings.paperSizes.push_back(size);
    } else if (std::pair<std::string, QueuePrintableArea> area; ImageableArea(line, &area.first, &area.second)) {
      printableAreas.push_back(area);
    }
  }
  for (QueuePaperSize& size : settings.paperSizes) {
    size.printable = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    for (const auto& [name, area] : printableAreas) {
      // An area beyond its paper (the paper's size is rounded to whole
      // points) is a mistake of the PPD: the whole paper then.
      if (name == size.name && area.right <= size.width + 1 && area.top <= size.height + 1) size.printable = area;
    }
  }
  return settings;
}

QueueSettings ReadQueueSettingsFromEnvironment() { return ReadQueueSettings(std::getenv("PPD")); }
