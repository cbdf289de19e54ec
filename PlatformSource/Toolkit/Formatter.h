// The formatter protocol of text fields: it turns typed text into the
// field's object value and may refuse a partial edit while the user types.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Formatter {
 public:
  virtual ~Formatter() = default;

  // The object value for a finished text; NO refuses the text.
  [[nodiscard]] virtual bool getObjectValue(std::string* object, const std::string& forString,
                                            std::string* errorDescription) = 0;

  // The text shown for an object value; nothing when it cannot be shown.
  [[nodiscard]] virtual std::optional<std::string> stringForObjectValue(const std::string& object) = 0;

  // Called for every keystroke with the text the edit would give. YES takes
  // that text; NO refuses the edit unless *newEditingString was set to a
  // replacement text.
  [[nodiscard]] virtual bool isPartialStringValid(const std::string& partialString, std::string* newEditingString,
                                                  std::string* errorDescription) {
    (void)partialString, (void)newEditingString, (void)errorDescription;
    return true;
  }
};

}  // namespace platform
