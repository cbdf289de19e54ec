// Keeping passwords out of core dumps.
#include "ProcessSafety.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace qrkprint {

void KeepSecretsOutOfCoreDumps() {
  (void)prctl(PR_SET_DUMPABLE, 0);
  const rlimit none{0, 0};
  (void)setrlimit(RLIMIT_CORE, &none);
}

}  // namespace qrkprint
