// User picks on a date picker.
#include "Toolkit/DatePicker.h"

namespace platform {

void DatePicker::setStringValue(std::string text) {
  if (auto date = Date::dateWithString(text)) date_ = *date;
}

bool DatePicker::performPick(Date date) {
  if (!acceptsUserAction()) return false;
  date_ = date;
  sendAction();
  return true;
}

}  // namespace platform
