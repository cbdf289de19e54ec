// A date picker: a control holding a date value.
#pragma once

#include "Toolkit/Control.h"
#include "Toolkit/Date.h"

namespace platform {

class DatePicker : public Control {
 public:
  explicit DatePicker(Rect frame = {}) : Control(frame) {}

  const Date& dateValue() const { return date_; }
  void setDateValue(Date date) { date_ = date; }
  std::string stringValue() const override { return date_.description(); }
  void setStringValue(std::string text) override;

  // The user picks a date: it becomes the value and the action is sent.
  [[nodiscard]] bool performPick(Date date);

 private:
  Date date_ = Date::now();
};

}  // namespace platform
