// Editing a text field through its formatter.
#include "Toolkit/TextField.h"

namespace platform {
namespace {

// Length in bytes of the UTF-8 sequence that starts with the byte.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Overwrites a text's bytes before it is emptied, so a secret does not
// linger in freed memory.
void Wipe(std::string& text) {
  volatile char* bytes = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

}  // namespace

std::string TextField::displayString() const {
  if (!secure_) return text_;
  std::string bullets;
  for (std::size_t i = 0; i < text_.size(); i += SequenceLength(static_cast<unsigned char>(text_[i]))) {
    bullets += "\u2022";
  }
  return bullets;
}

void TextField::wipe() {
  Wipe(text_);
  Wipe(object_);
}

void TextField::setStringValue(std::string value) {
  text_ = std::move(value);
  object_ = text_;
  if (formatter_) {
    std::string object;
    std::string error;  // formatters may write it unasked
    if (formatter_->getObjectValue(&object, text_, &error)) object_ = std::move(object);
  }
}

void TextField::setFormatter(std::unique_ptr<Formatter> formatter) {
  formatter_ = std::move(formatter);
  setStringValue(text_);
}

bool TextField::acceptEdit(const std::string& proposed) {
  if (!formatter_) {
    text_ = proposed;
    return true;
  }
  std::string replacement;
  std::string error;
  if (formatter_->isPartialStringValid(proposed, &replacement, &error)) {
    text_ = proposed;
    return true;
  }
  error_ = error;
  if (!replacement.empty()) {
    text_ = replacement;
    return true;
  }
  return false;
}

bool TextField::endEditing(const std::string& previous) {
  if (formatter_) {
    std::string object;
    std::string error;
    if (!formatter_->getObjectValue(&object, text_, &error)) {
      error_ = error;
      text_ = previous;
      return false;
    }
    object_ = std::move(object);
  } else {
    object_ = text_;
  }
  sendAction();
  return true;
}

bool TextField::performTyping(std::string_view text) {
  if (!editable_ || !acceptsUserAction()) return false;
  // A field outside a window has no focus to take, and takes the text all
  // the same.
  (void)becomeFirstResponder();
  error_.clear();
  const std::string previous = text_;
  bool allAccepted = true;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    if (!acceptEdit(text_ + std::string(text.substr(i, length)))) allAccepted = false;
    i += length;
  }
  return endEditing(previous) && allAccepted;
}

bool TextField::performReplace(std::string_view text) {
  if (!editable_ || !acceptsUserAction()) return false;
  // A field outside a window has no focus to take, and takes the text all
  // the same.
  (void)becomeFirstResponder();
  error_.clear();
  const std::string previous = text_;
  bool accepted = acceptEdit(std::string(text));
  return endEditing(previous) && accepted;
}

}  // namespace platform
