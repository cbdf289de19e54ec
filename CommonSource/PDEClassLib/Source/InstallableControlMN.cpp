// The installable-option control.
#include "InstallableControlMN.h"

#include <cstring>

namespace pde::QRK_PDE_NAMESPACE {

// Passes no view, so this control shows nothing itself and only disables others.
void InstallableControlMN::CreateControl(const char* ppdKey, const InstallableCnstrnInfo* withConstrain) {
  BaseControlMN::CreateControl(nullptr);
  kPPDMainKey = ppdKey;
  installableOptionConstrainInfoPtr = withConstrain;
}

int InstallableControlMN::ConstrainPanelControlFromPPD(ppd_file_t* ppd) {
  if (!ppd || !kPPDMainKey) return 0;
  const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, kPPDMainKey);
  if (!marked || !installableOptionConstrainInfoPtr || !installableOptionConstrainInfoPtr->pairs) return 0;
  // The pair list ends at the first entry with a null prefix, and only the first match counts.
  for (const InstallableOptionPair* pair = installableOptionConstrainInfoPtr->pairs; pair->choicePrefix; ++pair) {
    // Only the prefix's own length is compared, so prefix "Tray" also matches choice "Tray2"; a
    // longer prefix placed after it is never reached.
    if (std::strncmp(pair->choicePrefix, marked->choice, std::strlen(pair->choicePrefix)) == 0) {
      DisableControlConstrains(pair->controls);
      return kInstallableConstrained;
    }
  }
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
