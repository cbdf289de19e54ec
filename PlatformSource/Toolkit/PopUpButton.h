// A pop-up button: a control showing the selected item of its menu.
#pragma once

#include <memory>
#include <string>

#include "Toolkit/Control.h"
#include "Toolkit/Menu.h"

namespace platform {

class PopUpButton : public Control {
 public:
  // A pop-up (not pulling down) selects its first item once one is added.
  explicit PopUpButton(Rect frame = {}, bool pullsDown = false);

  bool pullsDown() const { return pullsDown_; }

  Menu* menu() const { return menu_.get(); }
  void setMenu(std::unique_ptr<Menu> menu);

  MenuItem* addItemWithTitle(std::string title) { return menu_->addItemWithTitle(std::move(title)); }
  MenuItem* itemAtIndex(int index) const { return menu_->itemAtIndex(index); }
  int numberOfItems() const { return menu_->numberOfItems(); }
  void removeAllItems() { menu_->removeAllItems(); }

  // Selects the item at the index; -1 clears the selection; any other index
  // outside the menu leaves the selection as it was.
  void selectItemAtIndex(int index);
  int indexOfSelectedItem() const;
  MenuItem* selectedItem() const { return itemAtIndex(indexOfSelectedItem()); }
  std::string titleOfSelectedItem() const;

  void setAutoenablesItems(bool autoenables) { menu_->setAutoenablesItems(autoenables); }
  bool autoenablesItems() const { return menu_->autoenablesItems(); }

  int intValue() const override { return indexOfSelectedItem(); }
  void setIntValue(int value) override { selectItemAtIndex(value); }
  std::string stringValue() const override { return titleOfSelectedItem(); }
  void setStringValue(std::string title) override;

  // A user picking an item: refused when the control cannot be used or the
  // item does not exist or is disabled; otherwise selects it and sends the
  // action.
  [[nodiscard]] bool performSelectItem(int index);

 private:
  bool pullsDown_;
  std::unique_ptr<Menu> menu_;
};

}  // namespace platform
