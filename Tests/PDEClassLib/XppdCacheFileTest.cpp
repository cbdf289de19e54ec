// The constraint cache file: writer and reader agree, the reader copes with
// damaged and missing files, the stamp is the PPD's edit date line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PDEClassLibFeatures.h"
#include "TestPPD.h"
#include "TestSupport.h"
#include "XppdTestSupport.h"

namespace pde::test {
namespace {

using namespace std::string_literals;
using qrk::test::ReadFile;
using qrk::test::TemporaryFolder;
using qrk::test::WriteFile;

// Null-terminated keyword lists, in the form the section table entries take.
const char* const kAllKeywords[] = {"OptA", "OptB", "Tray", "Staple", "Bins", nullptr};
const char* const kBinsOnly[] = {"Bins", nullptr};

// Builds, straight from the PPD, the multimap the converter makes for the given keywords. This is
// the expected result when a cache section is read back.
XppdMultimapFeatures Converted(ppd_file_t* ppd, std::vector<std::string> keywords) {
  XppdMultimapFeatures map;
  CQuickXPPDFeatures worker;
  worker.setKeywords(std::move(keywords));
  worker.SetXppd(ppd, &map);
  return map;
}

// The attribute line naming the cache file. It is appended to the fixture because the path exists
// only at run time.
std::string CacheAttribute(const std::filesystem::path& cache) {
  return "*QRQCDFSetting: \"" + cache.string() + "\"\n";
}

TEST(XppdCacheFile, WhatTheWriterWritesTheReaderReadsBack) {
  TemporaryFolder folder;
  const auto cache = folder.path() / "cache.cdf";
  const auto ppdPath = CopyFixtureWith("constraints.ppd", CacheAttribute(cache), folder.path(), "printer.ppd");
  auto ppd = OpenPPD(ppdPath);
  ASSERT_TRUE(ppd);

  // The third entry has no keyword list, and its name is expected nowhere in the output.
  const x_PDEConstr sections[] = {
      {"PrintFeaturePDEPanther", kBinsOnly}, {"PrintFeaturePDETiger", kAllKeywords}, {"never written", nullptr}};
  XppdMultimapFeatures scratch;
  {
    // The writer and the file stream live in this block, so the file is closed and flushed before
    // ReadFile reads it.
    CQuickXPPDFeatures writer(ppd.get(), &scratch, sections, ppdPath.c_str());
    std::ofstream out(cache, std::ios::binary);
    out << writer;
    ASSERT_TRUE(out.good());
  }
  EXPECT_TRUE(scratch.empty()) << "the writer empties its multimap after each section";

  const std::string text = ReadFile(cache);
  // Records come in hash order.
  std::istringstream lines(text);
  std::string name, records;
  std::getline(lines, name);
  std::getline(lines, records);
  EXPECT_EQ(name, "PrintFeaturePDEPanther");
  // The two Bins records may come in either order because records follow hash order.
  EXPECT_TRUE(records == "Bins:Lower@1@0@1@Bins:Side@1@0@1@" || records == "Bins:Side@1@0@1@Bins:Lower@1@0@1@")
      << records;
  std::getline(lines, name);
  EXPECT_EQ(name, "PrintFeaturePDETiger");
  // The file ends with a newline and the fixture's edit date line, which is the stamp.
  const std::string stamp = "\n*% Last Edit Date: 2024/03/01";
  ASSERT_GE(text.size(), stamp.size());
  EXPECT_EQ(text.substr(text.size() - stamp.size()), stamp);

  XppdMultimapFeatures read;
  // GetXPPD answers 0 here because the file was read. The "PrintFeaturePDE" prefix resolves to the
  // Tiger section, which holds all five keywords.
  EXPECT_EQ(GetXPPD(ppd.get(), &read, "PrintFeaturePDE", "QRQCDFSetting"), 0);
  EXPECT_EQ(read, Converted(ppd.get(), {"OptA", "OptB", "Tray", "Staple", "Bins"}));

  XppdMultimapFeatures other;
  // A reader bound to a single section fills its map only from that section.
  CQuickXPPDFeatures reader(&other, "PrintFeaturePDEPanther");
  std::ifstream in(cache, std::ios::binary);
  in >> reader;
  EXPECT_EQ(other, Converted(ppd.get(), {"Bins"}));
}

TEST(XppdCacheFile, ReaderTakesWholeRecordsAndStopsAtDamage) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<Entry> expected;  // in file order
  };
  // A record needs all three numbers, each ended by '@'. An empty records line ends the section,
  // so later lines are skipped. Numbers go through atoi and are kept in 16 bits: " 7x" gives 7, -1
  // becomes 65535, and 70000 becomes 70000 - 65536 = 4464.
  const Case cases[] = {
      {"two records under one key",
       "PrintFeaturePDETiger\nK:a@0@0@1@K:a@1@2@3@\n",
       {{"K:a", 0, 0, 1}, {"K:a", 1, 2, 3}}},
      {"other sections before and after",
       "S\nX:y@5@5@5@\nPrintFeaturePDETiger\nK:a@0@1@2@\nT\nZ:z@1@1@1@\n",
       {{"K:a", 0, 1, 2}}},
      {"section header never matches", "PrintFeaturePDETigers\nK:a@0@0@1@\n", {}},
      {"header without records line", "PrintFeaturePDETiger", {}},
      {"empty records line", "PrintFeaturePDETiger\n\nK:a@0@0@1@\n", {}},
      {"record cut short", "PrintFeaturePDETiger\nK:a@0@1@2@K:b@1@2\n", {{"K:a", 0, 1, 2}}},
      {"text without any @", "PrintFeaturePDETiger\nno records here\n", {}},
      {"tail after the last record", "PrintFeaturePDETiger\nK:a@0@1@2@tail", {{"K:a", 0, 1, 2}}},
      {"empty key skipped", "PrintFeaturePDETiger\n@1@2@3@K:b@0@1@1@\n", {{"K:b", 0, 1, 1}}},
      {"numbers read as atoi, kept in 16 bits",
       "PrintFeaturePDETiger\nK:a@-1@70000@ 7x@K:b@@99999999999@+2@\n",
       {{"K:a", 65535, 4464, 7}, {"K:b", 0, 65535, 2}}},
      {"NUL bytes and high bytes are key bytes", "PrintFeaturePDETiger\nK\0\xFF@1@1@1@\n"s, {{"K\0\xFF"s, 1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XppdMultimapFeatures map;
    CQuickXPPDFeatures reader(&map, "PrintFeaturePDETiger");
    std::istringstream in(c.file);
    in >> reader;
    std::vector<Entry> read;
    // Collects the entries in whatever order the map visits its keys.
    map.forEach([&](std::string_view key, const x_constraints& v) {
      read.push_back({std::string(key), v.group, v.option, v.choice});
    });
    // Both lists are sorted by key with a stable sort. This removes the hash order while keeping
    // each key's values in file order.
    std::vector<Entry> expected = c.expected;
    // Keys come back in hash order; a key's values in file order.
    std::stable_sort(read.begin(), read.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::stable_sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    EXPECT_EQ(read, expected);
  }
}

// Without an attribute, or when the named file is missing, GetXPPD answers 1. When the file was
// read but lacks the section, it answers 0. In every case the existing entry is kept and nothing
// is added.
TEST(XppdCacheFile, GetXPPDAnswersOneWithoutAReadableFile) {
  TemporaryFolder folder;
  struct Case {
    const char* name;
    std::string extraLines;
    int result;
  };
  const Case cases[] = {
      {"no attribute", "", 1},
      {"file missing", CacheAttribute(folder.path() / "missing.cdf"), 1},
      {"section absent", CacheAttribute(folder.path() / "other.cdf"), 0},
  };
  // This file holds only the Panther section, so the Tiger lookup finds nothing in it.
  WriteFile(folder.path() / "other.cdf", "PrintFeaturePDEPanther\nOptB:P@0@0@1@\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites p.ppd in the same folder, so one case's attribute cannot carry into the
    // next.
    auto ppd = OpenPPD(CopyFixtureWith("constraints.ppd", c.extraLines, folder.path(), "p.ppd"));
    ASSERT_TRUE(ppd);
    XppdMultimapFeatures map;
    map.insert("Kept:entry", {0, 0, 0});
    EXPECT_EQ(GetXPPD(ppd.get(), &map, "PrintFeaturePDE", "QRQCDFSetting"), c.result);
    EXPECT_EQ(SortedEntries(map), (std::vector<Entry>{{"Kept:entry", 0, 0, 0}}));
  }
}

TEST(XppdCacheFile, NamesAreCutToTheirBufferSize) {
  EXPECT_EQ(pde::features::XPPDSectionName("PrintFeaturePDE"), "PrintFeaturePDETiger");
  // The prefix is cut to 20 characters and "Tiger" is appended. The 26 letters keep
  // "ABCDEFGHIJKLMNOPQRST", while the 15-character prefix is kept whole.
  EXPECT_EQ(pde::features::XPPDSectionName("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQRSTiger");
}

// When the delimiter is found, the text before it is appended to field and the line loses
// everything up to and including the delimiter. Without a delimiter, both are left as they were.
TEST(XppdCacheFile, GetOneLineCutsAtTheFirstDelimiter) {
  struct Case {
    std::string line, field, delimiter;
    bool cut;
    std::string lineAfter, fieldAfter;
  };
  const Case cases[] = {
      {"a@b@c", "", "@", true, "b@c", "a"},
      {"@rest", "", "@", true, "rest", ""},
      {"b@", "x", "@", true, "", "xb"},  // appends to the field
      {"no delimiter", "x", "@", false, "no delimiter", "x"},
      {"", "", "@", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line, field = c.field;
    EXPECT_EQ(CQuickXPPDFeatures::getoneline(&line, &field, c.delimiter), c.cut);
    EXPECT_EQ(line, c.lineAfter);
    EXPECT_EQ(field, c.fieldAfter);
  }
  std::string line = "a@b";
  EXPECT_FALSE(CQuickXPPDFeatures::getoneline(&line, nullptr, "@"));
  // A null line or a null field gives false and changes nothing.
  EXPECT_FALSE(CQuickXPPDFeatures::getoneline(nullptr, &line, "@"));
  EXPECT_EQ(line, "a@b");
}

// The stamp is the edit date line. It keeps the newline before it when lines end in LF or CR LF,
// and has none with CR-only ends or on the first line. SetFileStamp answers 0 even when no line is
// found or the file is missing.
TEST(XppdCacheFile, StampIsTheEditDateLine) {
  TemporaryFolder folder;
  struct Case {
    const char* name;
    std::string ppd;
    std::string stamp;
  };
  const Case cases[] = {
      {"CR LF line ends", "*PPD-Adobe: \"4.3\"\r\n*% Last Edit Date: 2024/03/01\r\n*Other: x\r\n",
       "\n*% Last Edit Date: 2024/03/01"},
      {"LF line ends", "*PPD-Adobe: \"4.3\"\n*% Last Edit Date: 2024/03/01\n*Other: x\n",
       "\n*% Last Edit Date: 2024/03/01"},
      {"CR line ends", "*PPD-Adobe: \"4.3\"\r*% Last Edit Date: 2024/03/01\r*Other: x\r",
       "*% Last Edit Date: 2024/03/01"},
      {"first line", "*% Last Edit Date: 1/2\n*Other: x\n", "*% Last Edit Date: 1/2"},
      {"no edit date", "*PPD-Adobe: \"4.3\"\r\n*Other: x\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder.path() / "stamp.ppd";
    WriteFile(path, c.ppd);
    // Only the path is used for stamping, so the PPD, map and sections can be null.
    CQuickXPPDFeatures writer(nullptr, nullptr, nullptr, path.c_str());
    std::ostringstream out;
    EXPECT_EQ(writer.SetFileStamp(out), 0);
    EXPECT_EQ(out.str(), c.stamp);
  }
  const auto missing = folder.path() / "missing.ppd";
  CQuickXPPDFeatures writer(nullptr, nullptr, nullptr, missing.c_str());
  std::ostringstream out;
  EXPECT_EQ(writer.SetFileStamp(out), 0);
  EXPECT_EQ(out.str(), "");
}

// The choice "Fine@High" contains the record delimiter. The Paper Gloss constraint expands to the
// Mode choices, and only the Draft record is expected in the output.
TEST(XppdCacheFile, WriterLeavesOutKeysThatWouldBreakTheLineAndSaysSo) {
  TemporaryFolder folder;
  const auto ppdPath = folder.path() / "at.ppd";
  WriteFile(ppdPath,
            "*PPD-Adobe: \"4.3\"\n*OpenGroup: G/G\n"
            "*OpenUI *Mode/Mode: PickOne\n*DefaultMode: Plain\n*Mode Plain/Plain: \"\"\n*Mode Fine@High/Fine: \"\"\n"
            "*Mode Draft/Draft: \"\"\n*CloseUI: *Mode\n"
            "*OpenUI *Paper/Paper: PickOne\n*DefaultPaper: Any\n*Paper Any/Any: \"\"\n*Paper Gloss/Gloss: \"\"\n"
            "*CloseUI: *Paper\n*CloseGroup: G\n*UIConstraints: *Paper Gloss *Mode\n");
  auto ppd = OpenPPD(ppdPath);
  ASSERT_TRUE(ppd);
  const char* const keywords[] = {"Paper", nullptr};
  const x_PDEConstr sections[] = {{"PrintFeaturePDETiger", keywords}, {nullptr, nullptr}};
  XppdMultimapFeatures scratch;
  CQuickXPPDFeatures writer(ppd.get(), &scratch, sections, nullptr);
  std::ostringstream out;
  out << writer;
  // The stream's fail state is how the writer reports the left-out key; the text written before
  // and after it is kept.
  EXPECT_TRUE(out.fail());
  EXPECT_EQ(out.str(), "PrintFeaturePDETiger\nMode:Draft@0@1@1@\n");

  // The reader reads back the remaining output as one whole record.
  XppdMultimapFeatures read;
  CQuickXPPDFeatures reader(&read, "PrintFeaturePDETiger");
  std::istringstream in(out.str());
  in >> reader;
  EXPECT_EQ(SortedEntries(read), (std::vector<Entry>{{"Mode:Draft", 0, 1, 1}}));
}

}  // namespace
}  // namespace pde::test
