// Menu items and their order.
#include "Toolkit/Menu.h"

namespace platform {

// Automatic enabling overrides the stored flag only for items inside a menu; a detached item
// answers its own flag.
bool MenuItem::isEnabled() const { return (menu_ && menu_->autoenablesItems()) || enabled_; }

MenuItem* Menu::addItemWithTitle(std::string title) {
  auto item = std::make_unique<MenuItem>(std::move(title));
  item->menu_ = this;
  items_.push_back(std::move(item));
  // Only a menu set to select its first item gets selection 0, and only when nothing is selected,
  // which includes after a clear or removeAllItems.
  if (selected_ < 0 && selectsFirstItem_) selected_ = 0;
  return items_.back().get();
}

MenuItem* Menu::itemAtIndex(int index) const {
  if (index < 0 || index >= numberOfItems()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int Menu::indexOfItem(const MenuItem* item) const {
  for (int i = 0; i < numberOfItems(); ++i) {
    if (items_[static_cast<std::size_t>(i)].get() == item) return i;
  }
  return -1;
}

void Menu::removeAllItems() {
  items_.clear();
  // With the selection reset, the next item added is selected again in a menu that selects its
  // first item.
  selected_ = -1;
}

}  // namespace platform
