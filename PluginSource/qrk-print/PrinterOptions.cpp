// The dialog's own printer options.
#include "PrinterOptions.h"

#include <strings.h>

#include <map>

#include "Host/PDEInterface.h"
#include "StandardOptions.h"

namespace qrkprint {
namespace {

// Falls back to the keyword when the PPD gives no text: a null or empty text yields the keyword.
const char* Text(const char* text, const char* keyword) { return text && *text ? text : keyword; }

// Walks the group and, recursively, its subgroups. It leaves out PageSize, PageRegion, Duplex and
// any option a loaded panel already shows, so each option is set from one place only.
void CollectOptions(platform::PrintDialogHost& host, const ppd_group_t& group, std::vector<ppd_option_t*>& out) {
  for (int i = 0; i < group.num_options; ++i) {
    ppd_option_t* option = &group.options[i];
    const std::string keyword = option->keyword;
    if (keyword == "PageSize" || keyword == "PageRegion" || keyword == "Duplex") continue;
    if (host.panelShowingPPDKey(keyword)) continue;
    out.push_back(option);
  }
  for (int i = 0; i < group.num_subgroups; ++i) CollectOptions(host, group.subgroups[i], out);
}

// Whether a choice is what a UIConstraints entry names: the same choice,
// or for an entry without one any choice but None, Off or False.
bool Names(const char* named, const char* choice) {
  // Case-insensitive. A UIConstraints side with no choice matches any choice except None, Off or
  // False: for example, "Manual" matches and "off" does not.
  if (named && *named) return strcasecmp(named, choice) == 0;
  return strcasecmp(choice, "None") != 0 && strcasecmp(choice, "Off") != 0 && strcasecmp(choice, "False") != 0;
}

// Whether the PPD's marked choice of the option is one the entry names.
bool Marked(ppd_file_t* ppd, const char* keyword, const char* choice) {
  // False when the option has no marked choice.
  ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword);
  return marked && Names(choice, marked->choice);
}

// Gives "Option text: choice text", each part falling back to its keyword. It gives just the
// keyword when the option or its marked choice is missing.
std::string ChoiceText(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword);
  if (!option || !marked) return keyword;
  return std::string(Text(option->text, option->keyword)) + ": " + Text(marked->text, marked->choice);
}

}  // namespace

// Makes one entry per top-level PPD group, titled by its text or name. Groups left empty by the
// filtering are dropped; with no PPD the list is empty.
std::vector<OwnOptionGroup> DialogOwnPPDOptions(platform::PrintDialogHost& host) {
  std::vector<OwnOptionGroup> groups;
  ppd_file_t* ppd = host.ppd();
  for (int i = 0; ppd && i < ppd->num_groups; ++i) {
    OwnOptionGroup group{Text(ppd->groups[i].text, ppd->groups[i].name), {}};
    CollectOptions(host, ppd->groups[i], group.options);
    if (!group.options.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

// Gives one "Forbidden by …" line for each other option whose marked choice a UIConstraints rule
// pairs with this choice. An empty string means the choice is allowed, as it does when ppd,
// keyword or choice is null.
std::string ForbiddenBy(ppd_file_t* ppd, const char* keyword, const char* choice) {
  std::string reason;
  for (int i = 0; ppd && keyword && choice && i < ppd->num_consts; ++i) {
    const ppd_const_t& rule = ppd->consts[i];
    // A rule binds both ways: this choice against the other's marked one.
    const char* other = nullptr;
    const char* otherChoice = nullptr;
    if (strcasecmp(rule.option1, keyword) == 0 && Names(rule.choice1, choice)) {
      other = rule.option2;
      otherChoice = rule.choice2;
    } else if (strcasecmp(rule.option2, keyword) == 0 && Names(rule.choice2, choice)) {
      other = rule.option1;
      otherChoice = rule.choice1;
    }
    // Rules that do not involve this option leave other null and are skipped.
    if (!other || !Marked(ppd, other, otherChoice)) continue;
    const std::string line = "Forbidden by " + ChoiceText(ppd, other);
    // Several rules against the same marked choice give the same line, which is kept once.
    if (reason.find(line) == std::string::npos) reason += (reason.empty() ? "" : "\n") + line;
  }
  return reason;
}

// Tests the option's own marked choice against the others' marked ones. There is no conflict when
// nothing is marked.
std::string ConflictReason(ppd_file_t* ppd, const ppd_option_t& option) {
  ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword);
  return marked ? ForbiddenBy(ppd, option.keyword, marked->choice) : std::string();
}

PanelSummary PrinterOptionsSummary(platform::PrintDialogHost& host,
                                   const std::vector<std::pair<std::string, std::string>>& options) {
  PanelSummary summary{kPrinterOptionsName, {}};
  platform::PlistArray order;
  std::map<const StandardOption*, std::string> given;
  // When a standard option is given more than once, its last value wins.
  for (const auto& [name, value] : options) {
    if (const StandardOption* option = FindStandardOption(name)) given[option] = value;
  }
  auto add = [&](std::string title, std::string value) {
    order.push_back(platform::PlistValue(title));
    summary.info[title] = platform::PlistValue(std::move(value));
  };
  // Entries follow the order of StandardOptions(), not the order of the command line.
  for (const StandardOption& option : StandardOptions()) {
    auto found = given.find(&option);
    if (found == given.end()) continue;
    std::string caption;
    // Access-key and colon characters are dropped, so "&Copies:" becomes "Copies".
    for (const char* c = option.caption; *c; ++c) {
      if (*c != '&' && *c != ':') caption += *c;
    }
    add(caption, StandardValueTitle(option, found->second));
  }
  for (const OwnOptionGroup& group : DialogOwnPPDOptions(host)) {
    for (ppd_option_t* option : group.options) {
      ppd_choice_t* marked = ppdFindMarkedChoice(host.ppd(), option->keyword);
      // Only PPD choices that differ from the option's default, compared case-insensitively, are
      // listed.
      if (!marked || strcasecmp(marked->choice, option->defchoice) == 0) continue;
      add(Text(option->text, option->keyword), Text(marked->text, marked->choice));
    }
  }
  // Info always holds this order key, so a size above one means some option was added.
  summary.info[std::string(platform::kSummaryDisplayOrderKey)] = platform::PlistValue(std::move(order));
  return summary;
}

}  // namespace qrkprint
