// PPD fixtures for the class library tests: opening with libcups, and
// fixture copies with extra lines (the cache file attribute needs a path
// known only at run time).
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace pde::test {

struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPDHandle = std::unique_ptr<ppd_file_t, PPDCloser>;

std::filesystem::path FixturePath(const std::string& name);

// Opens the file with its defaults marked; fails the test when it does not open.
PPDHandle OpenPPD(const std::filesystem::path& file);

// Writes the fixture's text followed by extraLines into folder/name.
std::filesystem::path CopyFixtureWith(const std::string& fixture, const std::string& extraLines,
                                      const std::filesystem::path& folder, const std::string& name);

// Marks a choice, failing the test when the option or choice is unknown.
void Mark(ppd_file_t* ppd, const char* option, const char* choice);

}  // namespace pde::test
