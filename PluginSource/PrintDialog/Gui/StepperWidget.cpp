// Two arrow buttons stacked in the stepper's frame.
#include "Gui/StepperWidget.h"

namespace platform {

StepperWidget::StepperWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // Holding an arrow down repeats its clicked signal, and each repeat steps once.
  up_->setAutoRepeat(true);
  down_->setAutoRepeat(true);
}

void StepperWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An odd height gives the extra pixel to the down arrow: a height of 21 splits into 10 and 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace platform
