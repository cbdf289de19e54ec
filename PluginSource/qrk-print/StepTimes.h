// Times the steps of a run for --timings: each lap is the time since the
// previous one, written to standard error.
#pragma once

#include <chrono>
#include <iostream>

namespace qrkprint {

class StepTimes {
 public:
  explicit StepTimes(bool enabled) : enabled_(enabled) {}
  void lap(const char* step) {
    const auto now = std::chrono::steady_clock::now();
    if (enabled_) {
      std::cerr << "qrk-print: timing: " << step << " "
                << std::chrono::duration<double, std::milli>(now - last_).count() << " ms\n";
    }
    last_ = now;
  }

 private:
  bool enabled_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace qrkprint
