// Layout checks over real widgets.
#include "WidgetChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace qrk::test {
namespace {

// Falls back to the class name when the widget has no objectName.
std::string Name(const QWidget& widget) {
  const QString name = widget.objectName();
  return (name.isEmpty() ? QString(widget.metaObject()->className()) : name).toStdString();
}

// The text as drawn: an access key's "&" is shown as an underline.
QString Shown(const QString& text) {
  // Drops each '&' that has a character after it and keeps that character: "&Print" gives "Print",
  // "&&" gives "&", and a trailing '&' stays.
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The width the widget needs to show its whole text on one line, or 0.
int NeededWidth(const QWidget& widget) {
  const QFontMetrics metrics(widget.font());
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return 0;
    // A wrapping caption fits when its longest word fits its width and
    // its lines fit its height.
    if (label->wordWrap()) {
      int longest = 0;
      for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
        longest = std::max(longest, metrics.horizontalAdvance(word));
      }
      if (longest > label->width()) return longest;
      return label->heightForWidth(label->width()) <= label->height() ? 0 : label->width() + 1;
    }
    // Rich text is measured as it stands; plain text is measured with its access-key ampersands
    // removed.
    return metrics.horizontalAdvance(label->textFormat() == Qt::RichText ? label->text() : Shown(label->text()));
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    if (button->text().isEmpty()) return 0;
    // A check box or radio button needs the style's indicator width, plus its label spacing, plus
    // the shown text.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
      const auto indicator =
          qobject_cast<const QCheckBox*>(button) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
      return button->style()->pixelMetric(indicator) + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
             metrics.horizontalAdvance(Shown(button->text()));
    }
    // A push button needs its text width plus an 8-pixel margin.
    return metrics.horizontalAdvance(Shown(button->text())) + 8;
  }
  return 0;
}

// Checks a widget's children and then recurses into each one. Windows, hidden children and
// zero-size children are skipped, together with their subtrees. Each pair of siblings is compared
// once (k > i), and the earlier child in children() order is named first.
void Check(const QWidget& parent, std::vector<std::string>& problems) {
  std::vector<const QWidget*> shown;
  for (const QObject* object : parent.children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden() || child->size().isEmpty()) continue;
    shown.push_back(child);
  }
  // The parent's own rectangle, in the same coordinates as the children's geometry.
  const QRect inside(QPoint(0, 0), parent.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QWidget& child = *shown[i];
    // What a scroll area shows may reach past its viewport: it scrolls.
    if (!inside.contains(child.geometry()) && parent.objectName() != "qt_scrollarea_viewport") {
      problems.push_back(Name(child) + " lies outside " + Name(parent));
    }
    for (std::size_t k = i + 1; k < shown.size(); ++k) {
      if (child.geometry().intersects(shown[k]->geometry())) {
        problems.push_back(Name(child) + " overlaps " + Name(*shown[k]));
      }
    }
    if (const int needed = NeededWidth(child); needed > child.width()) {
      problems.push_back(Name(child) + " is too narrow for its text (" + std::to_string(child.width()) + " < " +
                         std::to_string(needed) + ")");
    }
    Check(child, problems);
  }
}

}  // namespace

std::vector<std::string> LayoutProblems(const QWidget& top) {
  std::vector<std::string> problems;
  Check(top, problems);
  return problems;
}

std::string SavePicture(QWidget& widget, const std::string& name) {
  // mkpath creates the folder along with any missing parents; it does nothing when the folder
  // already exists.
  QDir().mkpath(GUI_PICTURES);
  const QString path = QString(GUI_PICTURES) + "/" + QString::fromStdString(name) + ".png";
  widget.grab().save(path);
  return path.toStdString();
}

// The lambda keeps only the pointer, so the vector must outlive every call of the observer.
// Windows without an objectName all share the name "untitled", and so share one picture file.
std::function<void(QDialog&)> CheckEachWindow(std::vector<std::string>* problems) {
  return [problems](QDialog& window) {
    const std::string name = window.objectName().isEmpty() ? "untitled" : window.objectName().toStdString();
    for (const std::string& problem : LayoutProblems(window)) problems->push_back(name + ": " + problem);
    SavePicture(window, "window-" + name);
  };
}

}  // namespace qrk::test
