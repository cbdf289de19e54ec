// Checks a person would make of a drawn window, and its picture.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qrk::test {

// What is wrong with the layout below the widget: a visible child that lies
// outside its parent, two visible siblings that overlap, a caption, button
// or check box whose text does not fit its width. One line a problem,
// naming the widgets by objectName (or class).
std::vector<std::string> LayoutProblems(const QWidget& top);

// Saves a picture of the widget as <pictures folder>/<name>.png and
// answers the path; the folder is the tests' output folder.
std::string SavePicture(QWidget& widget, const std::string& name);

// A window observer for a script run through the widgets: each window's
// layout problems go to *problems as "window: problem", and its picture is
// saved as window-<name>.
std::function<void(QDialog&)> CheckEachWindow(std::vector<std::string>* problems);

}  // namespace qrk::test
