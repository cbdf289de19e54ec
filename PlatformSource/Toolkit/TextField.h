// A text field: string value, optional formatter, text colour, editable
// flag. The user's typing goes through the formatter key by key, as in a
// real toolkit, and ends with the action.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Toolkit/Control.h"
#include "Toolkit/Formatter.h"

namespace platform {

class TextField : public Control {
 public:
  explicit TextField(Rect frame = {}) : Control(frame) {}

  // Setting the value by program does not consult the formatter's partial
  // check; the formatter still decides the object value.
  std::string stringValue() const override { return text_; }
  void setStringValue(std::string value) override;
  const std::string& objectValue() const { return object_; }

  Formatter* formatter() const { return formatter_.get(); }
  void setFormatter(std::unique_ptr<Formatter> formatter);

  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }

  bool isEditable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

  // A secure (masked) field: its text is never shown, only one bullet per
  // character, and its window wipes it when it closes.
  bool isSecure() const { return secure_; }
  void setSecure(bool secure) { secure_ = secure; }
  // What the field shows: the text, or a bullet per character when secure.
  std::string displayString() const;
  // Overwrites the text's bytes, then empties the field.
  void wipe();

  bool acceptsFirstResponder() const override { return editable_ && isEnabled(); }

  // The user types text at the end of the field, one character at a time;
  // each keystroke the formatter refuses is dropped. Editing then ends: the
  // formatter gives the object value (a refusal puts the old text back) and
  // the action is sent. Answers whether every keystroke and the final text
  // were accepted; a field that is not editable or usable takes nothing.
  [[nodiscard]] bool performTyping(std::string_view text);

  // The user selects everything and pastes text: one edit, checked once.
  [[nodiscard]] bool performReplace(std::string_view text);

  std::string lastErrorDescription() const { return error_; }

 private:
  [[nodiscard]] bool acceptEdit(const std::string& proposed);
  [[nodiscard]] bool endEditing(const std::string& previous);

  std::string text_;
  std::string object_;
  std::unique_ptr<Formatter> formatter_;
  Color textColor_ = Color::black();
  bool editable_ = true;
  bool secure_ = false;
  std::string error_;
};

}  // namespace platform
