// The print-type rows of the job header and the rules for the job's user
// and document names.
#include "PrintTypeTable.h"

#include <cstring>
#include <iterator>

#include "JobContext.h"
#include "TextConversion.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"

namespace {

// PT is the print-type block of the shared job context; every table below points into it, so the
// rows read whatever the ticket reader stored there before any command is written.
constexpr PrintTypeOption& PT = jobContext.qpjlOptionPrintType;

// The products whose stored-job names differ from the others' in length
// and characters (PrintTypeProductTypeTicketKey).
constexpr int32_t kProductType02 = 2;
// Only product types 2 and 3 change the stored-job name's limit and validation table; any other
// value keeps the 24-character limit and the common table.
constexpr int32_t kProductType03 = 3;
constexpr size_t kStoredJobNameLength = 24;
constexpr size_t kStoredJobNameLength02 = 12;
constexpr size_t kStoredJobNameLength03 = 64;

// Each parameter list feeds the row's format conversions in order: %s takes an option's text
// buffer and %c takes one of the control symbols. For example, the box-number row "%s%c%c" takes
// MailboxNumber, then two control symbols.
const void* const cmdParaSMBEnterNumber[] = {PT.MailboxNumber, &CTRLSym_CR, &CTRLSym_LF};
const void* const cmdParaSMBPassword[] = {&CTRLSym_DOUBLE, PT.MailboxPassword, &CTRLSym_DOUBLE, &CTRLSym_CR,
                                          &CTRLSym_LF};
const void* const cmdParaSecurePrintUserName[] = {&CTRLSym_DOUBLE, PT.UserName, &CTRLSym_DOUBLE, &CTRLSym_CR,
                                                  &CTRLSym_LF};
const void* const cmdParaSecurePrintPassword[] = {&CTRLSym_DOUBLE, PT.Password, &CTRLSym_DOUBLE, &CTRLSym_CR,
                                                  &CTRLSym_LF};
// The auto-retrieved name is read from PTStdDocumentName, which
// InvalidateStdDocumentNameForProduct fills or empties beforehand. The entered name comes straight
// from the ticket.
const void* const cmdParaDocumentNameAutoRetrieve[] = {&CTRLSym_DOUBLE, jobContext.PTStdDocumentName, &CTRLSym_DOUBLE};
const void* const cmdParaDocumentNameEnterName[] = {&CTRLSym_DOUBLE, PT.DocumentName, &CTRLSym_DOUBLE};
const void* const cmdParaDelayPrint[] = {&CTRLSym_DOUBLE, PT.DelayPrintTime, &CTRLSym_DOUBLE};

// Each condition list names the print type its row belongs to and the text fields that row needs
// set.
const ComparationItem comparationItemSecurePrint[] = {Equal(&PT.PrintType, &OptionSecurePrint), IsSet(PT.UserName)};
const ComparationItem comparationItemSecurePrintHold[] = {Equal(&PT.PrintType, &OptionSecurePrint), IsSet(PT.UserName),
                                                          IsSet(PT.Password)};
const ComparationItem comparationItemSamplePrintHold[] = {Equal(&PT.PrintType, &OptionSamplePrint), IsSet(PT.UserName)};
// The mailbox hold and box-number rows check only the print type. The box encryption key row, and
// the mailbox HOLDTYPE row, also need MailboxPassword set.
const ComparationItem comparationItemSMBPrintHold[] = {Equal(&PT.PrintType, &OptionMBN)};
const ComparationItem comparationItemMBNumberPrintHold[] = {Equal(&PT.PrintType, &OptionMBN),
                                                            IsSet(PT.MailboxPassword)};
const ComparationItem comparationItemSMBPassword[] = {Equal(&PT.PrintType, &OptionMBN), IsSet(PT.MailboxPassword)};
// Written as exclusions, so the user name goes out for every print type except none, delay and
// mailbox (sample and secure print included) whenever a user name is set.
const ComparationItem comparationItemSecurePrintUserName[] = {NotEqual(&PT.PrintType, &OptionSecurePrintNone),
                                                              NotEqual(&PT.PrintType, &OptionDelayPrint),
                                                              NotEqual(&PT.PrintType, &OptionMBN), IsSet(PT.UserName)};
const ComparationItem comparationItemSecurePrintPassword[] = {Equal(&PT.PrintType, &OptionSecurePrint),
                                                              IsSet(PT.UserName), IsSet(PT.Password)};
// DocumentNameType picks which of the two JOBNAME rows can apply. Both rows also exclude
// OptionSecurePrintNone.
const ComparationItem comparationItemDocumentNameAutoRetrieve[] = {
    NotEqual(&PT.PrintType, &OptionSecurePrintNone), Equal(&PT.DocumentNameType, &OptionDocumentNameAutoRetrieve),
    IsSet(jobContext.PTStdDocumentName)};
const ComparationItem comparationItemDocumentNameEnterName[] = {
    NotEqual(&PT.PrintType, &OptionSecurePrintNone), Equal(&PT.DocumentNameType, &OptionDocumentNameEnterName),
    IsSet(PT.DocumentName)};
const ComparationItem comparationItemDelayPrint[] = {Equal(&PT.PrintType, &OptionDelayPrint), IsSet(PT.DelayPrintTime)};

}  // namespace

// Two rows share "@PJL SET HOLDTYPE=PRIVATE"; their conditions differ, one for secure print with a
// password and one for mailbox print with a password. The first five formats end in "\n", while
// the box and user rows end with the control symbols from their parameter lists.
const CmdFmtRow PrintTypeFmtTable[] = {
    // prtfmtStrSecurePrint
    {"@PJL SET HOLD=STORE\n", NoParams, When(comparationItemSecurePrint)},
    // prtfmtStrSecurePrintHold
    {"@PJL SET HOLDTYPE=PRIVATE\n", NoParams, When(comparationItemSecurePrintHold)},
    // prtfmtStrSamplePrintHold
    {"@PJL SET HOLD=PROOF\n", NoParams, When(comparationItemSamplePrintHold)},
    // prtfmtStrSMBPrintHold
    {"@PJL SET HOLD=BOXSTORE\n", NoParams, When(comparationItemSMBPrintHold)},
    // prtfmtStrMBNumberPrintHold
    {"@PJL SET HOLDTYPE=PRIVATE\n", NoParams, When(comparationItemMBNumberPrintHold)},
    // prtfmtStrSMBEnterNumber
    {"@PJL SET BOXNUMBER=%s%c%c", Params(cmdParaSMBEnterNumber), When(comparationItemSMBPrintHold)},
    // prtfmtStrSMBPassword
    {"@PJL SET BOXENCRYPTKEY=%c%s%c%c%c", Params(cmdParaSMBPassword), When(comparationItemSMBPassword)},
    // prtfmtStrSecurePrintUserName
    {"@PJL SET USERNAME=%c%s%c%c%c", Params(cmdParaSecurePrintUserName), When(comparationItemSecurePrintUserName)},
    // prtfmtStrSecurePrintPassword
    {"@PJL SET HOLDENCRYPTKEY=%c%s%c%c%c", Params(cmdParaSecurePrintPassword),
     When(comparationItemSecurePrintPassword)},
    // prtfmtStrDocumentNameAutoRetrieve
    {"@PJL SET JOBNAME=%c%s%c\r\n", Params(cmdParaDocumentNameAutoRetrieve),
     When(comparationItemDocumentNameAutoRetrieve)},
    // prtfmtStrDocumentNameEnterName
    {"@PJL SET JOBNAME=%c%s%c\r\n", Params(cmdParaDocumentNameEnterName), When(comparationItemDocumentNameEnterName)},
    // prtfmtStrDelayPrint
    {"@PJL SET JOBATTR=%c@PRTM=%s%c\r\n", Params(cmdParaDelayPrint), When(comparationItemDelayPrint)},
};

// Each row ties a ticket key to a PT field and that field's size. Print type and document name
// type are read as integers; every text field goes through GetTicketStringConvertedToPrtLang.
const TicketDataRow PrintTypeticketData[] = {
    {PrintTypeTicketKey, &PT.PrintType, sizeof PT.PrintType, GetTicketInteger},
    {PrintTypeUserNameTicketKey, PT.UserName, sizeof PT.UserName, GetTicketStringConvertedToPrtLang},
    {PrintTypePasswordTicketKey, PT.Password, sizeof PT.Password, GetTicketStringConvertedToPrtLang},
    {DocumentNameTypeTicketKey, &PT.DocumentNameType, sizeof PT.DocumentNameType, GetTicketInteger},
    {DocumentNameTicketKey, PT.DocumentName, sizeof PT.DocumentName, GetTicketStringConvertedToPrtLang},
    {DelayPrintTicketKey, PT.DelayPrintTime, sizeof PT.DelayPrintTime, GetTicketStringConvertedToPrtLang},
    {PrintTypeMBNTicketKey, PT.MailboxNumber, sizeof PT.MailboxNumber, GetTicketStringConvertedToPrtLang},
    {PrintTypeMBNPasswordTicketKey, PT.MailboxPassword, sizeof PT.MailboxPassword, GetTicketStringConvertedToPrtLang},
};

// The header declares both tables without a bound, so these checks stop the build when a row is
// added or removed without changing the counts.
static_assert(std::size(PrintTypeFmtTable) == PrintTypeFmtTableNum);
static_assert(std::size(PrintTypeticketData) == PrintTypeticketDataNum);

// The ticket fields are read from the argument array through the row table above.
int PrintTypeGetTicketFromPDE(char* const* arguments) { return GetTicketFromArray(arguments, PrintTypeticketData); }

// The header rows are written from the argument array through PrintTypeFmtTable.
void PrintTypeOutputQPJLCommandFromFilter(char* const* arguments) {
  OutputQPJLCommandFromArray(arguments, PrintTypeFmtTable);
}

void InvalidateStdUserName() {
  char* name = jobContext.StdUserName;
  // A ValidateDada result of 0 counts as invalid, and an IsAllSpace result of 1 counts as blank.
  if (name[0] == '\0' || ValidateDada(name, userNameValidateDataScale) == 0 || IsAllSpace(name) == 1) {
    // The buffer is cleared first so no bytes of the rejected name remain after the copied
    // default, whose size includes its terminating zero.
    std::memset(name, 0, kStdTextSize);
    std::memcpy(name, defaultUserName, sizeof defaultUserName);
  }
}

void InvalidateStdDocumentNameForProductType(char* const* arguments) {
  int32_t productType = OptionAbsent;
  // The job options are taken from arguments[5]; when there is no argument array, a null is passed
  // on instead.
  GetTicketInteger(ParsedJobOptions(arguments != nullptr ? arguments[5] : nullptr), PrintTypeProductTypeTicketKey,
                   &productType, sizeof productType);
  if (productType == OptionAbsent) return;  // no product: the title stays whole, no stored-job name
  InvalidateStdDocumentNameForProduct(productType);
}

void InvalidateStdDocumentNameForProduct(int32_t productType) {
  size_t limit = kStoredJobNameLength;
  const ValidateDataScale* table = &docuNameValidateDataScale;
  if (productType == kProductType02) {
    limit = kStoredJobNameLength02;
    table = &docuNameValidateDataScaleForProduct02;
  } else if (productType == kProductType03) {
    limit = kStoredJobNameLength03;
    table = &docuNameValidateDataScaleForProduct03;
  }

  char* title = jobContext.StdDocumentName;
  // The title itself is cut, not only its copy. For example, product type 2 with a 20-character
  // title zeroes everything from byte 12 onward, leaving 12 characters.
  if (std::strlen(title) > limit) std::memset(title + limit, 0, kStdTextSize - limit);
  // Clearing the whole buffer before copying strlen bytes leaves the copy zero-terminated, because
  // the terminator itself is not copied.
  std::memset(jobContext.PTStdDocumentName, 0, kStdTextSize);
  std::memcpy(jobContext.PTStdDocumentName, title, std::strlen(title));
  // A name that fails the product's table is emptied, so the auto-retrieve JOBNAME row's IsSet
  // check fails. The cut title stays as it is.
  if (ValidateDada(jobContext.PTStdDocumentName, *table) == 0) {
    std::memset(jobContext.PTStdDocumentName, 0, kStdTextSize);
  }
}
