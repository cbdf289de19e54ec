// The finishing attributes of the job header and the finishing blocks put
// into the PostScript (separator pages, booklet image shift and auto fit).
#include "FeaturesTable.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "JobContext.h"
#include "JobStream.h"
#include "OutputSink.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"

namespace {

// The tables below point into this shared job context, so each row reads the values the ticket
// reader stored there by the time the rows are expanded, not at start-up.
constexpr FeaturesOption& F = jobContext.qpjlOptionFeatures;

// The booklet switch value at which FeaturesOutputAutoFit writes no block at all, as it does when
// the switch is absent.
constexpr int32_t kBookletMarginOff = 0;

// The attribute stands between two %c placeholders for the double quotes and is followed by a %c
// for the line end. So JOBATTR("TABS=%s") takes four values (quote, text, quote, LF), the order
// QUOTED_VALUE_LF builds, and a fixed row such as JOBATTR("TABS=OFF") takes three.
#define JOBATTR(attribute) "@PJL SET JOBATTR=%c@" attribute "%c%c"

// The three values of a fixed-value JOBATTR row (quote, quote, LF), and the single LF of a plain
// row.
constexpr const void* cmdParaQuotesLF[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_LF};
constexpr const void* cmdParaLF[] = {&CTRLSym_LF};

// These lists point at the character arrays in F. An empty text makes getCtrlSym answer 0, so
// BuildPrintComand gives -1 and the value row writes nothing even when its condition holds.
QUOTED_VALUE_LF(cmdParaTabMarginValue, F.TabMarginShift);
QUOTED_VALUE_LF(cmdParaTrimmerValue, F.TrimmerCuttingSize);
QUOTED_VALUE_LF(cmdParaNumInSeqValue, F.NumInSequenceValue);
QUOTED_VALUE_LF(cmdParaOffsetStackingPagesValue, F.OffsetStackingPages);
QUOTED_VALUE_LF(cmdParaOffsetStackingUnitsValue, F.OffsetStackingUnits);

// Each attribute has a pair of rows, one per switch value. When the switch holds neither value,
// for instance when it was never set, neither row of the pair is written.
constexpr ComparationItem comparationItemTabMarginValueNone[] = {Equal(&F.TabMarginSwitch, &OptionTabMarginNone)};
constexpr ComparationItem comparationItemTabMarginValue[] = {Equal(&F.TabMarginSwitch, &OptionTabMargin)};
constexpr ComparationItem comparationItemTrimmerValueNone[] = {Equal(&F.TrimmerSwitch, &OptionTrimmerNone)};
constexpr ComparationItem comparationItemTrimmerValue[] = {Equal(&F.TrimmerSwitch, &OptionTrimmer)};
constexpr ComparationItem comparationItemNumInSeqValueNone[] = {
    Equal(&F.NumInSequenceSwitch, &OptionNumInSequenceNone)};
constexpr ComparationItem comparationItemNumInSeqValue[] = {Equal(&F.NumInSequenceSwitch, &OptionNumInSequence)};
// The offset stacking choice guards two rows each: the JOBOFFSET line and the OCSN value taken
// from the matching field, pages or units.
constexpr ComparationItem comparationItemOffsetStackingPages[] = {
    Equal(&F.OffsetStackingList, &OptionOffsetStackingEndOfSetPage)};
constexpr ComparationItem comparationItemOffsetStackingCopies[] = {
    Equal(&F.OffsetStackingList, &OptionOffsetStackingEndOfSetCopy)};

// Every block is bracketed so that a printer without the named procedure
// skips it instead of failing the job.
void WriteNonPPDFeature(std::string_view command, std::string_view suffix = {}) {
  OutputSink& out = JobOutput();
  out.Write("[{\n%%BeginNonPPDFeatures\n");
  // Command and suffix are written back to back with nothing between them. For the booklet shift,
  // a value "5" followed by ".000/Custom..." becomes the operand 5.000.
  out.Write(command);
  out.Write(suffix);
  out.Write("%%EndNonPPDFeatures\n} stopped cleartomark\n");
}

}  // namespace

// Rows are written in this order, each only when its single condition holds, so at most one row of
// each pair reaches the header.
const CmdFmtRow FeaturesFmtTable[] = {
    // prtfmtStrTabMarginValueNone
    {JOBATTR("TABS=OFF"), Params(cmdParaQuotesLF), When(comparationItemTabMarginValueNone)},
    // prtfmtStrTabMarginValue
    {JOBATTR("TABS=%s"), Params(cmdParaTabMarginValue), When(comparationItemTabMarginValue)},
    // prtfmtStrTrimmerValueNone
    {JOBATTR("TRMR=0"), Params(cmdParaQuotesLF), When(comparationItemTrimmerValueNone)},
    // prtfmtStrTrimmerValue
    {JOBATTR("TRMR=%s"), Params(cmdParaTrimmerValue), When(comparationItemTrimmerValue)},
    // prtfmtStrNumInSeqValueNone
    {JOBATTR("MDOC=0"), Params(cmdParaQuotesLF), When(comparationItemNumInSeqValueNone)},
    // prtfmtStrNumInSeqValue
    {JOBATTR("MDOC=%s"), Params(cmdParaNumInSeqValue), When(comparationItemNumInSeqValue)},
    // prtfmtStrOffsetStackingTypePages
    {"@PJL SET JOBOFFSET=PAGES%c", Params(cmdParaLF), When(comparationItemOffsetStackingPages)},
    // prtfmtStrOffsetStackingTypeCopies
    {"@PJL SET JOBOFFSET=COPIES%c", Params(cmdParaLF), When(comparationItemOffsetStackingCopies)},
    // prtfmtStrOffsetStackingPagesValue
    {JOBATTR("OCSN=%s"), Params(cmdParaOffsetStackingPagesValue), When(comparationItemOffsetStackingPages)},
    // prtfmtStrOffsetStackingUnitsValue
    {JOBATTR("OCSN=%s"), Params(cmdParaOffsetStackingUnitsValue), When(comparationItemOffsetStackingCopies)},
};

// Each row names an option key, the field in F that receives it, that field's size and the
// function that reads it. Integer switches go into the int32_t fields and text values into the
// character arrays.
const TicketDataRow FeaturesticketData[] = {
    {TabMarginSwitchTicket, &F.TabMarginSwitch, sizeof F.TabMarginSwitch, GetTicketInteger},
    {TrimmerSwitchTicket, &F.TrimmerSwitch, sizeof F.TrimmerSwitch, GetTicketInteger},
    {BookletMarginSwitchTicket, &F.BookletMarginSwitch, sizeof F.BookletMarginSwitch, GetTicketInteger},
    {TabMarginMMShiftTicket, F.TabMarginShift, sizeof F.TabMarginShift, GetTicketStringConvertedToPrtLang},
    {TrimmerMMCuttingSizeTicket, F.TrimmerCuttingSize, sizeof F.TrimmerCuttingSize, GetTicketStringConvertedToPrtLang},
    {SeparatorPageListTicket, &F.SeparatorList, sizeof F.SeparatorList, GetTicketInteger},
    {SeparatorPageTicket, F.SeparatorPages, sizeof F.SeparatorPages, GetTicketStringConvertedToPrtLang},
    {AutoFitSwitchTicket, &F.AutoFitSwitch, sizeof F.AutoFitSwitch, GetTicketInteger},
    {BookletMarginMMShiftTicket, F.BookletMarginShift, sizeof F.BookletMarginShift, GetTicketStringConvertedToPrtLang},
    {NumInSequenceSwitchTicket, &F.NumInSequenceSwitch, sizeof F.NumInSequenceSwitch, GetTicketInteger},
    {NumInSequenceLArrowTicket, F.NumInSequenceValue, sizeof F.NumInSequenceValue, GetTicketStringConvertedToPrtLang},
    {OffsetStackingListTicket, &F.OffsetStackingList, sizeof F.OffsetStackingList, GetTicketInteger},
    {OffsetStackingPagesLArrowTicket, F.OffsetStackingPages, sizeof F.OffsetStackingPages,
     GetTicketStringConvertedToPrtLang},
    {OffsetStackingUnitsLArrowTicket, F.OffsetStackingUnits, sizeof F.OffsetStackingUnits,
     GetTicketStringConvertedToPrtLang},
};

// These tie the header's row counts to the tables, so a row added or removed without changing the
// count stops the build.
static_assert(std::size(FeaturesFmtTable) == FeaturesFmtTableNum);
static_assert(std::size(FeaturesticketData) == FeaturesticketDataNum);

// This fills F, so it must run before the header rows and the PostScript blocks are written, since
// both read F.
int FeaturesGetTicketFromPDE(char* const* arguments) { return GetTicketFromArray(arguments, FeaturesticketData); }

void FeaturesOutputQPJLCommandFromFilter(char* const* arguments) {
  OutputQPJLCommandFromArray(arguments, FeaturesFmtTable);
}

namespace {

// The stored page list: 1 to 20 page numbers of at most four digits, one
// blank between them. The list goes into the PostScript as it is, so any
// other text (a bracket, a name, an operator) is never written.
bool IsSeparatorPageList(std::string_view text) {
  constexpr int kMostPages = 20;
  constexpr std::size_t kMostDigits = 4;
  int pages = 0;
  std::size_t start = 0;
  while (true) {
    // When no blank follows, find answers npos and std::min turns it into the text's end, so the
    // last page runs to the end. For "1 3 10" the pages are "1", "3" and "10".
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view page = text.substr(start, end - start);
    // An empty page rejects an empty list, a leading or trailing blank and two blanks in a row; a
    // fifth digit also rejects the list.
    if (page.empty() || page.size() > kMostDigits) return false;
    for (char c : page) {
      if (c < '0' || c > '9') return false;
    }
    // Pages are counted before the test, so the 21st page fails the list.
    if (++pages > kMostPages) return false;
    if (end == text.size()) return true;
    start = end + 1;
  }
}

}  // namespace

void FeaturesOutputSeparatorPages() {
  // A list set to none or never set writes nothing, as does a page list that fails the check
  // below.
  if (F.SeparatorList == OptionSepratorPagesNone || F.SeparatorList == OptionAbsent) return;
  if (!IsSeparatorPageList(F.SeparatorPages)) return;
  // The checked list stands between the brackets, so "1 5" is written as "1 dict
  // dup/SeparatorPages[1 5]put/...".
  WriteNonPPDFeature("1 dict dup/SeparatorPages[",
                     std::string(F.SeparatorPages) + "]put/Custom/ProcSet findresource/setcoverseparator get exec\n");
}

void FeaturesOutputAutoFit() {
  // An off or absent booklet switch writes neither the shift nor the auto-fit block. Auto fit is
  // only ever written after a shift.
  if (F.BookletMarginSwitch == kBookletMarginOff || F.BookletMarginSwitch == OptionAbsent) return;
  WriteNonPPDFeature(F.BookletMarginShift, ".000/Custom/ProcSet findresource/setsignatureimageshift get exec\n");
  if (F.AutoFitSwitch == OptionAbsent) return;
  // Any switch value other than OptionAutoFitNone passes true. "2 copy known" tests for the
  // procedure and pops both operands when it is missing.
  WriteNonPPDFeature(F.AutoFitSwitch != OptionAutoFitNone
                         ? "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                           "{get true exch exec} {pop pop} ifelse\n"
                         : "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known "
                           "{get false exch exec} {pop pop} ifelse\n");
}

void FeaturesOutputPSCommandFromFilter(int code) {
  // With one page per sheet, separator pages go in at the end of the prolog and auto fit at the
  // end of setup. With N-up both go in at setpagedevice, separator pages first. Any other code
  // writes nothing here, as does a count below 1.
  const int32_t n = NUpCount();
  if (n == 1 && code == kEndProlog) {
    FeaturesOutputSeparatorPages();
  } else if (n > 1 && code == kSetPageDevice) {
    FeaturesOutputSeparatorPages();
    FeaturesOutputAutoFit();
  } else if (n == 1 && code == kEndSetup) {
    FeaturesOutputAutoFit();
  }
}
