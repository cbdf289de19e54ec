// A view showing an image.
#pragma once

#include <memory>

#include "Toolkit/Image.h"
#include "Toolkit/View.h"

namespace platform {

class ImageView : public View {
 public:
  explicit ImageView(Rect frame = {}) : View(frame) {}

  // The image is shared and read-only, so several views may hold the same Image; null means
  // nothing is shown.
  const std::shared_ptr<const Image>& image() const { return image_; }
  void setImage(std::shared_ptr<const Image> image) { image_ = std::move(image); }

 private:
  std::shared_ptr<const Image> image_;
};

}  // namespace platform
