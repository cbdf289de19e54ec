// Interface files: a documented subset of Qt Designer .ui XML (see
// PlatformSource/README.md) read into headless views. A view's tag is the
// widget property "tag", its outlet name the widget's objectName. The
// document owns every view and window it loaded; outlets are borrowed
// pointers into it, bound by name after loading.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Toolkit/View.h"
#include "Toolkit/Window.h"

namespace platform {

class Bundle;

class InterfaceDocument {
 public:
  // Reads a .ui file. Missing or malformed files answer null with a reason
  // naming the file (and the widget or XML offset) in *error.
  [[nodiscard]] static std::unique_ptr<InterfaceDocument> load(const std::filesystem::path& file, std::string* error);
  // Reads .ui text; image paths resolve against baseFolder.
  [[nodiscard]] static std::unique_ptr<InterfaceDocument> loadFromString(std::string_view xml,
                                                                         const std::filesystem::path& baseFolder,
                                                                         std::string* error);

  // The top widget: a window for a QDialog, otherwise a view.
  Window* rootWindow() const { return rootWindow_; }
  View* rootView() const { return rootView_.get(); }
  // Every window of the file: the root dialog and nested dialogs, in order.
  const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }

  // Outlets by objectName.
  View* viewNamed(std::string_view name) const;
  Window* windowNamed(std::string_view name) const;

  // Binds a named outlet to a member. Fails (slot untouched, reason in
  // *error) when no object has the name or it is not of the member's type.
  template <class T>
  [[nodiscard]] bool bindOutlet(std::string_view name, T*& slot, std::string* error = nullptr) const;

  // A binding for bindOutlets: outlet name and the member to fill.
  class Outlet {
   public:
    template <class T>
    Outlet(std::string_view name, T*& slot)
        : name_(name), bind_([&slot](const InterfaceDocument& doc, std::string_view n, std::string* e) {
            return doc.bindOutlet(n, slot, e);
          }) {}

   private:
    friend class InterfaceDocument;
    std::string_view name_;
    std::function<bool(const InterfaceDocument&, std::string_view, std::string*)> bind_;
  };
  // Binds every outlet of the list; answers false if any failed, with every
  // failure listed in *error (one per line).
  [[nodiscard]] bool bindOutlets(std::initializer_list<Outlet> outlets, std::string* error = nullptr) const;

 private:
  friend class InterfaceReader;
  bool bindFound(std::string_view name, const char* kind, bool matched, std::string* error) const;

  std::unique_ptr<View> rootView_;
  Window* rootWindow_ = nullptr;
  std::vector<std::unique_ptr<Window>> windows_;
  std::map<std::string, View*, std::less<>> views_;
  std::map<std::string, Window*, std::less<>> windowsByName_;
};

// Loads the interface file "<name>.ui" of a bundle's resources.
[[nodiscard]] std::unique_ptr<InterfaceDocument> LoadInterfaceFromBundle(const Bundle& bundle, std::string_view name,
                                                                         std::string* error);

template <class T>
bool InterfaceDocument::bindOutlet(std::string_view name, T*& slot, std::string* error) const {
  if constexpr (std::is_base_of_v<Window, T>) {
    Window* found = windowNamed(name);
    T* typed = dynamic_cast<T*>(found);
    if (!bindFound(name, found ? "window" : nullptr, typed != nullptr, error)) return false;
    slot = typed;
  } else {
    View* found = viewNamed(name);
    T* typed = dynamic_cast<T*>(found);
    if (!bindFound(name, found ? "view" : nullptr, typed != nullptr, error)) return false;
    slot = typed;
  }
  return true;
}

}  // namespace platform
