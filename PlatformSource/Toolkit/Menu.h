// Menus of pop-up buttons: ordered items with a title, a represented object
// and an enabled flag; automatic enabling can be switched off so that the
// owner alone decides which items are enabled.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Menu;

class MenuItem {
 public:
  explicit MenuItem(std::string title) : title_(std::move(title)) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // The object the item stands for (a key or a keyword).
  const std::string& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::string object) { representedObject_ = std::move(object); }

  // With automatic enabling on, every item is enabled whatever was set.
  bool isEnabled() const;
  void setEnabled(bool enabled) { enabled_ = enabled; }

  Menu* menu() const { return menu_; }

 private:
  friend class Menu;
  std::string title_;
  std::string representedObject_;
  bool enabled_ = true;
  Menu* menu_ = nullptr;
};

class Menu {
 public:
  explicit Menu(std::string title = {}) : title_(std::move(title)) {}
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::string& title() const { return title_; }

  MenuItem* addItemWithTitle(std::string title);
  // The item at the index, or null outside 0 ... count - 1.
  MenuItem* itemAtIndex(int index) const;
  int numberOfItems() const { return static_cast<int>(items_.size()); }
  int indexOfItem(const MenuItem* item) const;
  void removeAllItems();

  bool autoenablesItems() const { return autoenables_; }
  void setAutoenablesItems(bool autoenables) { autoenables_ = autoenables; }

 private:
  friend class PopUpButton;
  std::string title_;
  std::vector<std::unique_ptr<MenuItem>> items_;
  bool autoenables_ = true;
  // Selection, kept here so that it follows changes made through the menu.
  int selected_ = -1;
  bool selectsFirstItem_ = false;
};

}  // namespace platform
