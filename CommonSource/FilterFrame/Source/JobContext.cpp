// The process's one job context and its reset.
#include "JobContext.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

JobContext jobContext;

void ClearJobContext() { std::memset(&jobContext, 0, sizeof jobContext); }

int32_t NUpCount() {
  // Computed wide: the layout texts come from the options and may be huge.
  const int64_t n =
      int64_t{std::atoi(jobContext.StdLayoutRowInfo)} * int64_t{std::atoi(jobContext.StdLayoutColumnInfo)};
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}
