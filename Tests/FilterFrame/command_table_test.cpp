/*
 * Tests the command-table printer. BuildPrintComand expands a format against a table of untyped
 * parameter pointers into a caller buffer and returns the length, or a negative value when the row
 * cannot be expanded whole. The placeholder decides how each pointer is read: %c is given the
 * address of a one-byte symbol, %s a string and %d a 32-bit integer. ConditionCompare decides
 * whether a row applies, and OutputQPJLCommandFromArray writes only the rows that apply and
 * expand. Output is captured through JobOutput, which is flushed around each change of capture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CommandTable.h"
#include "OutputSink.h"

namespace {

// An empty text makes a %s row fail as a whole.
const char kEmpty[] = "";
const char kShift[] = "12";
// %d reads a 32-bit integer, so the type is fixed here.
const int32_t kSeven = 7;
// A zero byte given to %c makes its row fail.
const char kNul = '\0';

std::string Build(const char* format, const SymParaTable& params) {
  char out[512];
  const int length = BuildPrintComand(format, params, out, sizeof out);
  // The output is built from the returned length, not a terminator, so every byte written is
  // compared.
  return length < 0 ? std::string("<none>") : std::string(out, static_cast<size_t>(length));
}

// In "100%x %% %d%" only %d is replaced, and "%%" stays two characters rather than collapsing into
// one.
TEST(BuildPrintComand, ExpandsTemplates) {
  // The four symbols fill the four %c placeholders in order.
  const void* const jobStart[] = {&CTRLSym_ESC, &CTRLSym_PERCENTAGE, &CTRLSym_CR, &CTRLSym_LF};
  const void* const tabs[] = {&CTRLSym_DOUBLE, kShift, &CTRLSym_DOUBLE, &CTRLSym_LF};
  const void* const number[] = {&kSeven};
  const void* const emptyText[] = {&CTRLSym_DOUBLE, kEmpty, &CTRLSym_DOUBLE, &CTRLSym_LF};
  const void* const nulByte[] = {&kNul};

  struct Case {
    const char* format;
    SymParaTable params;
    std::string expected;
  } cases[] = {
      {"%c%c-12345X@PJL JOB MODE=PRINTER%c%c", Params(jobStart),
       "\x1b%-12345X@PJL JOB MODE=PRINTER\r\n"},
      {"@PJL SET JOBATTR=%c@TABS=%s%c%c", Params(tabs), "@PJL SET JOBATTR=\"@TABS=12\"\n"},
      {"@PJL ENTER LANGUAGE=POSTSCRIPT\n", NoParams, "@PJL ENTER LANGUAGE=POSTSCRIPT\n"},
      {"copies=%d", Params(number), "copies=7"},
      // A "%" that starts no placeholder is plain text.
      {"100%x %% %d%", Params(number), "100%x %% 7%"},
      // A row that cannot be expanded whole is not written at all.
      {"@PJL SET JOBATTR=%c@TABS=%s%c%c", Params(emptyText), "<none>"},
      {"A%cB", Params(nulByte), "<none>"},
      {"%s", NoParams, "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Build(c.format, c.params), c.expected) << c.format;
}

// "name=" plus 300 characters is 305 bytes: that overflows 64 and gives -1, fits in 400 and
// returns exactly 305.
TEST(BuildPrintComand, NeverWritesPastTheRowBuffer) {
  const std::string longText(300, 'x');
  const void* const params[] = {longText.c_str()};
  char out[64];
  EXPECT_EQ(BuildPrintComand("name=%s", Params(params), out, sizeof out), -1);
  char roomy[400];
  EXPECT_EQ(BuildPrintComand("name=%s", Params(params), roomy, sizeof roomy), 305);
}

// A text must never end its PJL string or line early, nor begin a new job:
// quotes, line ends and other control bytes become blanks; tabs stay.
TEST(BuildPrintComand, TextsCannotEndTheirStringOrLine) {
  struct Case {
    const char* text;
    std::string expected;
  } cases[] = {
      {"Q3\"\r\n@PJL COMMENT x", "@PJL SET JOBNAME=\"Q3   @PJL COMMENT x\"\r\n"},
      {"a\x1b%-12345X@PJL", "@PJL SET JOBNAME=\"a %-12345X@PJL\"\r\n"},
      {"\x01\x1f\x7f", "@PJL SET JOBNAME=\"   \"\r\n"},
      {"tab\there \xe9", "@PJL SET JOBNAME=\"tab\there \xe9\"\r\n"},
  };
  // Each text sits between two quote symbols and ends with CR LF. In "Q3\"\r\n" the quote, the CR
  // and the LF each become one blank, which makes three spaces.
  for (const Case& c : cases) {
    const void* const params[] = {&CTRLSym_DOUBLE, c.text, &CTRLSym_DOUBLE, &CTRLSym_CR,
                                  &CTRLSym_LF};
    EXPECT_EQ(Build("@PJL SET JOBNAME=%c%s%c%c%c", Params(params)), c.expected) << c.text;
  }
}

// A null string counts as empty: the is-empty check holds for it and the is-set check fails.
TEST(ConditionCompare, AllItemsMustHold) {
  const int32_t two = 2, three = 3;
  const char set[] = "x";
  const ComparationItem allTrue[] = {Equal(&two, &two), NotEqual(&two, &three), IsSet(set),
                                     IsEmpty(kEmpty)};
  const ComparationItem oneFalse[] = {Equal(&two, &two), Equal(&two, &three)};
  EXPECT_EQ(ConditionCompare(When(allTrue)), 1);
  EXPECT_EQ(ConditionCompare(When(oneFalse)), 0);
  EXPECT_EQ(ConditionCompare(Always), 1);
  EXPECT_EQ(StrIsNULLCampareFunc(nullptr, nullptr), 1);
  EXPECT_EQ(StrNoNULLCampareFunc(nullptr, nullptr), 0);
}

// The row with the empty %s is dropped whole, while the row after it is still written.
TEST(OutputQPJLCommandFromArray, WritesRowsWhoseConditionsHold) {
  const int32_t on = 1, off = 0;
  const ComparationItem yes[] = {Equal(&on, &on)};
  const ComparationItem no[] = {Equal(&on, &off)};
  const void* const empty[] = {kEmpty};
  const CmdFmtRow table[] = {
      {"first\n", NoParams, When(yes)},
      {"skipped\n", NoParams, When(no)},
      {"broken=%s\n", Params(empty), Always},
      {"last\n", NoParams, Always},
  };
  std::string captured;
  // Flushing first keeps output buffered earlier out of the capture.
  JobOutput().Flush();
  JobOutput().CaptureInto(&captured);
  OutputQPJLCommandFromArray(nullptr, table);
  // Flushing before capture is released makes everything written reach captured.
  JobOutput().Flush();
  JobOutput().CaptureInto(nullptr);
  EXPECT_EQ(captured, "first\nlast\n");
}

}  // namespace
