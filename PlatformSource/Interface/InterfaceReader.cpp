// Reading the Qt Designer subset into views. Qt measures y downwards from
// the parent's top; frames here grow upwards from the parent's bottom, so
// every child's y is turned over against its parent's height.
#include <charconv>
#include <chrono>
#include <ctime>
#include <pugixml.hpp>

#include "Interface/InterfaceDocument.h"
#include "System/RegularFile.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/ImageView.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/Stepper.h"
#include "Toolkit/TextField.h"

namespace platform {

// Fills one InterfaceDocument through friendship with its private maps and vectors. read creates
// doc_ and moves it out, so each reader serves one read. Steps report failure by returning false
// and recording a message in error_, and read then answers null.
class InterfaceReader {
 public:
  // baseFolder_ resolves pixmap files. source_ starts every message and is either the file path or
  // "interface text".
  InterfaceReader(std::filesystem::path baseFolder, std::string source)
      : baseFolder_(std::move(baseFolder)), source_(std::move(source)) {}

  std::unique_ptr<InterfaceDocument> read(const pugi::xml_document& xml, std::string* error);

 private:
  bool readWindow(pugi::xml_node widget, std::size_t depth);
  bool readChildren(pugi::xml_node parentNode, View* container, double height, std::size_t depth);
  bool readWidget(pugi::xml_node widget, View* container, double height, std::size_t depth);
  std::unique_ptr<View> makeView(pugi::xml_node widget, const std::string& kind);
  bool applyCommon(pugi::xml_node widget, View& view, double parentHeight);
  bool registerName(const std::string& name, View* view, Window* window);
  bool readTabOrder(pugi::xml_node ui);

  // number and boolean give the fallback when the property is absent. They give nullopt, after
  // recording an error, when it is present but malformed.
  std::optional<int> number(pugi::xml_node widget, const char* property, int fallback);
  std::optional<bool> boolean(pugi::xml_node widget, const char* property, bool fallback);
  std::string text(pugi::xml_node widget, const char* property);
  std::optional<Rect> geometry(pugi::xml_node widget);
  std::optional<Date> dateTime(pugi::xml_node widget);
  std::shared_ptr<const Image> pixmap(pugi::xml_node widget);

  bool fail(pugi::xml_node widget, const std::string& message);

  std::filesystem::path baseFolder_;
  std::string source_;
  // Holds the first failure only, because fail never replaces it. Once it is non-empty, read
  // answers null.
  std::string error_;
  std::unique_ptr<InterfaceDocument> doc_;
};

namespace {

// Far deeper than any real interface file, which nests a dozen levels.
constexpr std::size_t kMaxInterfaceDepth = 256;

// Finds the first direct <property name="..."> child. When it is absent, pugixml's null node makes
// later child() and text() calls yield empty strings rather than failing.
pugi::xml_node Property(pugi::xml_node widget, const char* name) {
  return widget.find_child_by_attribute("property", "name", name);
}

// Trims spaces, newlines and tabs at both ends, then needs the whole rest to be a decimal int. "
// 42\n" gives 42, while "", "4x", "+4" and values outside int's range give nullopt.
std::optional<int> ParseInt(const char* text) {
  std::string_view view(text);
  while (!view.empty() && (view.front() == ' ' || view.front() == '\n' || view.front() == '\t')) view.remove_prefix(1);
  while (!view.empty() && (view.back() == ' ' || view.back() == '\n' || view.back() == '\t')) view.remove_suffix(1);
  int value = 0;
  auto [end, status] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (view.empty() || status != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return value;
}

}  // namespace

// Only the first call sets error_, for example "dlg.ui: widget "ok" (QPushButton): property tag is
// not a number". Later calls just return false. A null widget leaves out the widget part.
bool InterfaceReader::fail(pugi::xml_node widget, const std::string& message) {
  if (error_.empty()) {
    error_ = source_ + ": ";
    if (widget) {
      error_ += std::string("widget \"") + widget.attribute("name").value() + "\" (" +
                widget.attribute("class").value() + "): ";
    }
    error_ += message;
  }
  return false;
}

std::optional<int> InterfaceReader::number(pugi::xml_node widget, const char* property, int fallback) {
  pugi::xml_node node = Property(widget, property);
  if (!node) return fallback;
  auto value = ParseInt(node.child("number").text().get());
  if (!value) fail(widget, std::string("property ") + property + " is not a number");
  return value;
}

// Only the exact texts "true" and "false" inside <bool> are accepted.
std::optional<bool> InterfaceReader::boolean(pugi::xml_node widget, const char* property, bool fallback) {
  pugi::xml_node node = Property(widget, property);
  if (!node) return fallback;
  std::string_view value = node.child("bool").text().get();
  if (value == "true") return true;
  if (value == "false") return false;
  fail(widget, std::string("property ") + property + " is not true or false");
  return std::nullopt;
}

// A missing property or a missing <string> gives an empty string.
std::string InterfaceReader::text(pugi::xml_node widget, const char* property) {
  return Property(widget, property).child("string").text().get();
}

// A widget without a geometry gets an all-zero frame. x and y may be negative, but a negative
// width or height is refused.
std::optional<Rect> InterfaceReader::geometry(pugi::xml_node widget) {
  pugi::xml_node node = Property(widget, "geometry");
  if (!node) return Rect{};
  pugi::xml_node rect = node.child("rect");
  auto x = ParseInt(rect.child("x").text().get());
  auto y = ParseInt(rect.child("y").text().get());
  auto width = ParseInt(rect.child("width").text().get());
  auto height = ParseInt(rect.child("height").text().get());
  if (!x || !y || !width || !height || *width < 0 || *height < 0) {
    fail(widget, "geometry needs a <rect> with x, y, width and height");
    return std::nullopt;
  }
  return Rect{double(*x), double(*y), double(*width), double(*height)};
}

// Looks for a dateTime property first, then time, then date. A widget with none of them takes the
// present moment.
std::optional<Date> InterfaceReader::dateTime(pugi::xml_node widget) {
  pugi::xml_node node = Property(widget, "dateTime").child("datetime");
  if (!node) node = Property(widget, "time").child("time");
  if (!node) node = Property(widget, "date").child("date");
  if (!node) return Date::now();
  // Missing fields take today's values; the given ones must be numbers.
  std::time_t now = std::time(nullptr);
  std::tm fields{};
  // Every field starts at the present local time, so a <time> with only hour and minute keeps
  // today's date and current second.
  localtime_r(&now, &fields);
  // adjust turns Qt's numbers into std::tm's: tm_year counts from 1900, and tm_mon runs from 0, so
  // month 3 becomes tm_mon 2.
  struct Field {
    const char* name;
    int* slot;
    int adjust;
  } table[] = {{"year", &fields.tm_year, -1900}, {"month", &fields.tm_mon, -1}, {"day", &fields.tm_mday, 0},
               {"hour", &fields.tm_hour, 0},     {"minute", &fields.tm_min, 0}, {"second", &fields.tm_sec, 0}};
  for (const auto& field : table) {
    pugi::xml_node child = node.child(field.name);
    if (!child) continue;
    auto value = ParseInt(child.text().get());
    if (!value) {
      fail(widget, std::string("date field ") + field.name + " is not a number");
      return std::nullopt;
    }
    *field.slot = *value + field.adjust;
  }
  // Letting mktime decide daylight saving applies the rule of the given date rather than today's.
  fields.tm_isdst = -1;
  // mktime normalizes out-of-range fields, such as day 32 rolling into the next month. Only a
  // moment that cannot be represented gives -1.
  std::time_t moment = std::mktime(&fields);
  if (moment == -1) {
    fail(widget, "date is out of range");
    return std::nullopt;
  }
  return Date(std::chrono::system_clock::from_time_t(moment));
}

// An empty path, an absolute path, or any component that is ".." or holds ':' is refused before
// any file is opened.
std::shared_ptr<const Image> InterfaceReader::pixmap(pugi::xml_node widget) {
  std::filesystem::path relative = Property(widget, "pixmap").child("pixmap").text().get();
  // Only files beside the interface file: no absolute paths, no way out.
  bool safe = !relative.empty() && relative.is_relative();
  for (const auto& part : relative) safe = safe && part != ".." && part.string().find(':') == std::string::npos;
  if (!safe) {
    fail(widget, "pixmap must name a file in the interface file's folder: " + relative.string());
    return nullptr;
  }
  // The file is resolved against baseFolder_, which is the interface file's folder for load and
  // the caller's folder for loadFromString.
  auto image = Image::initWithContentsOfFile(baseFolder_ / relative);
  if (!image) fail(widget, "pixmap file cannot be read: " + relative.string());
  return image;
}

// Empty names are not registered, so any number of widgets may go unnamed. A name already held by
// any view or window fails.
bool InterfaceReader::registerName(const std::string& name, View* view, Window* window) {
  if (name.empty()) return true;
  if (doc_->viewNamed(name) || doc_->windowNamed(name)) {
    // Sets error_ directly, without a widget prefix.
    error_ = source_ + ": objectName \"" + name + "\" is used twice";
    return false;
  }
  if (view) doc_->views_.emplace(name, view);
  if (window) doc_->windowsByName_.emplace(name, window);
  return true;
}

// Turns one Qt widget class into a view holding its initial properties. A null result means an
// unsupported class or a bad property, with the reason already recorded.
std::unique_ptr<View> InterfaceReader::makeView(pugi::xml_node widget, const std::string& kind) {
  if (kind == "QWidget" || kind == "QFrame") return std::make_unique<View>();
  if (kind == "QGroupBox") return std::make_unique<Box>(Rect{}, text(widget, "title"));
  if (kind == "QPushButton" || kind == "QCheckBox" || kind == "QRadioButton") {
    ButtonType type = kind == "QPushButton" ? ButtonType::MomentaryPush
                      : kind == "QCheckBox" ? ButtonType::Switch
                                            : ButtonType::Radio;
    auto button = std::make_unique<Button>(Rect{}, type);
    button->setTitle(text(widget, "text"));
    auto checked = boolean(widget, "checked", false);
    if (!checked) return nullptr;
    // A QPushButton always starts in state 0, even when marked checked.
    button->setState(*checked && type != ButtonType::MomentaryPush ? 1 : 0);
    return button;
  }
  if (kind == "QComboBox") {
    auto popUp = std::make_unique<PopUpButton>();
    // Each <item> adds one entry in file order; an item without text adds an empty title.
    for (pugi::xml_node item : widget.children("item")) {
      popUp->addItemWithTitle(text(item, "text"));
    }
    auto current = number(widget, "currentIndex", 0);
    if (!current) return nullptr;
    popUp->selectItemAtIndex(*current);
    return popUp;
  }
  if (kind == "QLineEdit") {
    auto field = std::make_unique<TextField>();
    field->setStringValue(text(widget, "text"));
    auto readOnly = boolean(widget, "readOnly", false);
    if (!readOnly) return nullptr;
    field->setEditable(!*readOnly);
    // Password and its echo-on-edit variant mask the text; NoEcho shows
    // nothing at all, which is masked here too.
    const std::string echo = Property(widget, "echoMode").child("enum").text().get();
    // An absent echoMode or "QLineEdit::Normal" leaves the text shown; the masking modes are
    // handled below, and any other value fails.
    if (!echo.empty() && echo != "QLineEdit::Normal") {
      if (echo != "QLineEdit::Password" && echo != "QLineEdit::PasswordEchoOnEdit" && echo != "QLineEdit::NoEcho") {
        fail(widget, "unknown echoMode " + echo);
        return nullptr;
      }
      field->setSecure(true);
    }
    return field;
  }
  if (kind == "QLabel") {
    if (Property(widget, "pixmap")) {
      auto image = pixmap(widget);
      if (!image) return nullptr;
      auto view = std::make_unique<ImageView>();
      view->setImage(std::move(image));
      return view;
    }
    auto label = std::make_unique<TextField>();
    label->setEditable(false);
    label->setStringValue(text(widget, "text"));
    return label;
  }
  if (kind == "QSpinBox") {
    auto stepper = std::make_unique<Stepper>();
    auto minimum = number(widget, "minimum", 0);
    // Missing limits take 0 to 99 with step 1 and value 0. The value is applied after the limits
    // and the increment.
    auto maximum = number(widget, "maximum", 99);
    auto value = number(widget, "value", 0);
    auto step = number(widget, "singleStep", 1);
    if (!minimum || !maximum || !value || !step) return nullptr;
    stepper->setMinValue(*minimum);
    stepper->setMaxValue(*maximum);
    stepper->setIncrement(*step);
    stepper->setIntValue(*value);
    return stepper;
  }
  if (kind == "QDateTimeEdit" || kind == "QTimeEdit" || kind == "QDateEdit") {
    auto date = dateTime(widget);
    if (!date) return nullptr;
    auto picker = std::make_unique<DatePicker>();
    picker->setDateValue(*date);
    // QDateTimeEdit keeps the picker's default elements.
    if (kind == "QTimeEdit") picker->setElements(DatePicker::Elements::TimeOnly);
    if (kind == "QDateEdit") picker->setElements(DatePicker::Elements::DateOnly);
    return picker;
  }
  fail(widget, "unsupported widget class");
  return nullptr;
}

// All four properties are read before any failure is acted on; only the first error is kept.
bool InterfaceReader::applyCommon(pugi::xml_node widget, View& view, double parentHeight) {
  auto frame = geometry(widget);
  auto tag = number(widget, "tag", 0);
  auto enabled = boolean(widget, "enabled", true);
  auto hidden = boolean(widget, "hidden", false);
  if (!frame || !tag || !enabled || !hidden) return false;
  // Flips y: with a parent 300 high, a Qt y of 20 and a height of 40, the frame's y becomes 300 -
  // 20 - 40 = 240.
  frame->y = parentHeight - frame->y - frame->height;
  view.setFrame(*frame);
  view.setTag(*tag);
  view.setHidden(*hidden);
  view.setObjectName(widget.attribute("name").value());
  // The enabled property reaches only controls; a plain view ignores it.
  if (auto* control = dynamic_cast<Control*>(&view)) control->setEnabled(*enabled);
  return registerName(view.objectName(), &view, nullptr);
}

// A QDialog found among the widgets becomes a window of its own in windows_, not a subview of
// container.
bool InterfaceReader::readWidget(pugi::xml_node widget, View* container, double height, std::size_t depth) {
  std::string kind = widget.attribute("class").value();
  if (kind.empty()) return fail(widget, "widget without a class");
  if (kind == "QDialog") return readWindow(widget, depth);
  auto view = makeView(widget, kind);
  if (!view || !applyCommon(widget, *view, height)) return false;
  // After the move, the returned pointer is the only way to reach the view, and its children are
  // flipped against its own height.
  View* added = container->addSubview(std::move(view));
  return readChildren(widget, added, added->frame().height, depth);
}

// Every element level costs a call here, and every widget level a view
// level: a file nested deeper than any real one is refused, not followed
// until the stack runs out.
bool InterfaceReader::readChildren(pugi::xml_node parentNode, View* container, double height, std::size_t depth) {
  if (depth >= kMaxInterfaceDepth) {
    return fail(pugi::xml_node(), "elements nested more than " + std::to_string(kMaxInterfaceDepth) + " levels deep");
  }
  // Elements other than widget, layout and item, such as property, are skipped here.
  for (pugi::xml_node child : parentNode.children()) {
    std::string_view name = child.name();
    if (name == "widget") {
      if (!readWidget(child, container, height, depth + 1)) return false;
    } else if (name == "layout" || name == "item") {
      // Layouts only group widgets here; positions come from geometry.
      if (!readChildren(child, container, height, depth + 1)) return false;
    }
  }
  return true;
}

// The window joins windows_ before its name is checked. Its children are placed in the content
// view, against the dialog's height.
bool InterfaceReader::readWindow(pugi::xml_node widget, std::size_t depth) {
  auto frame = geometry(widget);
  if (!frame) return false;
  auto window = std::make_unique<Window>(*frame, text(widget, "windowTitle"));
  window->setObjectName(widget.attribute("name").value());
  Window* raw = window.get();
  doc_->windows_.push_back(std::move(window));
  if (!registerName(raw->objectName(), nullptr, raw)) return false;
  return readChildren(widget, raw->contentView(), frame->height, depth);
}

std::unique_ptr<InterfaceDocument> InterfaceReader::read(const pugi::xml_document& xml, std::string* error) {
  doc_.reset(new InterfaceDocument());
  pugi::xml_node ui = xml.child("ui");
  auto widgets = ui.children("widget");
  // When there is no <ui>, the null node has no children, so the count is 0; the missing ui is
  // still reported first.
  std::size_t count = std::distance(widgets.begin(), widgets.end());
  if (!ui) {
    error_ = source_ + ": not an interface file (no <ui> element)";
  } else if (count != 1) {
    error_ = source_ + ": an interface file holds exactly one top widget";
  } else {
    pugi::xml_node top = ui.child("widget");
    std::string kind = top.attribute("class").value();
    if (kind == "QDialog") {
      // The top dialog is the first window pushed, so front() is the root. In that case rootView_
      // stays null.
      if (readWindow(top, 2)) doc_->rootWindow_ = doc_->windows_.front().get();
    } else if (auto view = kind.empty() ? nullptr : makeView(top, kind)) {
      // For the top view, parent and own height are the same, so the flip gives y = h - y - h =
      // -y. A geometry y of 10 becomes -10 and is set back to 10 just below.
      if (applyCommon(top, *view, view->frame().height)) {
        // The top view keeps Qt's origin: it has no parent to turn over in.
        Rect frame = view->frame();
        auto original = geometry(top);
        frame.y = original ? original->y : 0;
        view->setFrame(frame);
        doc_->rootView_ = std::move(view);
        // The result is not needed here, because a failing child leaves error_ set and read then
        // answers null.
        readChildren(top, doc_->rootView_.get(), frame.height, 2);
      }
    } else if (kind.empty()) {
      // When makeView returns null, it has already recorded why; only a missing class is reported
      // here.
      fail(top, "widget without a class");
    }
  }
  // Tab stops are read only after every widget has been named, because they look views up by name.
  if (error_.empty()) readTabOrder(ui);
  if (!error_.empty()) {
    if (error) *error = error_;
    return nullptr;
  }
  return std::move(doc_);
}

// <tabstops> lists outlet names in keyboard order; each view's next key
// view is the one after it, and the last leads back to the first, as Tab
// cycles in a dialog.
bool InterfaceReader::readTabOrder(pugi::xml_node ui) {
  std::vector<View*> order;
  for (pugi::xml_node stop : ui.child("tabstops").children("tabstop")) {
    const std::string name = stop.text().get();
    View* view = doc_->viewNamed(name);
    if (!view) return fail({}, "tab stop \"" + name + "\" names no widget");
    order.push_back(view);
  }
  // With stops a, b and c, the links are a to b, b to c and c to a. A single stop leads to itself,
  // since (0 + 1) % 1 is 0. Any pair in different windows fails the whole read.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->window() != order[(i + 1) % order.size()]->window()) {
      return fail({}, "tab stops \"" + order[i]->objectName() + "\" and \"" +
                          order[(i + 1) % order.size()]->objectName() + "\" lie in different windows");
    }
    order[i]->setNextKeyView(order[(i + 1) % order.size()]);
  }
  return true;
}

std::unique_ptr<InterfaceDocument> InterfaceDocument::load(const std::filesystem::path& file, std::string* error) {
  pugi::xml_document xml;
  bool missing = false;
  std::string why;
  // The read is capped at kMaxInterfaceFileBytes. missing lets a missing file have its own
  // message, apart from other read failures.
  auto bytes = ReadRegularFile(file, {kMaxInterfaceFileBytes}, &why, &missing);
  if (!bytes) {
    if (error) *error = file.string() + (missing ? ": no such interface file" : ": cannot be read (" + why + ")");
    return nullptr;
  }
  // Parsed where it was read (the texts point into `bytes`, which outlives
  // the reading): no second copy of every file.
  pugi::xml_parse_result parsed = xml.load_buffer_inplace(bytes->data(), bytes->size());
  if (!parsed) {
    if (error) {
      *error =
          file.string() + ": malformed XML at offset " + std::to_string(parsed.offset) + ": " + parsed.description();
    }
    return nullptr;
  }
  // Pixmaps resolve against the file's folder, and messages start with the file's full path.
  return InterfaceReader(file.parent_path(), file.string()).read(xml, error);
}

std::unique_ptr<InterfaceDocument> InterfaceDocument::loadFromString(std::string_view text,
                                                                     const std::filesystem::path& baseFolder,
                                                                     std::string* error) {
  pugi::xml_document xml;
  // load_buffer copies the text, so the caller's string need not outlive the document.
  pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
  if (!parsed) {
    if (error) {
      *error = "interface text: malformed XML at offset " + std::to_string(parsed.offset) + ": " + parsed.description();
    }
    return nullptr;
  }
  return InterfaceReader(baseFolder, "interface text").read(xml, error);
}

}  // namespace platform
