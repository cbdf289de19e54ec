// The choice objects of a PPD option that a PPD-bound control keeps
// (PDEChoiceMN, one per choice, in PPD order; the list class of the pop-up
// controls defines the class and its choiceWithChoice factory).
#pragma once

#include <memory>
#include <vector>

#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE {

class PDEChoiceMN;
using PDEChoiceArray = std::vector<std::shared_ptr<PDEChoiceMN>>;

}  // namespace pde::QRK_PDE_NAMESPACE
