// Reading an action script.
#include "ActionScript.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <map>
#include <set>

namespace qrkprint {
namespace {

// Turns an action script into Action records, one line at a time. ParseActions strips a leading
// byte-order mark, cuts the text at newlines and hands each line to SplitFields, which yields bare
// and quoted fields. ReadAction matches the first field against kKinds and checks the count and
// form of the rest, with Number, LocalDate and KeyName for tags, dates and keys. The first bad
// line stops parsing with its number and reason. Quoted and Describe render texts and action words
// for the messages of both the parser and the runner.
struct Field {
  std::string text;
  bool quoted = false;
};

// Splits a line into fields; nothing with the reason when a quote is left
// open or an escape is not \" or \\.
std::optional<std::vector<Field>> SplitFields(std::string_view line, std::string* reason) {
  std::vector<Field> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Blanks are space, tab and carriage return, so a line ending in CRLF reads like one ending in
    // LF.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Field field{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        if (line[i] == '\\') {
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
            *reason = "only \\\" and \\\\ may follow a backslash in a text";
            return std::nullopt;
          }
          // The backslash is skipped and the character after it kept, so a backslash-quote pair
          // adds a quote and a double backslash adds one backslash.
          ++i;
        }
        field.text += line[i++];
      }
      if (!closed) {
        *reason = "a text is not closed with \"";
        return std::nullopt;
      }
      // A closing quote glued to more text is rejected rather than split, so a quoted text always
      // stands as a whole field.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        *reason = "a blank must follow a closing \"";
        return std::nullopt;
      }
      // An empty quoted text still counts as a field.
      fields.push_back(std::move(field));
    } else {
      Field field;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') field.text += line[i++];
      fields.push_back(std::move(field));
    }
  }
  return fields;
}

std::optional<int> Number(const Field& field) {
  int value = 0;
  const char* end = field.text.data() + field.text.size();
  auto [stop, status] = std::from_chars(field.text.data(), end, value);
  // A quoted field is never a number, so pick 5 "3" picks the item titled 3; from_chars also
  // leaves a leading plus, blanks or a tail such as 12x unaccepted.
  if (field.quoted || field.text.empty() || status != std::errc() || stop != end) return std::nullopt;
  return value;
}

// "YYYY-MM-DD" and "HH:MM" in local time.
std::optional<platform::Date> LocalDate(const std::string& day, const std::string& time) {
  std::tm fields{};
  int year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0;
  char tail = 0;
  // The trailing %c only matches something after the last number, so a count of 3 or 2 means
  // nothing follows; the size checks then reject one-digit months, days, hours or minutes that
  // sscanf would read.
  if (std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &year, &month, &dayOfMonth, &tail) != 3 ||
      std::sscanf(time.c_str(), "%2d:%2d%c", &hour, &minute, &tail) != 2 || day.size() != 10 || time.size() != 5) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31 || hour > 23 || minute > 59 || hour < 0 ||
      minute < 0) {
    return std::nullopt;
  }
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = dayOfMonth;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  // A tm_isdst of -1 lets mktime decide whether daylight saving applies at that local time.
  fields.tm_isdst = -1;
  const std::time_t moment = std::mktime(&fields);
  // mktime moves 31 February to March: such a day does not exist.
  if (moment == -1 || fields.tm_mday != dayOfMonth || fields.tm_mon != month - 1) return std::nullopt;
  return platform::Date(platform::Date::Clock::from_time_t(moment));
}

// Each kind appears under exactly one word, which lets Describe turn a kind back into its word.
const std::map<std::string, ActionKind, std::less<>> kKinds = {
    {"panel", ActionKind::Panel},   {"click", ActionKind::Click}, {"pick", ActionKind::Pick},
    {"type", ActionKind::Type},     {"set", ActionKind::Set},     {"step", ActionKind::Step},
    {"date", ActionKind::Date},     {"ppd", ActionKind::PPD},     {"answer", ActionKind::Answer},
    {"help", ActionKind::Help},     {"key", ActionKind::Key},     {"print", ActionKind::Print},
    {"cancel", ActionKind::Cancel},
};

// The keys a script may press: those a person uses to move through a dialog
// and answer it, and letters and digits (with Alt, the access keys).
const std::set<std::string, std::less<>> kNamedKeys = {
    "Return", "Enter", "Escape", "Tab", "Backtab", "Space",  "Backspace", "Delete", "Up", "Down",
    "Left",   "Right", "Home",   "End", "PgUp",    "PgDown", "F1",        "F2",     "F3", "F4",
    "F5",     "F6",    "F7",     "F8",  "F9",      "F10",    "F11",       "F12"};

// "Alt+P", "Ctrl+W", "Return": modifiers (Alt, Ctrl, Shift), each once,
// then one key; a letter is written in capitals. Nothing for another name.
std::optional<std::string> KeyName(std::string_view name) {
  std::string canonical;
  std::set<std::string_view> modifiers;
  // Each pass strips one MODIFIER+ prefix; a plus at the very end stays as the key, so Ctrl++
  // leaves + and fails as no key.
  for (std::size_t plus; (plus = name.find('+')) != std::string_view::npos && plus + 1 < name.size();) {
    const std::string_view modifier = name.substr(0, plus);
    // An unknown or repeated modifier fails, so Alt+Alt+P is rejected.
    if ((modifier != "Alt" && modifier != "Ctrl" && modifier != "Shift") || !modifiers.insert(modifier).second) {
      return std::nullopt;
    }
    canonical += std::string(modifier) + "+";
    name.remove_prefix(plus + 1);
  }
  // A single letter or digit is upper-cased, so Alt+p becomes Alt+P; named keys must match their
  // exact spelling.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return canonical + static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  if (!kNamedKeys.count(name)) return std::nullopt;
  return canonical + std::string(name);
}

// Reads one line's fields into the action; the reason on failure.
bool ReadAction(const std::vector<Field>& fields, Action& action, std::string* reason) {
  // fields is never empty here, because ParseActions skips lines that have none.
  const std::string& word = fields[0].text;
  // A quoted first word is never an action, so a quoted print is reported as unknown.
  auto kind = fields[0].quoted ? kKinds.end() : kKinds.find(word);
  if (kind == kKinds.end()) {
    *reason = "unknown action " + Quoted(word);
    return false;
  }
  action.kind = kind->second;
  const std::size_t arguments = fields.size() - 1;
  // The count is checked before tag() reads fields[1], and && keeps that order, so no field past
  // the end is read.
  auto expect = [&](std::size_t count, const char* form) {
    if (arguments == count) return true;
    *reason = std::string("expected: ") + form;
    return false;
  };
  auto tag = [&]() {
    auto value = Number(fields[1]);
    // Zero and negative numbers are not tags.
    if (value && *value > 0) {
      action.tag = *value;
      return true;
    }
    *reason = Quoted(fields[1].text) + " is not a tag (a positive number)";
    return false;
  };
  switch (action.kind) {
    case ActionKind::Panel:
      if (!expect(1, "panel NAME")) return false;
      action.text = fields[1].text;
      return true;
    case ActionKind::Click:
      return expect(1, "click TAG") && tag();
    case ActionKind::Pick:
      if (!expect(2, "pick TAG N, or pick TAG \"TITLE\"") || !tag()) return false;
      // A quoted third field is a title even if it looks like a number; a bare one must be a
      // number of 0 or more.
      if (fields[2].quoted) {
        action.text = fields[2].text;
      } else if (auto index = Number(fields[2]); index && *index >= 0) {
        action.index = index;
      } else {
        *reason = Quoted(fields[2].text) + " is neither an item number nor a quoted title";
        return false;
      }
      return true;
    case ActionKind::Type:
    case ActionKind::Set:
      if (!expect(2, action.kind == ActionKind::Type ? "type TAG \"TEXT\"" : "set TAG \"TEXT\"") || !tag())
        return false;
      if (!fields[2].quoted) {
        *reason = "the text must be in double quotes";
        return false;
      }
      action.text = fields[2].text;
      return true;
    case ActionKind::Step:
      if (!expect(2, "step TAG up, or step TAG down") || !tag()) return false;
      if (fields[2].quoted || (fields[2].text != "up" && fields[2].text != "down")) {
        *reason = "a stepper arrow is up or down";
        return false;
      }
      action.up = fields[2].text == "up";
      return true;
    case ActionKind::Date: {
      if (!expect(3, "date TAG YYYY-MM-DD HH:MM") || !tag()) return false;
      auto date = LocalDate(fields[2].text, fields[3].text);
      if (!date) {
        *reason = Quoted(fields[2].text + " " + fields[3].text) + " is not a date and time (YYYY-MM-DD HH:MM)";
        return false;
      }
      action.date = *date;
      return true;
    }
    case ActionKind::PPD:
      if (!expect(2, "ppd KEYWORD CHOICE")) return false;
      // Keyword and choice are taken as written, quoted or not; they are checked against the
      // dialog only when run.
      action.text = fields[1].text;
      action.choice = fields[2].text;
      return true;
    case ActionKind::Answer:
      if (!expect(1, "answer N, or answer \"TITLE\"")) return false;
      if (fields[1].quoted) {
        action.text = fields[1].text;
      } else if (auto index = Number(fields[1]); index && *index >= 0) {
        action.index = index;
      } else {
        *reason = Quoted(fields[1].text) + " is neither a button number nor a quoted title";
        return false;
      }
      return true;
    case ActionKind::Help:
      return expect(0, "help");
    case ActionKind::Key: {
      if (!expect(1, "key NAME")) return false;
      auto name = fields[1].quoted ? std::nullopt : KeyName(fields[1].text);
      if (!name) {
        *reason = Quoted(fields[1].text) +
                  " is not a key: Return, Escape, Tab, Backtab, Space, an arrow, a letter or digit, after Alt+, "
                  "Ctrl+ or Shift+";
        return false;
      }
      action.text = *name;
      return true;
    }
    case ActionKind::Print:
      return expect(0, "print");
    case ActionKind::Cancel:
      return expect(0, "cancel");
  }
  return false;
}

}  // namespace

std::optional<std::vector<Action>> ParseActions(std::string_view script, std::string* error) {
  std::vector<Action> actions;
  // An editor's UTF-8 byte-order mark is not part of the first action.
  if (script.substr(0, 3) == "\xEF\xBB\xBF") script.remove_prefix(3);
  int number = 0;
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    // A last line without newline is still read, while a trailing newline leaves nothing, so no
    // extra line is counted.
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    // Blank and comment lines are counted too, so numbers match the script's lines.
    ++number;
    std::string reason;
    auto fields = SplitFields(line, &reason);
    // Lines holding only blanks or a comment are skipped; a line that failed to split falls
    // through with its reason.
    if (fields && fields->empty()) continue;
    Action action;
    action.line = number;
    // Cancel must be the last action: any later line with a field fails, while blank and comment
    // lines after it are allowed.
    if (fields && !actions.empty() && actions.back().kind == ActionKind::Cancel) {
      reason = "nothing can follow cancel: the dialog is closed";
      fields.reset();
    }
    if (!fields || !ReadAction(*fields, action, &reason)) {
      if (error) *error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    actions.push_back(std::move(action));
  }
  return actions;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 80;
  std::string shown = "\"";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes belong to the character before them.
    if ((byte & 0xC0) != 0x80 && characters++ == kShown) {
      shown += "...";
      break;
    }
    if (byte == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown + "\"";
}

std::string Describe(const Action& action) {
  for (const auto& [word, kind] : kKinds) {
    if (kind == action.kind) return word;
  }
  return "action";
}

}  // namespace qrkprint
