// Draws headless views with Qt widgets and keeps both in step.
//
// Every view of a shown tree gets a widget of its kind at the frame the
// view has (views count y upwards from the parent's bottom, widgets
// downwards from its top). A user's click or key on a widget runs the view's
// own user operation (performClick, performSelectItem, performReplace, ...),
// exactly what the headless user actions call, and the renderer then brings
// every widget in step with its view: values, texts, titles, menu items
// and their enabling, enabled and hidden flags, text colours, new and
// removed subviews. Views the plug-ins change outside a user action show on
// the next refresh().
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class View;
class Window;

// The focusable widgets drawing views below the container, in keyboard order: rows from
// top to bottom, each from left to right, as a person reads the window.
std::vector<QWidget*> TabOrder(QWidget& container);

// The part a push button plays in its window, from its name (outlet or
// title): OK takes Return, Cancel takes Escape.
enum class ButtonRole { Other, Accept, Reject };
ButtonRole RoleOfButton(const std::string& objectName, const std::string& title);

class ViewRenderer {
 public:
  // Becomes the toolkit's lifetime observer, so that the widget of a view
  // that goes is dropped at once.
  ViewRenderer();
  ~ViewRenderer();
  ViewRenderer(const ViewRenderer&) = delete;
  ViewRenderer& operator=(const ViewRenderer&) = delete;

  // Draws the view tree in the container, the root at its top left,
  // instead of what the container showed before; null clears it.
  void show(View* root, QWidget* container);
  // The dialog drawing the window's content (made on first use); shown and
  // hidden by whoever runs the window, closed by refresh() once no modal
  // session runs on the window.
  QDialog* dialogFor(Window* window);
  // Brings every drawn widget in step with its view.
  void refresh();

  // The widget drawing the view, or null.
  QWidget* widgetFor(const View* view) const;
  // The window a dialog draws, or null.
  Window* windowFor(const QDialog* dialog) const;
  // Called after a user's act on a widget has run the view's action and
  // the widgets were refreshed.
  void setAfterUserAction(std::function<void()> callback) { afterUserAction_ = std::move(callback); }

 private:
  enum class Kind { Plain, Box, PushButton, CheckBox, RadioButton, PopUp, Field, Label, Stepper, Date, Image };
  struct Drawn {
    QPointer<QWidget> widget;
    Kind kind = Kind::Plain;
    unsigned generation = 0;
    std::string pushedText;  // the field text last given to the widget
  };
  struct Root {
    View* view = nullptr;  // null for a window's root: its content view is asked each time
    Window* window = nullptr;
    QPointer<QWidget> container;
  };

  void sync(View* view, QWidget* parent, double parentHeight, bool isRoot);
  QWidget* make(View* view, Kind kind, QWidget* parent);
  void connectUser(View* view, Kind kind, QWidget* widget);
  void update(View* view, Drawn& drawn);
  void drop(Drawn& drawn);
  void forgetView(const View* view);
  void forgetWindow(const Window* window);
  // The view behind a widget's signal, if the view is still the one the
  // widget was made for.
  View* liveView(const View* key, const QWidget* widget) const;
  void userActed();
  void followFocus(Window* window);

  std::unordered_map<const View*, Drawn> drawn_;
  std::vector<Root> roots_;
  std::unordered_map<const Window*, QPointer<QDialog>> dialogs_;
  // The first responder each window had at the last refresh: the focus
  // follows when a plug-in moves it (to the field an alert was about).
  std::unordered_map<const Window*, const View*> focus_;
  bool madeWidgets_ = false;
  QMetaObject::Connection focusWatch_;
  unsigned generation_ = 0;
  bool refreshing_ = false;
  std::function<void()> afterUserAction_;
};

}  // namespace platform
