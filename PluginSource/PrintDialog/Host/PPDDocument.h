// The printer's PPD as the print dialog holds it: opened with libcups,
// defaults marked, closed when the document goes.
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class PPDDocument {
 public:
  // Opens and marks the defaults; null with the reason (and line) in *error
  // when the file cannot be read or is not a PPD.
  static std::unique_ptr<PPDDocument> open(const std::filesystem::path& file, std::string* error);
  ~PPDDocument();
  PPDDocument(const PPDDocument&) = delete;
  PPDDocument& operator=(const PPDDocument&) = delete;

  ppd_file_t* ppd() const { return ppd_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  PPDDocument(ppd_file_t* ppd, std::filesystem::path path) : ppd_(ppd), path_(std::move(path)) {}
  ppd_file_t* ppd_;
  std::filesystem::path path_;
};

}  // namespace platform
