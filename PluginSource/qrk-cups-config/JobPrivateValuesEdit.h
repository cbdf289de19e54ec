// Edits the JobPrivateValues lines of a scheduler configuration (the text
// of cupsd.conf): names are added to or removed from every <Policy>
// section, and every other byte of the file is kept as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qrk::cupsconfig {

// The names the scheduler hides when a policy says "JobPrivateValues
// default" or says nothing.
extern const std::vector<std::string> kDefaultJobPrivateValues;

struct PolicyEdit {
  std::string text;  // the whole configuration after the edit
  int policies = 0;  // <Policy> sections found
  int changed = 0;   // sections whose line was changed or added
};

// Makes every policy hide `names` as well. A policy's last JobPrivateValues
// line gets the missing names ("default" is first written out as the names
// it stands for, "none" is replaced, "all" already hides them); a policy
// without such a line gets one after its <Policy> line that keeps the
// default names. Adding names already hidden changes nothing. Answers
// nothing, with `error` set, when the text has no <Policy> section or one
// is left open.
std::optional<PolicyEdit> AddJobPrivateValues(const std::string& conf, const std::vector<std::string>& names,
                                              std::string* error);

// Takes `names` out of every policy's JobPrivateValues lines again; a line
// left with exactly the default names says "default" again, a line left
// empty says "none". Same answer and errors as AddJobPrivateValues.
std::optional<PolicyEdit> RemoveJobPrivateValues(const std::string& conf, const std::vector<std::string>& names,
                                                 std::string* error);

}  // namespace qrk::cupsconfig
