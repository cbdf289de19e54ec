// Selection and user picks of a pop-up button.
#include "Toolkit/PopUpButton.h"

namespace platform {

PopUpButton::PopUpButton(Rect frame, bool pullsDown) : Control(frame), pullsDown_(pullsDown) {
  setMenu(std::make_unique<Menu>());
}

void PopUpButton::setMenu(std::unique_ptr<Menu> menu) {
  // A null menu is replaced by an empty one, so menu_ is never null for the other methods.
  menu_ = menu ? std::move(menu) : std::make_unique<Menu>();
  menu_->selectsFirstItem_ = !pullsDown_;
  // A menu that already has items gets its first item selected here, because addItemWithTitle
  // selects only when an item is added.
  if (menu_->selected_ < 0 && !pullsDown_ && menu_->numberOfItems() > 0) menu_->selected_ = 0;
}

void PopUpButton::selectItemAtIndex(int index) {
  if (index == -1 || menu_->itemAtIndex(index)) menu_->selected_ = index;
}

int PopUpButton::indexOfSelectedItem() const {
  // A selection at or past the item count answers -1, and so does a cleared selection of -1.
  return menu_->selected_ < menu_->numberOfItems() ? menu_->selected_ : -1;
}

std::string PopUpButton::titleOfSelectedItem() const {
  MenuItem* item = selectedItem();
  return item ? item->title() : std::string();
}

// The first item with a matching title is selected; an unknown title leaves the selection as it
// was.
void PopUpButton::setStringValue(std::string title) {
  for (int i = 0; i < numberOfItems(); ++i) {
    if (itemAtIndex(i)->title() == title) {
      selectItemAtIndex(i);
      return;
    }
  }
}

bool PopUpButton::performSelectItem(int index) {
  MenuItem* item = itemAtIndex(index);
  if (!acceptsUserAction() || !item || !item->isEnabled()) return false;
  // Set directly rather than through selectItemAtIndex, since the item was checked above.
  menu_->selected_ = index;
  sendAction();
  return true;
}

}  // namespace platform
