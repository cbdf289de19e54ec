// A wrapper of one CUPS choice of a PPD option (borrowed from the open PPD),
// with its texts made on first use. Lists of these, in PPD order, are what
// the PPD-bound controls keep with their option.
#pragma once

#include <cups/ppd.h>

#include <memory>
#include <optional>
#include <string>

#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE {

class PDEChoiceMN {
 public:
  static std::shared_ptr<PDEChoiceMN> choiceWithChoice(const ppd_choice_t* choice);
  explicit PDEChoiceMN(const ppd_choice_t* choice) { initWithChoice(choice); }
  void initWithChoice(const ppd_choice_t* choice);

  // The choice's text and keyword read as ASCII text; nothing without a
  // choice or when a byte lies outside ASCII.
  const std::optional<std::string>& userTitle();
  const std::optional<std::string>& ppdTitle();
  const ppd_choice_t* choice() const { return choice_; }
  // No description of its own.
  std::optional<std::string> description() const { return std::nullopt; }

 private:
  std::optional<std::optional<std::string>> userTitle_;
  std::optional<std::optional<std::string>> ppdTitle_;
  const ppd_choice_t* choice_ = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
