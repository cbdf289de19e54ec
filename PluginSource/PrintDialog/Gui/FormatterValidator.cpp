// Keystroke checks through the field's formatter.
#include "Gui/FormatterValidator.h"

#include "Toolkit/Formatter.h"
#include "Toolkit/TextField.h"

namespace platform {

QValidator::State FormatterValidator::validate(QString& input, int& position) const {
  Formatter* formatter = field_->formatter();
  // Without a formatter, every keystroke is accepted.
  if (!formatter) return Acceptable;
  std::string replacement;
  std::string error;
  if (formatter->isPartialStringValid(input.toStdString(), &replacement, &error)) return Acceptable;
  // When the formatter refuses and offers no replacement, Invalid makes the line edit reject the
  // keystroke.
  if (replacement.empty()) return Invalid;
  input = QString::fromStdString(replacement);
  // The caret moves to the end of the replaced text.
  position = static_cast<int>(input.size());
  return Acceptable;
}

}  // namespace platform
