/*
 * Helpers for the class-library tests: fixture paths under PDE_FIXTURES, opening a PPD through
 * libcups with its defaults marked, copying a fixture with extra lines appended, and marking
 * choices under gtest assertions.
 */
#include "TestPPD.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pde::test {

std::filesystem::path FixturePath(const std::string& name) { return std::filesystem::path(PDE_FIXTURES) / name; }

PPDHandle OpenPPD(const std::filesystem::path& file) {
  PPDHandle ppd(ppdOpenFile(file.c_str()));
  EXPECT_NE(ppd, nullptr) << "cannot open " << file;
  // Defaults are marked only when the file opened. On failure the EXPECT has already been recorded
  // and a null handle is returned.
  if (ppd) ppdMarkDefaults(ppd.get());
  return ppd;
}

std::filesystem::path CopyFixtureWith(const std::string& fixture, const std::string& extraLines,
                                      const std::filesystem::path& folder, const std::string& name) {
  std::ifstream in(FixturePath(fixture), std::ios::binary);
  std::stringstream text;
  // The fixture bytes are copied unchanged, with extraLines placed straight after them.
  text << in.rdbuf() << extraLines;
  const auto path = folder / name;
  std::ofstream(path, std::ios::binary) << text.str();
  return path;
}

void Mark(ppd_file_t* ppd, const char* option, const char* choice) {
  ppd_option_t* found = ppdFindOption(ppd, option);
  // ASSERT_ returns from this void function, so an unknown option or choice is never passed to
  // ppdMarkOption.
  ASSERT_NE(found, nullptr) << option;
  ASSERT_NE(ppdFindChoice(found, choice), nullptr) << option << " " << choice;
  ppdMarkOption(ppd, option, choice);
}

}  // namespace pde::test
