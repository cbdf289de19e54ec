// A control without a view that disables other controls according to an
// installable option of the printer, as marked in the PPD.
#pragma once

#include "BaseControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

// What ConstrainPanelControlFromPPD answers when a pair matched.
inline constexpr int kInstallableConstrained = 1000;

class InstallableControlMN : public BaseControlMN {
 public:
  // Keeps the option keyword and the record (both borrowed); no view.
  void CreateControl(const char* ppdKey, const InstallableCnstrnInfo* withConstrain);
  using BaseControlMN::CreateControl;

  // The first pair whose prefix begins the option's marked choice keyword
  // has its controls disabled (counted): 1000. No marked choice or no
  // matching pair: 0.
  int ConstrainPanelControlFromPPD(ppd_file_t* ppd) override;

 private:
  const char* kPPDMainKey = nullptr;
  const InstallableCnstrnInfo* installableOptionConstrainInfoPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
