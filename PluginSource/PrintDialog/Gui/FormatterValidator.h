// A Qt validator that asks a text field's formatter about every keystroke,
// as the headless toolkit does when a user types.
#pragma once

#include <QValidator>

namespace platform {

class TextField;

class FormatterValidator : public QValidator {
 public:
  FormatterValidator(TextField* field, QObject* parent) : QValidator(parent), field_(field) {}

  // Acceptable when the formatter takes the text or gives a replacement
  // (which then becomes the text); Invalid when it refuses the keystroke.
  State validate(QString& input, int& position) const override;

 private:
  TextField* field_;  // borrowed; the renderer drops the widget before the view goes
};

}  // namespace platform
