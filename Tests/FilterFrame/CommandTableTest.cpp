/*
 * Tests how PJL rows are built and written, then checks the shipped command tables as data.
 * BuildPrintComand expands a template's %c, %s and %d placeholders, in order, from a SymParaTable
 * of value pointers into a row buffer. It returns the row's length, or a negative value when the
 * row cannot be expanded whole. ConditionCompare decides whether a row's condition items hold.
 * OutputQPJLCommandFromArray writes to JobOutput each row that passes and expands. The table tests
 * check that each format row's values match its placeholders in kind and number. They also check
 * that each ticket-reader row writes only its own bytes of jobContext.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "FeaturesTable.h"
#include "JBATable.h"
#include "JobContext.h"
#include "OutputSink.h"
#include "PrintTypeTable.h"
#include "QPIFCommandFile.h"
#include "TicketReader.h"
#include "Watermark.h"

namespace {

// An empty text as a %s value makes its row fail to expand, as the emptyText case shows.
const char kEmpty[] = "";
const char kShift[] = "12";
// Integers are passed by address, so %d reads an int32_t through the pointer.
const int32_t kSeven = 7;
// A zero byte given to %c also makes its row fail.
const char kNul = '\0';

std::string Build(const char* format, const SymParaTable& params) {
  char out[512];
  const int length = BuildPrintComand(format, params, out, sizeof out);
  return length < 0 ? std::string("<none>") : std::string(out, static_cast<size_t>(length));
}

// Only %c, %s and %d take a value. In "100%x %% %d%" the "%x", "%%" and trailing "%" are copied as
// they stand, not collapsed as printf would, and only %d uses kSeven.
TEST(BuildPrintComand, ExpandsTemplates) {
  // Control bytes are passed as the addresses of their CTRLSym globals, and each placeholder takes
  // the next pointer in the list.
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
      {"%c%c-12345X@PJL JOB MODE=PRINTER%c%c", Params(jobStart), "\x1b%-12345X@PJL JOB MODE=PRINTER\r\n"},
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

// "name=" plus 300 characters is 305 bytes. A 64-byte buffer returns -1 rather than a cut row, and
// the 400-byte one returns 305, so the length counts no NUL.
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
  for (const Case& c : cases) {
    // The value list wraps the text in quotes and ends the line with CR LF. For "Q3\"\r\n..." the
    // quote, CR and LF each become one blank, giving "Q3   @PJL COMMENT x". ESC and 0x7f also
    // become blanks, while tab and the byte 0xe9 pass through.
    const void* const params[] = {&CTRLSym_DOUBLE, c.text, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
    EXPECT_EQ(Build("@PJL SET JOBNAME=%c%s%c%c%c", Params(params)), c.expected) << c.text;
  }
}

// One false item makes the whole result 0, and an empty condition set (Always) gives 1. On null
// pointers the is-null comparison reports 1 and the not-null comparison 0.
TEST(ConditionCompare, AllItemsMustHold) {
  const int32_t two = 2, three = 3;
  const char set[] = "x";
  const ComparationItem allTrue[] = {Equal(&two, &two), NotEqual(&two, &three), IsSet(set), IsEmpty(kEmpty)};
  const ComparationItem oneFalse[] = {Equal(&two, &two), Equal(&two, &three)};
  EXPECT_EQ(ConditionCompare(When(allTrue)), 1);
  EXPECT_EQ(ConditionCompare(When(oneFalse)), 0);
  EXPECT_EQ(ConditionCompare(Always), 1);
  EXPECT_EQ(StrIsNULLCampareFunc(nullptr, nullptr), 1);
  EXPECT_EQ(StrNoNULLCampareFunc(nullptr, nullptr), 0);
}

// A row whose condition fails is skipped. A row that fails to expand ("broken" with an empty text)
// is dropped without stopping the rows after it.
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
  // Flushing before attaching the capture and again before detaching it limits the captured text
  // to this call's rows.
  JobOutput().Flush();
  JobOutput().CaptureInto(&captured);
  OutputQPJLCommandFromArray(nullptr, table);
  JobOutput().Flush();
  JobOutput().CaptureInto(nullptr);
  EXPECT_EQ(captured, "first\nlast\n");
}

// The feature tables as data: every row of every format and reader table.

struct FormatTable {
  const char* name;
  const CmdFmtRow* rows;
  int count;
};
// The format tables whose rows the placeholder test walks.
const FormatTable kFormatTables[] = {
    {"PrintTypeFmtTable", PrintTypeFmtTable, PrintTypeFmtTableNum},
    {"JBAFmtTableAdmin", JBAFmtTableAdmin, JBAFmtTableAdminNum},
    {"JBAFmtTableCommon", JBAFmtTableCommon, JBAFmtTableCommonNum},
    {"FeaturesFmtTable", FeaturesFmtTable, FeaturesFmtTableNum},
};

struct ReaderTable {
  const char* name;
  const TicketDataRow* rows;
  int count;
};
// ValueKind looks for reader destinations only in these tables, so a value filled by a reader row
// not listed here counts as pointing at nothing.
const ReaderTable kReaderTables[] = {
    {"PrintTypeticketData", PrintTypeticketData, PrintTypeticketDataNum},
    {"JBAticketDataCommon", JBAticketDataCommon, JBAticketDataCommonNum},
    {"JBAticketDataAdmin", JBAticketDataAdmin, JBAticketDataAdminNum},
    {"FeaturesticketData", FeaturesticketData, FeaturesticketDataNum},
    {"WatermarkticketData", WatermarkticketData, WatermarkticketDataNum},
    {"SpecialPageTicketData", SpecialPageTicketData, SpecialPageTicketDataNum},
};

// Gives the kinds as words, so a mismatch reads as two names in the failure message; "?" covers a
// value outside the enum.
const char* KindName(CtrlSymKind kind) {
  switch (kind) {
    case CtrlSymKind::Integer:
      return "integer";
    case CtrlSymKind::Byte:
      return "byte";
    case CtrlSymKind::Text:
      return "text";
  }
  return "?";
}

bool ReadsText(TicketReaderFunc reader) {
  return reader == GetTicketString || reader == GetTicketStringConvertedToPrtLang || reader == GetNumberUpTicketString;
}

// CheckTicketKey counts as an integer reader, and its rows must be four bytes like
// GetTicketInteger's.
bool ReadsInteger(TicketReaderFunc reader) { return reader == GetTicketInteger || reader == CheckTicketKey; }

// What a row's value points at: a control byte, a text that a reader or the
// filter's start-up fills, or an integer setting; nothing for any other
// address.
std::optional<CtrlSymKind> ValueKind(const void* value) {
  // Values are matched by address, not content, so a copy of a control byte elsewhere is not
  // recognised.
  for (const char* byte : {&CTRLSym_ESC, &CTRLSym_PERCENTAGE, &CTRLSym_CR, &CTRLSym_LF, &CTRLSym_DOUBLE}) {
    if (value == byte) return CtrlSymKind::Byte;
  }
  // These job-context texts are filled outside the reader tables, so they are listed here by hand.
  for (const char* text :
       {jobContext.StdUserName, jobContext.StdDocumentName, jobContext.PTStdDocumentName, jobContext.IPAddressStr}) {
    if (value == text) return CtrlSymKind::Text;
  }
  // A destination filled only by GetTicketFloat is neither text nor integer, so it falls through
  // to nullopt and fails as "points at nothing".
  for (const ReaderTable& table : kReaderTables) {
    for (int i = 0; i < table.count; ++i) {
      const TicketDataRow& row = table.rows[i];
      if (row.destination != value) continue;
      if (ReadsText(row.reader)) return CtrlSymKind::Text;
      if (ReadsInteger(row.reader)) return CtrlSymKind::Integer;
    }
  }
  return std::nullopt;
}

// Compares the two characters of the placeholder, for example '%' and 'd', with each ctrlSymTalbe
// entry. A placeholder that is not in the table gives nullopt.
std::optional<CtrlSymKind> PlaceholderKind(const char* symbol) {
  for (int i = 0; i < CtrlSymNum; ++i) {
    if (symbol[0] == ctrlSymTalbe[i].symbol[0] && symbol[1] == ctrlSymTalbe[i].symbol[1]) {
      return ctrlSymTalbe[i].kind;
    }
  }
  return std::nullopt;
}

// A row whose values do not match its placeholders is written cut short,
// with a wrong byte, or not at all; the tables must keep them in step.
TEST(FeatureTables, EveryPlaceholderHasOneValueOfItsKind) {
  for (const FormatTable& table : kFormatTables) {
    for (int i = 0; i < table.count; ++i) {
      const CmdFmtRow& row = table.rows[i];
      SCOPED_TRACE(std::string(table.name) + " row " + std::to_string(i) + ": " +
                   (row.format != nullptr ? row.format : "(no template)"));
      ASSERT_NE(row.format, nullptr);
      EXPECT_TRUE(row.params.count == 0 || row.params.list != nullptr);
      EXPECT_TRUE(row.conditions.count == 0 || row.conditions.list != nullptr);

      int index = 0;
      // GetNextCtrlSym returns the next placeholder or null, and symbol + 2 steps past the
      // two-character placeholder just found.
      for (const char* symbol = GetNextCtrlSym(row.format); symbol != nullptr;
           symbol = GetNextCtrlSym(symbol + 2), ++index) {
        // Placeholders beyond the value list are not looked up, which would read past the list.
        // They are still counted so that the check after the loop reports them.
        if (index >= row.params.count) continue;  // counted below
        const std::optional<CtrlSymKind> placeholder = PlaceholderKind(symbol);
        const std::optional<CtrlSymKind> value = ValueKind(row.params.list[index]);
        ASSERT_TRUE(placeholder.has_value());
        if (!value.has_value()) {
          ADD_FAILURE() << "value " << index << " points at nothing the filter fills";
          continue;
        }
        EXPECT_STREQ(KindName(*value), KindName(*placeholder)) << "value " << index;
      }
      // Catches both surplus values and surplus placeholders, because index counts every
      // placeholder in the template.
      EXPECT_EQ(row.params.count, index) << "values and placeholders differ in number";
    }
  }
}

// A reader writes `size` bytes (four for numbers) at its destination: each
// row must fit its own field of the job context and no two rows may write
// the same bytes.
TEST(FeatureTables, EveryReaderRowFillsItsOwnField) {
  // The job context's bounds as integers, so each row's span can be range-checked and sorted.
  const auto contextBegin = reinterpret_cast<uintptr_t>(&jobContext);
  const auto contextEnd = contextBegin + sizeof jobContext;
  struct Span {
    uintptr_t begin, end;
    std::string row;
  };
  std::vector<Span> spans;
  for (const ReaderTable& table : kReaderTables) {
    for (int i = 0; i < table.count; ++i) {
      const TicketDataRow& row = table.rows[i];
      const std::string label = std::string(table.name) + " row " + std::to_string(i) + " (" +
                                (row.key != nullptr ? row.key : "no key") + ")";
      SCOPED_TRACE(label);
      EXPECT_TRUE(row.key != nullptr && row.key[0] != '\0');
      if (ReadsInteger(row.reader)) {
        EXPECT_EQ(row.size, static_cast<int32_t>(sizeof(int32_t)));
      } else if (row.reader == GetTicketFloat) {
        EXPECT_EQ(row.size, static_cast<int32_t>(sizeof(float)));
      } else if (ReadsText(row.reader)) {
        EXPECT_GE(row.size, 2);  // at least one byte and the NUL
      } else {
        ADD_FAILURE() << "unknown reader";
      }
      const auto begin = reinterpret_cast<uintptr_t>(row.destination);
      // A negative size is clamped to zero so a span never ends before it begins; size -1 gives
      // the empty span [begin, begin).
      const auto end = begin + static_cast<uintptr_t>(std::max(row.size, 0));
      EXPECT_TRUE(begin >= contextBegin && end <= contextEnd) << "outside the job context";
      spans.push_back({begin, end, label});
    }
  }
  // Once the spans are sorted by start, any overlap shows between neighbours. For example [10,14)
  // then [12,16) fails because 14 > 12.
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  for (size_t i = 1; i < spans.size(); ++i) {
    EXPECT_LE(spans[i - 1].end, spans[i].begin) << spans[i - 1].row << " overlaps " << spans[i].row;
  }
}

}  // namespace
