// The print-type panel's and its windows' control tags and static
// description tables: the print type list, the four setup windows' fields
// (user name, passcodes, document name, start time, mailbox number), what
// each disables and the characters each accepts.
#pragma once

#include "DateTimeHelpers.h"
#include "JBATables.h"
#include "PDEClassLibAccount.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"

namespace jba {

// The panel.
inline constexpr CtrlID PrintTypePopupListTag = 101;
inline constexpr CtrlID PrintTypePopupListitleTag = 102;
inline constexpr CtrlID SetupButtonTag = 103;
inline constexpr CtrlID PrintTypeHelpButtonTag = 104;
inline constexpr CtrlID PrintTypeDefaultButtonTag = 105;
inline constexpr CtrlID PrintTypeVersionTag = 106;

// The passcode warning window and the warning window.
inline constexpr CtrlID PrintTypeAboutWndOKBtnTag = 201;
inline constexpr CtrlID PrintTypeAboutWndCancelBtnTag = 202;
inline constexpr CtrlID PrintTypeAboutWndMessageTag = 203;
inline constexpr CtrlID PrintTypeErrWndOKBtnTag = 211;
inline constexpr CtrlID PrintTypeErrWndMessageTag = 212;

// Print types: the print type list's value (its item counted from 1), the
// values the job's print-type key carries.
inline constexpr int kPrintTypeNone = OptionSecurePrintNone;
inline constexpr int kPrintTypeSecure = OptionSecurePrint;
inline constexpr int kPrintTypeSample = OptionSamplePrint;
inline constexpr int kPrintTypeDelayed = OptionDelayPrint;
inline constexpr int kPrintTypeMailBox = OptionMBN;

// Document-name sources.
inline constexpr int kDocumentNameAuto = 1;
inline constexpr int kDocumentNameEntered = 2;

// A setup window's tags: base 1010 sample, 1020 secure, 1030 delayed, 1040
// mailbox. A caption carries its field's tag + 1000.
template <CtrlID B>
struct SetupTags {
  static constexpr CtrlID kStartTime = B + 1;  // delayed window
  static constexpr CtrlID kUserName = B + 2;   // secure and sample windows
  static constexpr CtrlID kHelp = B + 3;
  static constexpr CtrlID kSourceList = B + 4;
  static constexpr CtrlID kDocumentName = B + 5;
  static constexpr CtrlID kPasscode = B + 6;  // secure window
  static constexpr CtrlID kOK = B + 7;
  static constexpr CtrlID kCancel = B + 8;
  static constexpr CtrlID kRestore = B + 9;
  static constexpr CtrlID kCaption = 1000;
};
inline constexpr CtrlID kSampleTagBase = 1010;
inline constexpr CtrlID kSecureTagBase = 1020;
inline constexpr CtrlID kDelayedTagBase = 1030;
inline constexpr CtrlID kMailBoxTagBase = 1040;
using SampleTags = SetupTags<kSampleTagBase>;
using SecureTags = SetupTags<kSecureTagBase>;
using DelayedTags = SetupTags<kDelayedTagBase>;
struct MailBoxTags : SetupTags<kMailBoxTagBase> {
  static constexpr CtrlID kNumber = 1041;
  static constexpr CtrlID kPasscode = 1042;
};

// Limits of the fields.
inline constexpr int kPasscodeMaximum = 12;
// The message of a passcode longer than the field's maximum ("[n]").
inline constexpr char kPasscodeTooLongKey[] = "Passcode Too Long Message";
inline constexpr int kMailBoxPasscodeMaximum = 20;
inline constexpr int kMailBoxNumberBytes = 3;

// The panel's list.
extern const ListCtrlIniData printTypeListIniData;
extern const CtrlAccessInfo printTypeListAccessInfo;
extern const CtrlConstrainInfo printTypeConstrainInfoPtr;
// The external memory table: a disk option's choice and the print types it
// makes available (a null-terminated list of item keys).
struct ExternalMemoryRow {
  const char* choice;
  const char* const* availableItems;
};
extern const ExternalMemoryRow External_Memory_ConstrainInfoArray[2];
inline constexpr char kPPDHardDiskKey[] = "QRHardDisk";
inline constexpr char kRAMDiskSettingKey[] = "QRRAMDisk";
inline constexpr char kPPDMaxMailBoxNumber[] = "QRQMailBoxSettings";
inline constexpr char kPrintTypeAttribute[] = "QRQPrintTypeSettings";
// The Cancel buttons' and the warning's OK button's reset list: the panel's
// print type list.
extern const CtrlIDList setupWndCancelBtnDefaultArrays;
extern const CtrlIDList aboutWndOkButtonDefaultArray;

// The panel's shared values: preference names and defaults.
extern const ListCtrlIniData documentNameListIniData;
extern const ListCtrlIniData mailBoxDocumentNameListIniData;
extern const CtrlAccessInfo documentNameListAccessInfo;
extern const TextEditIniData documentNameIniData;
extern const TextEditIniData printTypeUserNameIniData;
extern const TextEditFilterData printTypeUserNameFilterData;
extern const CtrlAccessInfo printTypeUserNameAccessInfo;
extern const CtrlAccessInfo documentNameAccessInfo;
inline constexpr char kDocumentNameTypeReference[] = QRN_TICKET_PREFIX "DocumentNameTypeReference";
inline constexpr char kDocumentNameReference[] = QRN_TICKET_PREFIX "DocumentNameReference";
inline constexpr char kPrintTypeUserNameReference[] = QRN_TICKET_PREFIX "PrintTypeUserNameReference";

// The secure passcode and the mailbox fields.
extern const TextEditIniData printTypePasswordIniData;
extern const TextEditFilterData printTypePasswordFilterData;
extern const CtrlAccessInfo printTypePasswordAccessInfo;
extern const TextEditIniData printTypeMBNIniData;
extern const TextEditFilterData printTypeMBNFilterData;
extern const CtrlAccessInfo printTypeMBNAccessInfo;
extern const TextEditIniData printTypeMBNPasswordIniData;
extern const TextEditFilterData printTypeMBNPasswordFilterData;
extern const CtrlAccessInfo printTypeMBNPasswordAccessInfo;

// The document name field's tables by panel type (0 to 3), for the other
// windows and for the mailbox window.
const TextEditIniData* DocumentNameIniDataFor(std::uint32_t pdeType);
const TextEditFilterData* DocumentNameFilterDataFor(std::uint32_t pdeType, bool mailBox);

// The document-name lists' constraints and validate lists per window.
extern const CtrlConstrainInfo securedocumentNameListConstrainInfoPtr;
extern const CtrlConstrainInfo sampledocumentNameListConstrainInfoPtr;
extern const CtrlConstrainInfo delayeddocumentNameListConstrainInfoPtr;
extern const CtrlConstrainInfo mailboxdocumentNameListConstrainInfoPtr;
extern const CtrlIDList securedocumentNameListValidateArray;
extern const CtrlIDList sampledocumentNameListValidateArray;
extern const CtrlIDList delayeddocumentNameListValidateArray;
extern const CtrlIDList mailboxdocumentNameListValidateArray;

// The delayed-print clock: initial, default and a spare record, 00:00.
extern const LongDateRec delayprintClockIniData[3];
extern const CtrlAccessInfo delayprintAccessInfo;

}  // namespace jba
