// The little up and down arrows of a stepper.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace platform {

class StepperWidget : public QWidget {
 public:
  explicit StepperWidget(QWidget* parent);
  QToolButton* upArrow() const { return up_; }
  QToolButton* downArrow() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
