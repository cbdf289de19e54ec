// A date picker: a control holding a date value.
#pragma once

#include "Toolkit/Control.h"
#include "Toolkit/Date.h"

namespace platform {

class DatePicker : public Control {
 public:
  // What the picker shows and lets the user pick; the value is always a
  // whole moment.
  enum class Elements { DateAndTime, DateOnly, TimeOnly };

  explicit DatePicker(Rect frame = {}) : Control(frame) {}

  Elements elements() const { return elements_; }
  void setElements(Elements elements) { elements_ = elements; }

  const Date& dateValue() const { return date_; }
  void setDateValue(Date date) { date_ = date; }
  std::string stringValue() const override { return date_.description(); }
  void setStringValue(std::string text) override;

  // The user picks a date: it becomes the value and the action is sent.
  [[nodiscard]] bool performPick(Date date);

 private:
  Date date_ = Date::now();
  Elements elements_ = Elements::DateAndTime;
};

}  // namespace platform
