// What the Features copy answers, asked from a translation unit that uses
// the Account copy (one unit cannot include both).
#pragma once

#include <cups/ppd.h>

#include <string>
#include <vector>

namespace platform {
class Bundle;
}

namespace pde::test {

// The constraint multimap the Features copy builds for the keywords, as
// sorted "key=g,o,c" texts.
std::vector<std::string> FeaturesConvertedEntries(ppd_file_t* ppd, const std::vector<std::string>& keywords);
// The Features copy's base control type name.
std::string FeaturesBaseControlTypeName();
// The Features copy telling its user that a password was not remembered.
void FeaturesTellPasswordNotRemembered(const platform::Bundle* bundle);

}  // namespace pde::test
