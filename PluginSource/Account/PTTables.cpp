// The print-type panel's and windows' description tables.
#include "PTTables.h"

namespace jba {
namespace {

using pde::kValueTypeDate;
using pde::kValueTypeNumber;
using pde::kValueTypePassword;
using pde::kValueTypeString;
// Stringizes the name and joins it to QRN_TICKET_PREFIX by literal concatenation, so
// PT_PREFERENCE(DocumentNameTypeReference) is the same string as kDocumentNameTypeReference in the
// header.
#define PT_PREFERENCE(name) QRN_TICKET_PREFIX #name

// Characters U+0020 to U+00FE, for bytes and characters alike.
constexpr ::TextEditFilterData kLatinFilter = {{1, {{0x20, 0xFE}}}, {1, {{0x20, 0xFE}}}};
// The digits.
constexpr ::TextEditFilterData kDigitFilter = {{1, {{0x30, 0x39}}}, {1, {{0x30, 0x39}}}};

// The print type list's items, in the order of the list's 1-based values None, Secure, Sample,
// Delayed, MailBox; null ends the list.
constexpr const char* kPrintTypeItems[] = {"Job Type None", "Job Type Secure", "Job Type Sample",
                                           "Job Type Time", "Job Type MBN",    nullptr};
// The same five items, kept apart as the external memory table's "True" row.
constexpr const char* kAllItems[] = {"Job Type None", "Job Type Secure", "Job Type Sample",
                                     "Job Type Time", "Job Type MBN",    nullptr};
constexpr const char* kNoneOnly[] = {"Job Type None", nullptr};

// "Job Type None" leaves nothing to set up.
constexpr const CtrlID* kSetupButton[] = {&SetupButtonTag, nullptr};
// Indexed by the print type list's value minus one: entry 0 (None) disables the Setup button, and
// the four other print types disable nothing.
constexpr CtrlIDList kPrintTypeDisable[] = {kSetupButton, nullptr, nullptr, nullptr, nullptr};

constexpr const CtrlID* kPrintTypeList[] = {&PrintTypePopupListTag, nullptr};

constexpr const char* kDocumentNameItems[] = {"Document Name Type Auto", "Document Name Type Enter Name", nullptr};
constexpr const char* kMailBoxDocumentNameItems[] = {"MailBox Document Name Type Auto",
                                                     "MailBox Document Name Type Enter Name", nullptr};

// Per window: the job's title leaves the name field and its caption idle.
template <CtrlID B>
struct DocumentNameTables {
  // B + 5 is SetupTags::kDocumentName; for the secure window (base 1020) the field is 1025 and its
  // caption 2025.
  static constexpr CtrlID kField = B + 5;
  static constexpr CtrlID kCaption = B + 5 + 1000;
  // The Auto entry (index 0) of kDisable names the field and caption; the Entered entry (index 1)
  // is null and disables nothing.
  static constexpr const CtrlID* kDisabled[] = {&kField, &kCaption, nullptr};
  static constexpr CtrlIDList kDisable[] = {kDisabled, nullptr};
  // The list's validate list names only this window's document name field.
  static constexpr const CtrlID* kValidate[] = {&kField, nullptr};
};
using SecureNames = DocumentNameTables<kSecureTagBase>;
using SampleNames = DocumentNameTables<kSampleTagBase>;
using DelayedNames = DocumentNameTables<kDelayedTagBase>;
using MailBoxNames = DocumentNameTables<kMailBoxTagBase>;

// clang-format off
const TextEditIniData documentNameIniDataDefault02 = {"", "", 0, 12};
const TextEditIniData documentNameIniDataDefault03 = {"", "", 0, 64};
// Each filter admits U+0020 to U+00FE and carries the message key for that panel type; the _m keys
// serve the mailbox window.
const TextEditFilterData documentNameFilterData = {kLatinFilter, "Message41"};
const TextEditFilterData documentNameFilterDataDefault02 = {kLatinFilter, "Message41b"};
const TextEditFilterData documentNameFilterDataDefault03 = {kLatinFilter, "Message41"};
const TextEditFilterData mailBoxDocumentNameFilterData = {kLatinFilter, "Message41_m"};
const TextEditFilterData mailBoxDocumentNameFilterDataDefault02 = {kLatinFilter, "Message41b_m"};
const TextEditFilterData mailBoxDocumentNameFilterDataDefault03 = {kLatinFilter, "Message41_m"};
// clang-format on

}  // namespace

// The access info below stores the list's number under PrintTypeTicketKey and under the
// PrintTypeReference preference.
const ListCtrlIniData printTypeListIniData = {1, 1, 1, kPrintTypeItems};
const CtrlAccessInfo printTypeListAccessInfo = {kValueTypeNumber, kValueTypeNumber, PrintTypeTicketKey,
                                                PT_PREFERENCE(PrintTypeReference)};
const CtrlConstrainInfo printTypeConstrainInfoPtr = {kPrintTypeDisable, {}, {}, {}};
// A disk choice of "True" offers all five print types and "False" offers only None.
const ExternalMemoryRow External_Memory_ConstrainInfoArray[2] = {{"True", kAllItems}, {"False", kNoneOnly}};
const CtrlIDList setupWndCancelBtnDefaultArrays = kPrintTypeList;
const CtrlIDList aboutWndOkButtonDefaultArray = kPrintTypeList;

const ListCtrlIniData documentNameListIniData = {1, 1, 1, kDocumentNameItems};
const ListCtrlIniData mailBoxDocumentNameListIniData = {1, 1, 1, kMailBoxDocumentNameItems};
// Both document-name item lists share this access info, so the mailbox window stores its source
// under the same ticket key as the others.
const CtrlAccessInfo documentNameListAccessInfo = {kValueTypeNumber, kValueTypeNumber, DocumentNameTypeTicketKey,
                                                   PT_PREFERENCE(DocumentNameTypeReference)};
const TextEditIniData documentNameIniData = {"", "", 0, 24};
const TextEditIniData printTypeUserNameIniData = {"", "", 1, 24};
const TextEditFilterData printTypeUserNameFilterData = {kLatinFilter, "Message43"};
const CtrlAccessInfo printTypeUserNameAccessInfo = {kValueTypeString, kValueTypeString, PrintTypeUserNameTicketKey,
                                                    PT_PREFERENCE(PrintTypeUserNameReference)};
const CtrlAccessInfo documentNameAccessInfo = {kValueTypeString, kValueTypeString, DocumentNameTicketKey,
                                               PT_PREFERENCE(DocumentNameReference)};

// At most kPasscodeMaximum (12) characters, digits only.
const TextEditIniData printTypePasswordIniData = {"", "", 0, kPasscodeMaximum};
const TextEditFilterData printTypePasswordFilterData = {kDigitFilter, "Message60"};
const CtrlAccessInfo printTypePasswordAccessInfo = {kValueTypePassword, kValueTypePassword, PrintTypePasswordTicketKey,
                                                    PT_PREFERENCE(PrintTypePasswordReference)};
// The mailbox number takes at most kMailBoxNumberBytes (3) digits.
const TextEditIniData printTypeMBNIniData = {"", "", 1, kMailBoxNumberBytes};
const TextEditFilterData printTypeMBNFilterData = {kDigitFilter, "Warning22"};
const CtrlAccessInfo printTypeMBNAccessInfo = {kValueTypeString, kValueTypeString, PrintTypeMBNTicketKey,
                                               PT_PREFERENCE(PrintTypeMBNReference)};
// The mailbox passcode takes at most 20 digits.
const TextEditIniData printTypeMBNPasswordIniData = {"", "", 0, kMailBoxPasscodeMaximum};
const TextEditFilterData printTypeMBNPasswordFilterData = {kDigitFilter, "Message40"};
const CtrlAccessInfo printTypeMBNPasswordAccessInfo = {kValueTypePassword, kValueTypePassword,
                                                       PrintTypeMBNPasswordTicketKey,
                                                       PT_PREFERENCE(PrintTypeMBNPasswordReference)};

// Panel type 2 gives the 12-character table, 3 the 64-character table, and any other value the
// 24-character default.
const TextEditIniData* DocumentNameIniDataFor(std::uint32_t pdeType) {
  switch (pdeType) {
    case 2:
      return &documentNameIniDataDefault02;
    case 3:
      return &documentNameIniDataDefault03;
    default:
      return &documentNameIniData;
  }
}

// The panel type picks the filter's message key and mailBox picks its _m variant; for example,
// type 2 with mailBox gives "Message41b_m".
const TextEditFilterData* DocumentNameFilterDataFor(std::uint32_t pdeType, bool mailBox) {
  switch (pdeType) {
    case 2:
      return mailBox ? &mailBoxDocumentNameFilterDataDefault02 : &documentNameFilterDataDefault02;
    case 3:
      return mailBox ? &mailBoxDocumentNameFilterDataDefault03 : &documentNameFilterDataDefault03;
    default:
      return mailBox ? &mailBoxDocumentNameFilterData : &documentNameFilterData;
  }
}

// Each window's table is built on its own tag base, so its Auto choice disables only that window's
// name field and caption.
const CtrlConstrainInfo securedocumentNameListConstrainInfoPtr = {SecureNames::kDisable, {}, {}, {}};
const CtrlConstrainInfo sampledocumentNameListConstrainInfoPtr = {SampleNames::kDisable, {}, {}, {}};
const CtrlConstrainInfo delayeddocumentNameListConstrainInfoPtr = {DelayedNames::kDisable, {}, {}, {}};
const CtrlConstrainInfo mailboxdocumentNameListConstrainInfoPtr = {MailBoxNames::kDisable, {}, {}, {}};
const CtrlIDList securedocumentNameListValidateArray = SecureNames::kValidate;
const CtrlIDList sampledocumentNameListValidateArray = SampleNames::kValidate;
const CtrlIDList delayeddocumentNameListValidateArray = DelayedNames::kValidate;
const CtrlIDList mailboxdocumentNameListValidateArray = MailBoxNames::kValidate;

// Three value-initialized records, all fields zero.
const LongDateRec delayprintClockIniData[3] = {};
const CtrlAccessInfo delayprintAccessInfo = {kValueTypeDate, kValueTypeDate, DelayPrintTicketKey,
                                             PT_PREFERENCE(DelayPrintReference)};

}  // namespace jba
