// Counting the sheets of the job for the scheduler's page accounting.
#include "PageAccounting.h"

#include <charconv>
#include <climits>

namespace {

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// The copy count of "%RBINumCopies: N": 1 to INT_MAX, else 0.
int CopyCount(std::string_view value) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  int copies = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), copies);
  return error == std::errc() && copies > 0 ? copies : 0;
}

}  // namespace

void PageAccounting::Comment(std::string_view line) {
  if (StartsWith(line, "%%BeginDocument")) {
    if (documentDepth_ < INT_MAX) ++documentDepth_;
  } else if (StartsWith(line, "%%EndDocument")) {
    if (documentDepth_ > 0) --documentDepth_;
  } else if (documentDepth_ > 0) {
    return;
  } else if (StartsWith(line, "%%Page:")) {
    if (sheets_ == INT_MAX) return;
    ++sheets_;
    copiesKnown_ = true;  // the header comments are over
    std::fprintf(messages_, "PAGE: %d %d\n", sheets_, copies_);
  } else if (!copiesKnown_ && StartsWith(line, "%RBINumCopies:")) {
    if (const int copies = CopyCount(line.substr(14))) copies_ = copies;
    copiesKnown_ = true;
  }
}
