// The choice wrapper.
#include "PDEChoiceMN.h"

#include <cstring>

namespace pde::QRK_PDE_NAMESPACE {
namespace {

std::optional<std::string> AsciiText(const char* bytes, std::size_t limit) {
  if (!bytes) return std::nullopt;
  // strnlen stops at the field's array size, so a field that fills its array without a terminator
  // is still read within bounds.
  std::string text(bytes, strnlen(bytes, limit));
  for (unsigned char byte : text) {
    // A single byte of 0x80 or more rejects the whole title.
    if (byte >= 0x80) return std::nullopt;
  }
  return text;
}

}  // namespace

std::shared_ptr<PDEChoiceMN> PDEChoiceMN::choiceWithChoice(const ppd_choice_t* choice) {
  return std::make_shared<PDEChoiceMN>(choice);
}

void PDEChoiceMN::initWithChoice(const ppd_choice_t* choice) {
  choice_ = choice;
  // Drops the cached titles so they are remade for the new choice.
  userTitle_.reset();
  ppdTitle_.reset();
}

const std::optional<std::string>& PDEChoiceMN::userTitle() {
  // The outer optional means "already read", so a failed read caches nothing and is not tried
  // again.
  if (!userTitle_) userTitle_ = choice_ ? AsciiText(choice_->text, sizeof choice_->text) : std::nullopt;
  return *userTitle_;
}

const std::optional<std::string>& PDEChoiceMN::ppdTitle() {
  if (!ppdTitle_) ppdTitle_ = choice_ ? AsciiText(choice_->choice, sizeof choice_->choice) : std::nullopt;
  return *ppdTitle_;
}

}  // namespace pde::QRK_PDE_NAMESPACE
