// A box: a titled group around other views.
#pragma once

#include <string>

#include "Toolkit/View.h"

namespace platform {

class Box : public View {
 public:
  explicit Box(Rect frame = {}, std::string title = {}) : View(frame), title_(std::move(title)) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

 private:
  std::string title_;
};

}  // namespace platform
