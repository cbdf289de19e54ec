// The accounting panel's and windows' description tables.
#include "JBATables.h"

#include "Tickets/TicketKeys.h"

namespace jba {
namespace {

using pde::kValueTypeNumber;
using pde::kValueTypePassword;
using pde::kValueTypeString;
// Joins the ticket prefix literal with the stringised name by adjacent-literal concatenation:
// JBA_PREFERENCE(JBAUserIDTextEditReference) becomes the prefix followed by
// "JBAUserIDTextEditReference".
#define JBA_PREFERENCE(name) QRN_TICKET_PREFIX #name

// Characters U+0020 to U+00FE, for bytes and characters alike.
constexpr ::TextEditFilterData kLatinFilter = {{1, {{0x20, 0xFE}}}, {1, {{0x20, 0xFE}}}};
// The digits.
constexpr ::TextEditFilterData kDigitFilter = {{1, {{0x30, 0x39}}}, {1, {{0x30, 0x39}}}};

// ---- The panel -------------------------------------------------------------

constexpr const char* kMngTypeItems[] = {"Job Authentication Type User Mode",
                                         "Job Authentication Type Administration Mode", nullptr};
// Three items ended by nullptr; the three entries of kInfoUpdateTable correspond to them one to
// one.
constexpr const char* kInfoItems[] = {"User ID Fixed Text", "Billing ID Fixed Text", "Switch Enabled Text", nullptr};
// Nine items, matching the nine entries of the per-mode tables InfoSetDisables::kTable,
// kInputModeHide and kInputModeDisable.
constexpr const char* kInfoSetItems[] = {"Case_1", "Case_2", "Case_3", "Case_4", "Case_5",
                                         "Case_6", "Case_7", "Case_8", "Case_9", nullptr};

// Every info item updates the same single control, so the update table repeats one list three
// times.
constexpr const CtrlID* kUpdateInfoSet[] = {&jbaAcountMODESETTingPOPUPLISTID, nullptr};
constexpr CtrlIDList kInfoUpdateTable[] = {kUpdateInfoSet, kUpdateInfoSet, kUpdateInfoSet};

// Every editable control of the shared window.
using Admin = SettingsTags<kAdminWindowTagBase>;
// Nineteen controls of the shared window, nullptr-terminated, handed to the account-mode list as
// jbaMngTypeAdminCnstrnArray.
constexpr const CtrlID* kAdminEditable[] = {&Admin::kRestore,
                                            &Admin::kFixedRadio,
                                            &Admin::kSourceCaption,
                                            &Admin::kSourceList,
                                            &Admin::kUserIDCaption,
                                            &Admin::kUserID,
                                            &Admin::kLogin,
                                            &Admin::kUserPasswordCaption,
                                            &Admin::kUserPassword,
                                            &Admin::kStorageIDCaption,
                                            &Admin::kStorageID,
                                            &Admin::kStoragePasswordCaption,
                                            &Admin::kStoragePassword,
                                            &Admin::kInputRadio,
                                            &Admin::kAccountIDCaption,
                                            &Admin::kAccountID,
                                            &Admin::kLastInput,
                                            &Admin::kMaskUserID,
                                            &Admin::kMaskAccountID,
                                            nullptr};

// The disable lists of the info-set modes, for a settings window.
template <CtrlID B>
struct InfoSetDisables {
  using T = SettingsTags<B>;
  // Each list is nullptr-terminated and uses the tags of the window named by B, so the user's and
  // shared windows get separate copies.
  static constexpr const CtrlID* kAccount[] = {&T::kAccountID, &T::kAccountIDCaption, nullptr};
  // The user-side identifiers: the source list, its caption, the login, the user ID and the
  // password, together with their captions.
  static constexpr const CtrlID* kUser[] = {&T::kSourceCaption,
                                            &T::kUserIDCaption,
                                            &T::kUserPasswordCaption,
                                            &T::kSourceList,
                                            &T::kLogin,
                                            &T::kUserPassword,
                                            &T::kUserID,
                                            nullptr};
  // The union of kAccount and kUser, kept as a separate array because each table entry can point
  // to only one list.
  static constexpr const CtrlID* kAccountUser[] = {&T::kAccountID,
                                                   &T::kAccountIDCaption,
                                                   &T::kSourceCaption,
                                                   &T::kUserIDCaption,
                                                   &T::kUserPasswordCaption,
                                                   &T::kSourceList,
                                                   &T::kLogin,
                                                   &T::kUserPassword,
                                                   &T::kUserID,
                                                   nullptr};
  // The storage ID and storage password with their captions.
  static constexpr const CtrlID* kStorage[] = {&T::kStorageIDCaption, &T::kStoragePasswordCaption, &T::kStorageID,
                                               &T::kStoragePassword, nullptr};
  static constexpr const CtrlID* kAccountStorage[] = {&T::kAccountID,
                                                      &T::kAccountIDCaption,
                                                      &T::kStorageIDCaption,
                                                      &T::kStoragePasswordCaption,
                                                      &T::kStorageID,
                                                      &T::kStoragePassword,
                                                      nullptr};
  static constexpr const CtrlID* kUserStorage[] = {&T::kSourceCaption,
                                                   &T::kUserIDCaption,
                                                   &T::kUserPasswordCaption,
                                                   &T::kSourceList,
                                                   &T::kLogin,
                                                   &T::kUserPassword,
                                                   &T::kUserID,
                                                   &T::kStorageIDCaption,
                                                   &T::kStoragePasswordCaption,
                                                   &T::kStorageID,
                                                   &T::kStoragePassword,
                                                   nullptr};
  // The union of kAccount, kUser and kStorage: every identifier of the window.
  static constexpr const CtrlID* kAll[] = {&T::kAccountID,
                                           &T::kAccountIDCaption,
                                           &T::kSourceCaption,
                                           &T::kUserIDCaption,
                                           &T::kUserPasswordCaption,
                                           &T::kSourceList,
                                           &T::kLogin,
                                           &T::kUserPassword,
                                           &T::kUserID,
                                           &T::kStorageIDCaption,
                                           &T::kStoragePasswordCaption,
                                           &T::kStorageID,
                                           &T::kStoragePassword,
                                           nullptr};
  // One entry per info-set item. Entry 0 disables nothing, entry 2 disables the user-side fields,
  // and entry 8 repeats entry 3, disabling the account and user fields but leaving storage
  // enabled.
  static constexpr CtrlIDList kTable[kInfoSetModeCount] = {nullptr,         kAccount,     kUser, kAccountUser, kStorage,
                                                           kAccountStorage, kUserStorage, kAll,  kAccountUser};
};

// ---- The settings windows --------------------------------------------------

template <CtrlID B>
struct WindowConstraints {
  using T = SettingsTags<B>;
  // Fixed identification off (print-time entry chosen): every identifier
  // disabled; each change re-checks the other radio and the storage password.
  static constexpr const CtrlID* kIdentifiers[] = {&T::kSourceCaption,
                                                   &T::kSourceList,
                                                   &T::kUserIDCaption,
                                                   &T::kUserID,
                                                   &T::kUserPasswordCaption,
                                                   &T::kUserPassword,
                                                   &T::kAccountIDCaption,
                                                   &T::kAccountID,
                                                   &T::kStorageIDCaption,
                                                   &T::kStorageID,
                                                   &T::kStoragePasswordCaption,
                                                   &T::kStoragePassword,
                                                   nullptr};
  // Indexed by the radio's value: value 0 disables kIdentifiers, value 1 disables nothing.
  static constexpr CtrlIDList kFixedDisable[] = {kIdentifiers, nullptr};
  // A change of the fixed radio updates the input radio, and the input radio in turn updates the
  // fixed one, so the pair stays consistent.
  static constexpr const CtrlID* kUpdateInput[] = {&T::kInputRadio, nullptr};
  static constexpr CtrlIDList kFixedUpdate[] = {kUpdateInput};
  static constexpr const CtrlID* kSelfUpdate[] = {&T::kStoragePassword, nullptr};
  static constexpr CtrlIDList kFixedSelfUpdate[] = {kSelfUpdate};
  // Field order is disable, hide, update and self-update per value; this radio uses every slot
  // except hide.
  static constexpr CtrlConstrainInfo kFixedRadio = {kFixedDisable, {}, kFixedUpdate, kFixedSelfUpdate};

  // Print-time entry off: the check boxes for the input window disabled.
  static constexpr const CtrlID* kCheckBoxes[] = {&T::kLastInput, &T::kMaskUserID, &T::kMaskAccountID, nullptr};
  // Value 0 disables the three check boxes that only matter for the input window; value 1 leaves
  // them enabled.
  static constexpr CtrlIDList kInputDisable[] = {kCheckBoxes, nullptr};
  static constexpr const CtrlID* kUpdateFixed[] = {&T::kFixedRadio, nullptr};
  static constexpr CtrlIDList kInputUpdate[] = {kUpdateFixed};
  // No hide or self-update lists; the input radio only disables its check boxes and updates the
  // fixed radio.
  static constexpr CtrlConstrainInfo kInputRadio = {kInputDisable, {}, kInputUpdate, {}};
  // The four identifier text fields, placed in the window tables right after the input radio's
  // constraint record.
  static constexpr const CtrlID* kInputValidate[] = {&T::kUserID, &T::kUserPassword, &T::kAccountID, &T::kStorageID,
                                                     nullptr};

  // Login name chosen: the typed user ID hidden, the login name shown but
  // not editable; typed name chosen: the login name hidden.
  static constexpr const CtrlID* kLoginList[] = {&T::kLogin, nullptr};
  // Single-element lists, so the hide table below can name one field per source value.
  static constexpr const CtrlID* kUserIDList[] = {&T::kUserID, nullptr};
  static constexpr CtrlIDList kSourceDisable[] = {kLoginList, nullptr};
  // By source value: value 0 (the login name) hides the typed user ID, and value 1 (the typed
  // name) hides the login field.
  static constexpr CtrlIDList kSourceHide[] = {kUserIDList, kLoginList};
  // The login field is disabled only for value 0, where it stays visible but read-only.
  static constexpr CtrlConstrainInfo kSourceList = {kSourceDisable, kSourceHide, {}, {}};
  // The user password, placed in the window tables right after the source list's constraints.
  static constexpr const CtrlID* kSourceClear[] = {&T::kUserPassword, nullptr};
};

// The mask check boxes act on the input window's fields.
constexpr const CtrlID* kPlainUserFields[] = {&InputTags::kUserID, &InputTags::kStorageID, nullptr};
// The masked twins of the plain fields above; the user-ID mask also covers the storage ID.
constexpr const CtrlID* kMaskedUserFields[] = {&InputTags::kUserIDMasked, &InputTags::kStorageIDMasked, nullptr};
// By check box value: 0 hides the masked fields, leaving the plain ones visible, and 1 hides the
// plain ones.
constexpr CtrlIDList kMaskUserHide[] = {kMaskedUserFields, kPlainUserFields};
// The mask constraints only hide fields, and since they act on the input window both settings
// windows share them.
constexpr CtrlConstrainInfo kMaskUserCnstrn = {{}, kMaskUserHide, {}, {}};
constexpr const CtrlID* kPlainAccount[] = {&InputTags::kAccountID, nullptr};
constexpr const CtrlID* kMaskedAccount[] = {&InputTags::kAccountIDMasked, nullptr};
// Same scheme for the account ID: unchecked shows the plain field, checked shows the masked one.
constexpr CtrlIDList kMaskAccountHide[] = {kMaskedAccount, kPlainAccount};
constexpr CtrlConstrainInfo kMaskAccountCnstrn = {{}, kMaskAccountHide, {}, {}};

// Access records: number for the radios, lists and check boxes, text or
// password for the fields; preference names are the key names with
// "Reference" for "Ticket".
#define JBA_NUMBER(ticket, reference) \
  { kValueTypeNumber, kValueTypeNumber, ticket, JBA_PREFERENCE(reference) }
#define JBA_TEXT(ticket, reference) \
  { kValueTypeString, kValueTypeString, ticket, JBA_PREFERENCE(reference) }
#define JBA_PASSWORD(ticket, reference) \
  { kValueTypePassword, kValueTypePassword, ticket, JBA_PREFERENCE(reference) }

// clang-format off
constexpr CtrlAccessInfo kUserFixedRadio     = JBA_NUMBER(JBAUserSettingRadioBtnTicket, JBAUserSettingRadioBtnReference);
constexpr CtrlAccessInfo kUserInputRadio     = JBA_NUMBER(JBAUserInputRadioBtnTicket, JBAUserInputRadioBtnReference);
constexpr CtrlAccessInfo kUserSourceList     = JBA_NUMBER(JBAUserIDListCtrlTicket, JBAUserIDListCtrlReference);
constexpr CtrlAccessInfo kUserUserID         = JBA_TEXT(JBAUserIDTextEditTicket, JBAUserIDTextEditReference);
// The login record has a ticket key but no preference name.
constexpr CtrlAccessInfo kUserLogin          = {kValueTypeString, kValueTypeString, JBALoginTextEditTicket, nullptr};
constexpr CtrlAccessInfo kUserUserPassword   = JBA_PASSWORD(JBAUserPasswordTextEditTicket, JBAUserPasswordTextEditReference);
constexpr CtrlAccessInfo kUserStorageID      = JBA_TEXT(JBAStorageIDTextEditTicket, JBAStorageIDTextEditReference);
constexpr CtrlAccessInfo kUserStoragePassword = JBA_PASSWORD(JBAStoragePasswordTextEditTicket, JBAStoragePasswordTextEditReference);
constexpr CtrlAccessInfo kUserAccountID      = JBA_TEXT(JBAAccountIDTextEditTicket, JBAAccountIDTextEditReference);
constexpr CtrlAccessInfo kUserLastInput      = JBA_NUMBER(JBALastInfoCheckboxTicket, JBALastInfoCheckboxReference);
constexpr CtrlAccessInfo kUserMaskUserID     = JBA_NUMBER(JBAUserIDFormatCheckboxTicket, JBAUserIDFormatCheckboxReference);
constexpr CtrlAccessInfo kUserMaskAccountID  = JBA_NUMBER(JBAAccountIDFormatCheckboxTicket, JBAAccountIDFormatCheckboxReference);

// The shared window's records mirror the user's field by field, with the Admin key names.
constexpr CtrlAccessInfo kAdminFixedRadio    = JBA_NUMBER(JBAAdminUserSettingRadioBtnTicket, JBAAdminUserSettingRadioBtnReference);
constexpr CtrlAccessInfo kAdminInputRadio    = JBA_NUMBER(JBAAdminUserInputRadioBtnTicket, JBAAdminUserInputRadioBtnReference);
constexpr CtrlAccessInfo kAdminSourceList    = JBA_NUMBER(JBAAdminUserIDListCtrlTicket, JBAAdminUserIDListCtrlReference);
constexpr CtrlAccessInfo kAdminUserID        = JBA_TEXT(JBAAdminUserIDTextEditTicket, JBAAdminUserIDTextEditReference);
// As with the user's login, this record has no preference name.
constexpr CtrlAccessInfo kAdminLogin         = {kValueTypeString, kValueTypeString, JBAAdminLoginTextEditTicket, nullptr};
constexpr CtrlAccessInfo kAdminUserPassword  = JBA_PASSWORD(JBAAdminUserPasswordTextEditTicket, JBAAdminUserPasswordTextEditReference);
constexpr CtrlAccessInfo kAdminStorageID     = JBA_TEXT(JBAAdminStorageIDTextEditTicket, JBAAdminStorageIDTextEditReference);
constexpr CtrlAccessInfo kAdminStoragePassword = JBA_PASSWORD(JBAAdminStoragePasswordTextEditTicket, JBAAdminStoragePasswordTextEditReference);
constexpr CtrlAccessInfo kAdminAccountID     = JBA_TEXT(JBAAdminAccountIDTextEditTicket, JBAAdminAccountIDTextEditReference);
constexpr CtrlAccessInfo kAdminLastInput     = JBA_NUMBER(JBAAdminLastInfoCheckboxTicket, JBAAdminLastInfoCheckboxReference);
constexpr CtrlAccessInfo kAdminMaskUserID    = JBA_NUMBER(JBAAdminUserIDFormatCheckboxTicket, JBAAdminUserIDFormatCheckboxReference);
constexpr CtrlAccessInfo kAdminMaskAccountID = JBA_NUMBER(JBAAdminAccountIDFormatCheckboxTicket, JBAAdminAccountIDFormatCheckboxReference);
// clang-format on

// ---- The input window ------------------------------------------------------

using I = InputTags;
// The authentication fields, both plain and masked, hidden when the authentication radio has value
// 0.
constexpr const CtrlID* kAuthHide[] = {&I::kUserIDCaption, &I::kUserID,          &I::kUserPasswordCaption,
                                       &I::kUserPassword,  &I::kUserIDMasked,    &I::kAccountIDCaption,
                                       &I::kAccountID,     &I::kAccountIDMasked, nullptr};
// Value 0 hides kAuthHide; value 1 hides nothing.
constexpr CtrlIDList kAuthHideTable[] = {kAuthHide, nullptr};
constexpr const CtrlID* kUpdateStorage[] = {&I::kStorageRadio, nullptr};
// The two radios update each other: authentication updates storage (here) and storage updates
// authentication (kStorageUpdateTable).
constexpr CtrlIDList kAuthUpdateTable[] = {kUpdateStorage};
// The storage fields, both plain and masked, hidden by value 0 of the storage radio.
constexpr const CtrlID* kStorageHide[] = {&I::kStorageIDCaption,       &I::kStorageID,       &I::kStorageIDMasked,
                                          &I::kStoragePasswordCaption, &I::kStoragePassword, nullptr};
constexpr CtrlIDList kStorageHideTable[] = {kStorageHide, nullptr};
constexpr const CtrlID* kUpdateAuth[] = {&I::kAuthRadio, nullptr};
constexpr CtrlIDList kStorageUpdateTable[] = {kUpdateAuth};

// Per-mode hide lists of the input window: one hides the account ID, the next the user ID and
// password, both in plain and masked forms.
constexpr const CtrlID* kHideMode2[] = {&I::kAccountIDCaption, &I::kAccountID, &I::kAccountIDMasked, nullptr};
constexpr const CtrlID* kHideMode3[] = {&I::kUserIDCaption,       &I::kUserID,       &I::kUserIDMasked,
                                        &I::kUserPasswordCaption, &I::kUserPassword, nullptr};
// Hides only the two radios, so the fields shown are governed by the info-set mode alone.
constexpr const CtrlID* kHideRadios[] = {&I::kAuthRadio, &I::kStorageRadio, nullptr};
// The radios plus the account ID.
constexpr const CtrlID* kHideMode6[] = {&I::kAuthRadio, &I::kStorageRadio,    &I::kAccountIDCaption,
                                        &I::kAccountID, &I::kAccountIDMasked, nullptr};
// The radios plus the user ID and password.
constexpr const CtrlID* kHideMode7[] = {&I::kAuthRadio,           &I::kStorageRadio, &I::kUserIDCaption, &I::kUserID,
                                        &I::kUserPasswordCaption, &I::kUserPassword, &I::kUserIDMasked,  nullptr};
// Every radio and field of the input window.
constexpr const CtrlID* kHideMode8[] = {&I::kAccountIDCaption,
                                        &I::kAccountID,
                                        &I::kAccountIDMasked,
                                        &I::kAuthRadio,
                                        &I::kStorageRadio,
                                        &I::kUserIDCaption,
                                        &I::kUserID,
                                        &I::kUserPasswordCaption,
                                        &I::kUserPassword,
                                        &I::kUserIDMasked,
                                        &I::kStoragePasswordCaption,
                                        &I::kStorageIDCaption,
                                        &I::kStoragePassword,
                                        &I::kStorageID,
                                        &I::kStorageIDMasked,
                                        nullptr};
// Indexed by info-set item. Entries 0 and 3 hide nothing, entries 4 and 8 hide only the radios,
// and entry 7 hides everything.
constexpr CtrlIDList kInputModeHide[kInfoSetModeCount] = {nullptr,    kHideMode2, kHideMode3, nullptr,    kHideRadios,
                                                          kHideMode6, kHideMode7, kHideMode8, kHideRadios};
// Only entry 3 disables anything: it keeps the radios visible but unchangeable.
constexpr CtrlIDList kInputModeDisable[kInfoSetModeCount] = {nullptr, nullptr, nullptr, kHideRadios, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr};

// Fields named for the authentication radio: the storage ID, plain and masked.
constexpr const CtrlID* kAuthValidate[] = {&I::kStorageID, &I::kStorageIDMasked, nullptr};
// Fields named for the storage radio: the user and account identifiers, plus the user password.
constexpr const CtrlID* kStorageValidate[] = {&I::kUserID,    &I::kUserPassword,    &I::kUserIDMasked,
                                              &I::kAccountID, &I::kAccountIDMasked, nullptr};
// The eight fields handed to the input window as its default list; the storage password is
// included, the account and user captions are not.
constexpr const CtrlID* kInputDefaults[] = {&I::kUserID,          &I::kUserPassword,    &I::kStorageID,
                                            &I::kStoragePassword, &I::kStorageIDMasked, &I::kUserIDMasked,
                                            &I::kAccountID,       &I::kAccountIDMasked, nullptr};

}  // namespace

const ListCtrlIniData jbaMngTypeLboxIniData = {0, 2, -1, kMngTypeItems};
// The account-mode value is stored both as a number in the ticket and under its preference name.
const CtrlAccessInfo jbaMngTypeLboxAcssInfo = JBA_NUMBER(JBAManageTypeListTicketKey, JBAManageTypeListReference);
const CtrlConstrainInfo jbaMngTypeLboxCnstrnInfoPtr = {};
// The shared window's editable controls, defined above.
const CtrlIDList jbaMngTypeAdminCnstrnArray = kAdminEditable;
const ListCtrlIniData jbaMngSetInfoIDLboxIniData = {0, 3, -1, kInfoItems};
// The info list's value is stored as a number under its own fixed preference name.
const CtrlAccessInfo jbaInfoLboxAcssInfo = {kValueTypeNumber, kValueTypeNumber, JBAInfoListTicketKey,
                                            "com.kelvarion.XXX.printsettings.JBAInfoListReference"};
// Only the update slot is filled: each info value re-evaluates the info-set list.
const CtrlConstrainInfo jbaInfoSettingModeLboxCnstrnInfoPtr = {{}, {}, kInfoUpdateTable, {}};
const ListCtrlIniData jbaMngSetInfoModeIDLboxIniData = {0, 1, -1, kInfoSetItems};
// The info-set value goes to the ticket only; it has no preference name.
const CtrlAccessInfo jbaInfoSetLboxAcssInfo = {kValueTypeNumber, kValueTypeNumber, JBAInfoSetListTicketKey, nullptr};
// The two instantiations give the same layout with each window's own tags; the info-set list
// receives both tables.
const PerValueTable jbaInfoSettingLboxCnstrnArrayUser = InfoSetDisables<kUserWindowTagBase>::kTable;
const PerValueTable jbaInfoSettingLboxCnstrnArrayAdmin = InfoSetDisables<kAdminWindowTagBase>::kTable;

const pde::RadioButtonIniData jbaWndJobInfoRdioIniData = {0, 1, -1, "JBA Common User Info Type",
                                                          "Detailed User Settings"};
const pde::RadioButtonIniData jbaWndJobInputRdioIniData = {0, 0, -1, "JBA Job User Type", "Detailed User Settings"};
namespace {
constexpr const char* kSourceItems[] = {"JBA Login Name", "JBA Input Name", nullptr};
}
const ListCtrlIniData jbaWndUserIDLboxIniData = {0, 1, -1, kSourceItems};
const TextEditIniData jbaWndUserIDEtxtIniData = {"", "", 1, 32};
// Typed user IDs accept only characters U+0020 to U+00FE; anything else brings up the message
// named by the key.
const TextEditFilterData jbaWndUserIDEtxtFltrData = {kLatinFilter, "Warning32"};
const TextEditIniData jbaWndLoginEtxtIniData = {"", "", 1, 32};
const TextEditFilterData jbaWndLoginEtxtFltrData = {kLatinFilter, "Warning32"};
const TextEditIniData jbaWndUserIDPwEtxtIniData = {"", "", 4, 12};
// The password uses the same character range but has its own message key.
const TextEditFilterData jbaWndUserIDPwEtxtFltrData = {kLatinFilter, "Warning33"};
const TextEditIniData jbaWndStrgIDEtxtIniData = {"", "", 0, 24};
const TextEditFilterData jbaWndStrgIDEtxtFltrData = {kLatinFilter, "Warning38"};
const TextEditIniData jbaWndStrgIDPwEtxtIniData = {"", "", 0, 12};
// The storage password accepts digits only, unlike the other fields, which take the Latin range.
const TextEditFilterData jbaWndStrgIDPwEtxtFltrData = {kDigitFilter, "Message60"};
const TextEditIniData jbaWndAcntIDEtxtIniData = {"", "", 0, 32};
const TextEditFilterData jbaWndAcntIDEtxtFltrData = {kLatinFilter, "Warning34"};
const pde::CheckBoxIniData jbaWndLastInputCboxIniData = {0, 1, -1, "JBA Last Info Setting"};
const pde::CheckBoxIniData jbaWndUserFrmtCboxIniData = {0, 1, -1, "JBA User ID Format"};
const pde::CheckBoxIniData jbaWndAcntFrmtCboxIniData = {0, 1, -1, "JBA Account ID Format"};

// Gathers every access record and constraint of the user's window; kAdminWindowTables has the same
// order with the shared window's records.
const SettingsWindowTables kUserWindowTables = {
    kUserWindowTagBase,
    &kUserFixedRadio,
    &kUserInputRadio,
    &kUserSourceList,
    &kUserUserID,
    &kUserLogin,
    &kUserUserPassword,
    &kUserStorageID,
    &kUserStoragePassword,
    &kUserAccountID,
    &kUserLastInput,
    &kUserMaskUserID,
    &kUserMaskAccountID,
    &WindowConstraints<kUserWindowTagBase>::kFixedRadio,
    &WindowConstraints<kUserWindowTagBase>::kInputRadio,
    WindowConstraints<kUserWindowTagBase>::kInputValidate,
    &WindowConstraints<kUserWindowTagBase>::kSourceList,
    WindowConstraints<kUserWindowTagBase>::kUserIDList,
    WindowConstraints<kUserWindowTagBase>::kSourceClear,
    &kMaskUserCnstrn,
    &kMaskAccountCnstrn,
};

// Uses the shared window's tag base, so its constraint tables point at that window's controls
// rather than the user's.
const SettingsWindowTables kAdminWindowTables = {
    kAdminWindowTagBase,
    &kAdminFixedRadio,
    &kAdminInputRadio,
    &kAdminSourceList,
    &kAdminUserID,
    &kAdminLogin,
    &kAdminUserPassword,
    &kAdminStorageID,
    &kAdminStoragePassword,
    &kAdminAccountID,
    &kAdminLastInput,
    &kAdminMaskUserID,
    &kAdminMaskAccountID,
    &WindowConstraints<kAdminWindowTagBase>::kFixedRadio,
    &WindowConstraints<kAdminWindowTagBase>::kInputRadio,
    WindowConstraints<kAdminWindowTagBase>::kInputValidate,
    &WindowConstraints<kAdminWindowTagBase>::kSourceList,
    WindowConstraints<kAdminWindowTagBase>::kUserIDList,
    WindowConstraints<kAdminWindowTagBase>::kSourceClear,
    &kMaskUserCnstrn,
    &kMaskAccountCnstrn,
};

const pde::RadioButtonIniData jbaInputWndAuthRdioIniData = {0, 1, -1, "JBA Auth Radio", "JBA Auth Radio"};
const pde::RadioButtonIniData jbaInputWndStrgRdioIniData = {0, 0, -1, "JBA Strg Radio", "JBA Strg Radio"};
const TextEditFilterData jbaInputWndUserID2EtxtFltrData = {kLatinFilter, "Warning32"};
const TextEditFilterData jbaInputWndAcntID2EtxtFltrData = {kLatinFilter, "Warning34"};
const TextEditIniData jbaInputWndStrgIDEtxtIniData = {"", "", 1, 24};
// The input window's storage ID has its own message key, distinct from the settings window's
// storage field.
const TextEditFilterData jbaInputWndStrgIDEtxtFltrData = {kLatinFilter, "Warning38A"};
// The input window's records are stored both in the ticket and under their preference names, like
// the settings windows'.
const CtrlAccessInfo jbaInputWndAuthRdioAcssInfo =
    JBA_NUMBER(JBAInputAuthRadioBtnTicketKey, JBAInputAuthRadioBtnReference);
const CtrlAccessInfo jbaInputWndStrgRdioAcssInfo =
    JBA_NUMBER(JBAInputStrgRadioBtnTicketKey, JBAInputStrgRadioBtnReference);
const CtrlAccessInfo jbaInputWndUserIDAcssInfo =
    JBA_TEXT(JBAInputUserIDTextEditTicket, JBAInputUserIDTextEditReference);
// The masked user ID writes to the same ticket and preference names as the plain one, but as a
// password-type value.
const CtrlAccessInfo jbaInputWndUserID2AcssInfo =
    JBA_PASSWORD(JBAInputUserIDTextEditTicket, JBAInputUserIDTextEditReference);
const CtrlAccessInfo jbaInputWndUserIDPwAcssInfo =
    JBA_PASSWORD(JBAInputUserPasswordTextEditTicket, JBAInputUserPasswordTextEditReference);
const CtrlAccessInfo jbaInputWndAcntIDAcssInfo =
    JBA_TEXT(JBAInputAccountIDTextEditTicket, JBAInputAccountIDTextEditReference);
// The masked account ID likewise shares its key with the plain account ID.
const CtrlAccessInfo jbaInputWndAcntID2AcssInfo =
    JBA_PASSWORD(JBAInputAccountIDTextEditTicket, JBAInputAccountIDTextEditReference);
const CtrlAccessInfo jbaInputWndStrgIDAcssInfo =
    JBA_TEXT(JBAInputStorageIDTextEditTicket, JBAInputStorageIDTextEditReference);
// The masked storage ID shares its key with the plain storage ID.
const CtrlAccessInfo jbaInputWndStrgID2AcssInfo =
    JBA_PASSWORD(JBAInputStorageIDTextEditTicket, JBAInputStorageIDTextEditReference);
const CtrlAccessInfo jbaInputWndStrgIDPwAcssInfo =
    JBA_PASSWORD(JBAInputStoragePasswordTextEditTicket, JBAInputStoragePasswordTextEditReference);
// Hides the authentication fields and updates the storage radio, with no disable or self-update
// slots.
const CtrlConstrainInfo jbaInputWndAuthRdioCnstrnInfoPtr = {{}, kAuthHideTable, kAuthUpdateTable, {}};
// The mirror of the record above: hides the storage fields and updates the authentication radio.
const CtrlConstrainInfo jbaInputWndStrgRdioCnstrnInfoPtr = {{}, kStorageHideTable, kStorageUpdateTable, {}};
const CtrlIDList jbaAuthRdioValidateArray = kAuthValidate;
const CtrlIDList jbaStrgRdioValidateArray = kStorageValidate;
// The info-set list's effect on the input window: per mode, entry 3 disables the radios, while the
// other entries hide fields as listed in kInputModeHide.
const CtrlConstrainInfo jbaInfoSettingLboxInputWndCnstrnInfoPtr = {kInputModeDisable, kInputModeHide, {}, {}};
// The input window's default list, passed in CreatePanel when the window is built.
const CtrlIDList jbaInputWndDafaultArray = kInputDefaults;

}  // namespace jba
