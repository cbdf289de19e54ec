// The user actions of a print command script: one action a line, "#" starts
// a comment, fields separated by blanks, texts in double quotes with \" and
// \\ inside. Tags are positive numbers.
//
//   panel NAME                      show the panel with that name
//   click TAG                       click a button, check box or radio button
//   pick TAG N | pick TAG "TITLE"   pick item N (from 0) or the titled item
//   type TAG "TEXT"                 type at the end of a field, key by key
//   set TAG "TEXT"                  select the field's text and paste
//   step TAG up | step TAG down     press a stepper arrow
//   date TAG YYYY-MM-DD HH:MM       pick a date and time (local time)
//   ppd KEYWORD CHOICE              pick a PPD option's choice, or one of
//                                   the dialog's standard options (sides,
//                                   page-ranges, number-up, ...)
//   answer N | answer "TITLE"       press a button of the showing alert
//   help                            press the dialog's Help button
//   key NAME                        press a key in the window that has the
//                                   focus (desktop dialog only): Return,
//                                   Escape, Tab, Backtab, Space, arrows, a
//                                   letter or digit, after Alt+, Ctrl+ or
//                                   Shift+ ("key Alt+P", "key Ctrl+W")
//   print                           press Print now
//   cancel                          cancel the dialog
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Toolkit/Date.h"

namespace qrkprint {

enum class ActionKind { Panel, Click, Pick, Type, Set, Step, Date, PPD, Answer, Help, Key, Print, Cancel };

struct Action {
  ActionKind kind = ActionKind::Print;
  int line = 0;  // line of the script, from 1
  int tag = 0;
  std::optional<int> index;  // pick, answer: by position when set, else by title
  std::string text;          // name, title, typed text, keyword, key name
  std::string choice;        // ppd: the choice keyword
  bool up = false;           // step
  platform::Date date;       // date
};

// The actions of the script; nothing, with "line N: reason" in *error, at
// the first line that is not a well-formed action.
std::optional<std::vector<Action>> ParseActions(std::string_view script, std::string* error);

// A text of the script as messages quote it: in double quotes, control
// bytes escaped (\n, \xNN) and at most 80 characters, so that a hostile or
// mistaken script cannot flood or garble the terminal.
std::string Quoted(std::string_view text);

// How an action reads in messages: the action's first word and arguments.
std::string Describe(const Action& action);

}  // namespace qrkprint
