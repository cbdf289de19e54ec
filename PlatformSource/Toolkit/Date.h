// A moment in time, with the text form "YYYY-MM-DD HH:MM:SS +HHMM" in the
// local time zone that date conversions read and write.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Date {
 public:
  using Clock = std::chrono::system_clock;

  Date() = default;
  explicit Date(Clock::time_point moment) : moment_(std::chrono::time_point_cast<std::chrono::seconds>(moment)) {}

  static Date now() { return Date(Clock::now()); }

  // Parses "YYYY-MM-DD HH:MM:SS +HHMM" (or -HHMM); nothing for other text
  // or out-of-range fields.
  [[nodiscard]] static std::optional<Date> dateWithString(std::string_view text);

  // The text form in the local time zone.
  std::string description() const;

  Clock::time_point timePoint() const { return moment_; }
  bool operator==(const Date&) const = default;

 private:
  std::chrono::sys_seconds moment_{};
};

}  // namespace platform
