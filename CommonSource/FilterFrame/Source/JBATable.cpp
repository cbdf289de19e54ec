// The accounting rows of the job header: the format and reader tables of
// the administrator and user modes.
#include "JBATable.h"

#include <iterator>

#include "JobContext.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"

namespace {

// The accounting settings in the shared job context. The rows below point into them and are
// evaluated when the header is written.
constexpr JBAOption& J = jobContext.qpjlOptionJBA;

// Row templates by form. V: a value, E: an empty value, X: a fixed value;
// then the line end.
#define JOBATTR_V_CRLF(name) "@PJL SET JOBATTR=%c@" name "=%s%c%c%c"
// E rows take four %c values (quote, quote, CR, LF), which is cmdParaQuotesCRLF. V_CRLF rows take
// five (quote, text, quote, CR, LF), the order QUOTED_VALUE_CRLF builds.
#define JOBATTR_E_CRLF(name) "@PJL SET JOBATTR=%c@" name "=%c%c%c"
// Takes four values (quote, text, quote, LF), matching QUOTED_VALUE_LF.
#define JOBATTR_V_LF(name) "@PJL SET JOBATTR=%c@" name "=%s%c%c"
// The LF form holds its line end as a literal, so it takes only the two quotes (cmdParaQuotes).
// The CRLF form takes quote, quote, CR and LF (cmdParaQuotesCRLF).
constexpr char kUnknownOwnerLF[] = "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c\n";
constexpr char kUnknownOwnerCRLF[] = "@PJL SET JOBATTR=%c@JOAU=UnknownUser%c%c%c";
// Two %c values, both quotes, giving an empty JOEP value with a literal LF.
constexpr char kEmptyOwnerPasswordLF[] = "@PJL SET JOBATTR=%c@JOEP=%c\n";

// The value lists of fixed and empty rows, whose templates hold no %s.
constexpr const void* cmdParaQuotesCRLF[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF};
constexpr const void* cmdParaQuotes[] = {&CTRLSym_DOUBLE, &CTRLSym_DOUBLE};

// Each list points at a field of the job context. An empty field makes the %s expand to nothing
// and the whole row is dropped, so every value row needs an IsSet condition; the matching
// empty-value or UnknownUser row covers the empty case.
QUOTED_VALUE_LF(cmdParaHostName, J.HostName);
QUOTED_VALUE_LF(cmdParaLoginUserName, jobContext.StdUserName);
QUOTED_VALUE_LF(cmdParaIPAddress, J.IPAddress);
QUOTED_VALUE_LF(cmdParaOwnIPAddress, jobContext.IPAddressStr);
QUOTED_VALUE_LF(cmdParaNUpInfo, jobContext.StdNUpInfo);
// The same user name as cmdParaLoginUserName, but ended with CR and LF for the owner rows.
QUOTED_VALUE_CRLF(cmdParaJobOwner, jobContext.StdUserName);
QUOTED_VALUE_CRLF(cmdParaDocumentName, jobContext.StdDocumentName);
QUOTED_VALUE_CRLF(cmdParaUserID, J.UserID);
QUOTED_VALUE_CRLF(cmdParaUserPassword, J.UserPassword);
QUOTED_VALUE_CRLF(cmdParaAccountID, J.AccountID);
QUOTED_VALUE_CRLF(cmdParaStorageID, J.StorageID);
QUOTED_VALUE_CRLF(cmdParaStoragePassword, J.StoragePassword);
QUOTED_VALUE_CRLF(cmdParaAdminUserID, J.AdminUserID);
QUOTED_VALUE_CRLF(cmdParaAdminUserPassword, J.AdminUserPassword);
QUOTED_VALUE_CRLF(cmdParaAdminAccountID, J.AdminAccountID);
QUOTED_VALUE_CRLF(cmdParaAdminStorageID, J.AdminStorageID);
QUOTED_VALUE_CRLF(cmdParaAdminStoragePassword, J.AdminStoragePassword);
QUOTED_VALUE_CRLF(cmdParaInputUserID, J.InputUserID);
QUOTED_VALUE_CRLF(cmdParaInputUserPassword, J.InputUserPassword);
QUOTED_VALUE_CRLF(cmdParaInputAccountID, J.InputAccountID);
QUOTED_VALUE_CRLF(cmdParaInputStorageID, J.InputStorageID);
QUOTED_VALUE_CRLF(cmdParaInputStoragePassword, J.InputStoragePassword);

// The settings one accounting mode reads: the user's own or the shared
// administrator ones, each value with the parameter list that writes it.
// Both modes share the input window's values.
struct AccountSide {
  // The value J.ManageType must equal for this side's rows to apply.
  const int32_t* mode;
  // The radio that selects settings fixed in the options, the list choosing between the login name
  // and an entered name, and the radio that selects prompting at print time.
  const int32_t* settingRadio;
  const int32_t* idList;
  const int32_t* inputRadio;
  // The side's text fields, tested by IsSet and IsEmpty in the conditions.
  const char* uid;
  const char* upw;
  const char* acc;
  const char* sid;
  const char* spw;
  // The parameter lists that write the text fields above, one row each.
  SymParaTable uidRow, upwRow, accRow, sidRow, spwRow;
};

// The two sides field by field, three fields a row.
// clang-format off
constexpr AccountSide kUserSide = {
    &JBAModeListUser,         &J.UserSettingRadio,     &J.UserIDList,
    &J.UserInputRadio,        J.UserID,                J.UserPassword,
    J.AccountID,              J.StorageID,             J.StoragePassword,
    Params(cmdParaUserID),    Params(cmdParaUserPassword), Params(cmdParaAccountID),
    Params(cmdParaStorageID), Params(cmdParaStoragePassword)};
// Aggregate initialisation: the values must follow the field order of AccountSide, or a text would
// be tested under one name and written under another.
constexpr AccountSide kAdminSide = {
    &JBAModeListAdmin,             &J.AdminUserSettingRadio,         &J.AdminUserIDList,
    &J.AdminUserInputRadio,        J.AdminUserID,                    J.AdminUserPassword,
    J.AdminAccountID,              J.AdminStorageID,                 J.AdminStoragePassword,
    Params(cmdParaAdminUserID),    Params(cmdParaAdminUserPassword), Params(cmdParaAdminAccountID),
    Params(cmdParaAdminStorageID), Params(cmdParaAdminStoragePassword)};
// clang-format on

// The login-name rows of one mode.
template <const AccountSide& side>
struct LoginNameRows {
  // Static copies of the side's text pointers, so the static condition arrays below can use them
  // in constant initialisers.
  static constexpr const char* uid = side.uid;
  static constexpr const char* upw = side.upw;
  static constexpr const char* acc = side.acc;
  static constexpr const char* sid = side.sid;
  static constexpr const char* spw = side.spw;

  // Every condition array starts with this item, so the rows of the side whose mode J.ManageType
  // does not hold fail at once.
  static constexpr ComparationItem Mode() { return Equal(&J.ManageType, side.mode); }
  static constexpr ComparationItem Selected() { return Equal(side.settingRadio, &OptionRadioSelected); }
  static constexpr ComparationItem LoginName() { return Equal(side.idList, &OptionComInUserTypeUseLogin); }
  static constexpr ComparationItem EnteredName() { return Equal(side.idList, &OptionComInUserTypeEnterName); }
  static constexpr ComparationItem UserSet() { return IsSet(jobContext.StdUserName); }
  // True when InfoList holds anything but the not-exist value.
  static constexpr ComparationItem SomethingFixed() { return NotEqual(&J.InfoList, &JBAInfoListNotExist); }
  static constexpr ComparationItem Case8() { return Equal(&J.InfoSetList, &Case_8); }
  static constexpr ComparationItem NotCase8() { return NotEqual(&J.InfoSetList, &Case_8); }

  // The owner line from the user name, only when InfoList holds the not-exist value and the user
  // name is set.
  static constexpr ComparationItem cUseLoginName[] = {Mode(), Selected(), LoginName(), UserSet(),
                                                      Equal(&J.InfoList, &JBAInfoListNotExist)};
  // Under billing select, unlike rows 2 and 3, no user name is needed: this row writes
  // UnknownUser.
  static constexpr ComparationItem cUseLoginName1[] = {
      Mode(), Selected(), LoginName(), SomethingFixed(), Equal(&J.InfoList, &JBAInfoListBillingSelect), NotCase8()};
  // Under user-account or all select, the owner line is written only with a user name set; with
  // none, neither row 2 nor row 3 writes anything.
  static constexpr ComparationItem cUseLoginName2[] = {
      Mode(),    Selected(), LoginName(), UserSet(), SomethingFixed(), Equal(&J.InfoList, &JBAInfoListUserAccntSelect),
      NotCase8()};
  static constexpr ComparationItem cUseLoginName3[] = {
      Mode(),    Selected(), LoginName(), UserSet(), SomethingFixed(), Equal(&J.InfoList, &JBAInfoListAllSelect),
      NotCase8()};
  // Under Case_8, UnknownUser is written whatever the user name and InfoList choice, as long as
  // InfoList is not the not-exist value.
  static constexpr ComparationItem cUseLoginName4[] = {Mode(), Selected(), LoginName(), SomethingFixed(), Case8()};
  static constexpr ComparationItem cUseEnterName[] = {Mode(), Selected(), EnteredName(), IsSet(uid)};
  // Each password pair differs only in its last item, IsSet or IsEmpty. When the other items hold,
  // exactly one of the two rows is written: the JOEP value or an empty JOEP.
  static constexpr ComparationItem cEnterPassword1[] = {Mode(), Selected(), LoginName(), UserSet(), IsSet(upw)};
  static constexpr ComparationItem cEnterPassword1NULL[] = {Mode(), Selected(), LoginName(), UserSet(), IsEmpty(upw)};
  // With an entered name, the password rows also need the entered ID to be set.
  static constexpr ComparationItem cEnterPassword2[] = {Mode(), Selected(), EnteredName(), IsSet(uid), IsSet(upw)};
  static constexpr ComparationItem cEnterPassword2NULL[] = {Mode(), Selected(), EnteredName(), IsSet(uid),
                                                            IsEmpty(upw)};
  // The account, storage ID and document name rows need only the mode and the selected radio, not
  // the login or entered-name choice.
  static constexpr ComparationItem cAccount[] = {Mode(), Selected(), IsSet(acc)};
  static constexpr ComparationItem cAccountNULL[] = {Mode(), Selected(), IsEmpty(acc)};
  static constexpr ComparationItem cAccumulationID[] = {Mode(), Selected(), IsSet(sid)};
  // The document name row does not depend on the storage ID, so ACNA can be written without ACID.
  static constexpr ComparationItem cAccumulationDocumentName[] = {Mode(), Selected(),
                                                                  IsSet(jobContext.StdDocumentName)};
  // The storage password is written, empty or not, only when a storage ID is set.
  static constexpr ComparationItem cAccumulationPassword[] = {Mode(), Selected(), IsSet(sid), IsSet(spw)};
  static constexpr ComparationItem cAccumulationPasswordNULL[] = {Mode(), Selected(), IsSet(sid), IsEmpty(spw)};

  // Takes the owner from jobContext.StdUserName, not from the side's ID field.
  static constexpr CmdFmtRow ComInTypeUseLoginName = {JOBATTR_V_CRLF("JOAU"), Params(cmdParaJobOwner),
                                                      When(cUseLoginName)};
  // Writes the fixed UnknownUser owner, ended with LF alone, unlike the CRLF rows around it.
  static constexpr CmdFmtRow ComInTypeUseLoginName1 = {kUnknownOwnerLF, Params(cmdParaQuotes), When(cUseLoginName1)};
  static constexpr CmdFmtRow ComInTypeUseLoginName2 = {JOBATTR_V_CRLF("JOAU"), Params(cmdParaJobOwner),
                                                       When(cUseLoginName2)};
  static constexpr CmdFmtRow ComInTypeUseLoginName3 = {JOBATTR_V_CRLF("JOAU"), Params(cmdParaJobOwner),
                                                       When(cUseLoginName3)};
  static constexpr CmdFmtRow ComInTypeUseLoginName4 = {kUnknownOwnerLF, Params(cmdParaQuotes), When(cUseLoginName4)};
  // Takes the owner from the side's entered ID through the side's own parameter list.
  static constexpr CmdFmtRow ComInTypeUseEnterName = {JOBATTR_V_CRLF("JOAU"), side.uidRow, When(cUseEnterName)};
  static constexpr CmdFmtRow ComInUserEnterPassword1 = {JOBATTR_V_CRLF("JOEP"), side.upwRow, When(cEnterPassword1)};
  // Writes JOEP with an empty value, since an empty %s would drop the row.
  static constexpr CmdFmtRow ComInUserEnterPassword1NULL = {JOBATTR_E_CRLF("JOEP"), Params(cmdParaQuotesCRLF),
                                                            When(cEnterPassword1NULL)};
  static constexpr CmdFmtRow ComInUserEnterPassword2 = {JOBATTR_V_CRLF("JOEP"), side.upwRow, When(cEnterPassword2)};
  static constexpr CmdFmtRow ComInUserEnterPassword2NULL = {JOBATTR_E_CRLF("JOEP"), Params(cmdParaQuotesCRLF),
                                                            When(cEnterPassword2NULL)};
  static constexpr CmdFmtRow ComInAccount = {JOBATTR_V_CRLF("DAID"), side.accRow, When(cAccount)};
  static constexpr CmdFmtRow ComInAccountNULL = {JOBATTR_E_CRLF("DAID"), Params(cmdParaQuotesCRLF), When(cAccountNULL)};
  static constexpr CmdFmtRow ComInAccumulationID = {JOBATTR_V_CRLF("ACID"), side.sidRow, When(cAccumulationID)};
  static constexpr CmdFmtRow ComInAccumulationDocumentName = {JOBATTR_V_CRLF("ACNA"), Params(cmdParaDocumentName),
                                                              When(cAccumulationDocumentName)};
  static constexpr CmdFmtRow ComInAccumulationPassword = {JOBATTR_V_CRLF("ACEP"), side.spwRow,
                                                          When(cAccumulationPassword)};
  static constexpr CmdFmtRow ComInAccumulationPasswordNULL = {JOBATTR_E_CRLF("ACEP"), Params(cmdParaQuotesCRLF),
                                                              When(cAccumulationPasswordNULL)};
};

// The prompt-at-print rows of one mode, with the input window's values.
template <const AccountSide& side>
struct PromptRows {
  static constexpr ComparationItem Mode() { return Equal(&J.ManageType, side.mode); }
  static constexpr ComparationItem Prompt() { return Equal(side.inputRadio, &OptionUserInputTypeSelected); }
  static constexpr ComparationItem Auth() { return Equal(&J.InputAuthRadio, &OptionRadioSelected); }
  static constexpr ComparationItem Strg() { return Equal(&J.InputStrgRadio, &OptionRadioSelected); }
  static constexpr ComparationItem Case8() { return Equal(&J.InfoSetList, &Case_8); }
  static constexpr ComparationItem NotCase8() { return NotEqual(&J.InfoSetList, &Case_8); }

  // With Mode, Prompt and Auth holding, exactly one of these three owner rows is written: the
  // entered ID when it is set and not Case_8, UnknownUser under Case_8, and UnknownUser when the
  // ID is empty and not Case_8.
  static constexpr ComparationItem cUseEnterName[] = {Mode(), Prompt(), Auth(), IsSet(J.InputUserID), NotCase8()};
  static constexpr ComparationItem cUseEnterName1[] = {Mode(), Prompt(), Auth(), Case8()};
  static constexpr ComparationItem cUseEnterName2[] = {Mode(), Prompt(), Auth(), IsEmpty(J.InputUserID), NotCase8()};
  // Likewise exactly one JOEP row when Mode, Prompt and Auth hold. The value is written only with
  // both ID and password set outside Case_8; Case_8, an empty password or an empty ID give an
  // empty JOEP.
  static constexpr ComparationItem cEnterPassword[] = {
      Mode(), Prompt(), Auth(), IsSet(J.InputUserID), IsSet(J.InputUserPassword), NotCase8()};
  static constexpr ComparationItem cEnterPassword1[] = {Mode(), Prompt(), Auth(), Case8()};
  static constexpr ComparationItem cEnterPasswordNULL[] = {
      Mode(), Prompt(), Auth(), IsEmpty(J.InputUserPassword), IsSet(J.InputUserID), NotCase8()};
  static constexpr ComparationItem cEnterPassword1NULL[] = {Mode(), Prompt(), Auth(), IsEmpty(J.InputUserID),
                                                            NotCase8()};
  // With Auth, an account set outside Case_8 writes its value, while Case_8 or an empty account
  // writes an empty DAID.
  static constexpr ComparationItem cAccount[] = {Mode(), Prompt(), Auth(), IsSet(J.InputAccountID), NotCase8()};
  static constexpr ComparationItem cAccount1[] = {Mode(), Prompt(), Auth(), IsSet(J.InputAccountID), Case8()};
  static constexpr ComparationItem cAccountNULL[] = {Mode(), Prompt(), Auth(), IsEmpty(J.InputAccountID)};
  // Tests the storage radio instead of Auth, so when both radios are selected it is written
  // besides one of the three rows above, giving two DAID lines.
  static constexpr ComparationItem cAccountNULL3[] = {Mode(), Prompt(), Strg(),
                                                      NotEqual(&J.InfoList, &JBAInfoListNotExist)};
  // Storage rows need the storage radio. As on the fixed-settings side, the password rows also
  // need a storage ID set.
  static constexpr ComparationItem cAccumulationID[] = {Mode(), Prompt(), Strg(), IsSet(J.InputStorageID)};
  // The document name row needs only the mode and the prompt radio, neither Auth nor Strg.
  static constexpr ComparationItem cAccumulationDocumentName[] = {Mode(), Prompt(), IsSet(jobContext.StdDocumentName)};
  // With the storage radio selected, an UnknownUser owner and an empty owner password are written
  // whatever was entered.
  static constexpr ComparationItem cStorageOnly[] = {Mode(), Prompt(), Strg()};
  static constexpr ComparationItem cAccumulationPassword[] = {Mode(), Prompt(), Strg(), IsSet(J.InputStorageID),
                                                              IsSet(J.InputStoragePassword)};
  static constexpr ComparationItem cAccumulationPasswordNULL[] = {Mode(), Prompt(), Strg(), IsSet(J.InputStorageID),
                                                                  IsEmpty(J.InputStoragePassword)};

  // The tables below take these rows by index. A row added here must also be listed in both
  // tables, or it is never written.
  static constexpr CmdFmtRow rows[17] = {
      // prtfmtStrJobInUseEnterName
      {JOBATTR_V_CRLF("JOAU"), Params(cmdParaInputUserID), When(cUseEnterName)},
      // prtfmtStrJobInUseEnterName1
      {kUnknownOwnerCRLF, Params(cmdParaQuotesCRLF), When(cUseEnterName1)},
      // prtfmtStrJobInUseEnterName2
      {kUnknownOwnerCRLF, Params(cmdParaQuotesCRLF), When(cUseEnterName2)},
      // prtfmtStrJobInUserEnterPassword
      {JOBATTR_V_CRLF("JOEP"), Params(cmdParaInputUserPassword), When(cEnterPassword)},
      // prtfmtStrJobInUserEnterPassword1
      {JOBATTR_E_CRLF("JOEP"), Params(cmdParaQuotesCRLF), When(cEnterPassword1)},
      // prtfmtStrJobInUserEnterPasswordNULL
      {JOBATTR_E_CRLF("JOEP"), Params(cmdParaQuotesCRLF), When(cEnterPasswordNULL)},
      // prtfmtStrJobInUserEnterPassword1NULL
      {JOBATTR_E_CRLF("JOEP"), Params(cmdParaQuotesCRLF), When(cEnterPassword1NULL)},
      // prtfmtStrJobInAccount
      {JOBATTR_V_CRLF("DAID"), Params(cmdParaInputAccountID), When(cAccount)},
      // prtfmtStrJobInAccount1
      {JOBATTR_E_CRLF("DAID"), Params(cmdParaQuotesCRLF), When(cAccount1)},
      // prtfmtStrJobInAccountNULL
      {JOBATTR_E_CRLF("DAID"), Params(cmdParaQuotesCRLF), When(cAccountNULL)},
      // prtfmtStrJobInAccountNULL3
      {JOBATTR_E_CRLF("DAID"), Params(cmdParaQuotesCRLF), When(cAccountNULL3)},
      // prtfmtStrJobInAccumulationID
      {JOBATTR_V_CRLF("ACID"), Params(cmdParaInputStorageID), When(cAccumulationID)},
      // prtfmtStrJobInAccumulationDocumentName
      {JOBATTR_V_CRLF("ACNA"), Params(cmdParaDocumentName), When(cAccumulationDocumentName)},
      // prtfmtStrJobInUserNameAccumulation
      {kUnknownOwnerLF, Params(cmdParaQuotes), When(cStorageOnly)},
      // prtfmtStrJobInUserPasswordAccumulation
      {kEmptyOwnerPasswordLF, Params(cmdParaQuotes), When(cStorageOnly)},
      // prtfmtStrJobInAccumulationPassword
      {JOBATTR_V_CRLF("ACEP"), Params(cmdParaInputStoragePassword), When(cAccumulationPassword)},
      // prtfmtStrJobInAccumulationPasswordNULL
      {JOBATTR_E_CRLF("ACEP"), Params(cmdParaQuotesCRLF), When(cAccumulationPasswordNULL)},
  };
};

using UserLogin = LoginNameRows<kUserSide>;
using AdminLogin = LoginNameRows<kAdminSide>;

// Exactly one CNAM row: the options' host name when set, otherwise UnknownHost.
constexpr ComparationItem comparationItemHoseName[] = {IsSet(J.HostName)};
constexpr ComparationItem comparationItemHostNameAccumulation[] = {IsEmpty(J.HostName)};
// Exactly one LUNA row: the job's user name when set, otherwise UnknownUser.
constexpr ComparationItem comparationItemJBALoginUserName[] = {IsSet(jobContext.StdUserName)};
constexpr ComparationItem comparationItemJBALoginUserNameAccumulation[] = {IsEmpty(jobContext.StdUserName)};
constexpr ComparationItem comparationItemJBAIPAddress[] = {IsSet(J.IPAddress)};
// The options' address wins. Otherwise the client's own address, which FilterMain fills only when
// the options carry none, is used; when both are empty no HOAD row is written.
constexpr ComparationItem comparationItemJBAIPAddressIsNull[] = {IsEmpty(J.IPAddress), IsSet(jobContext.IPAddressStr)};
// Whenever the options carry no user ID at all, the job owner is the login name.
constexpr ComparationItem comparationItemComInTypeUseLoginName5[] = {Equal(&J.UserIDNotExist, &JBAUserNameNotExist)};

}  // namespace

// The administrator-mode rows: login rows, then prompt rows. Each row needs J.ManageType to equal
// JBAModeListAdmin.
const CmdFmtRow JBAFmtTableAdmin[] = {
    AdminLogin::ComInTypeUseLoginName,
    AdminLogin::ComInTypeUseLoginName1,
    AdminLogin::ComInTypeUseLoginName2,
    AdminLogin::ComInTypeUseLoginName3,
    AdminLogin::ComInTypeUseLoginName4,
    AdminLogin::ComInTypeUseEnterName,
    AdminLogin::ComInUserEnterPassword1,
    AdminLogin::ComInUserEnterPassword1NULL,
    AdminLogin::ComInUserEnterPassword2,
    AdminLogin::ComInUserEnterPassword2NULL,
    AdminLogin::ComInAccount,
    AdminLogin::ComInAccountNULL,
    AdminLogin::ComInAccumulationID,
    AdminLogin::ComInAccumulationDocumentName,
    AdminLogin::ComInAccumulationPassword,
    AdminLogin::ComInAccumulationPasswordNULL,
    PromptRows<kAdminSide>::rows[0],
    PromptRows<kAdminSide>::rows[1],
    PromptRows<kAdminSide>::rows[2],
    PromptRows<kAdminSide>::rows[3],
    PromptRows<kAdminSide>::rows[4],
    PromptRows<kAdminSide>::rows[5],
    PromptRows<kAdminSide>::rows[6],
    PromptRows<kAdminSide>::rows[7],
    PromptRows<kAdminSide>::rows[8],
    PromptRows<kAdminSide>::rows[9],
    PromptRows<kAdminSide>::rows[10],
    PromptRows<kAdminSide>::rows[11],
    PromptRows<kAdminSide>::rows[12],
    PromptRows<kAdminSide>::rows[13],
    PromptRows<kAdminSide>::rows[14],
    PromptRows<kAdminSide>::rows[15],
    PromptRows<kAdminSide>::rows[16],
};

// Client rows come first, then the user-mode rows. The NLPP row is marked Always but still writes
// nothing when StdNUpInfo is empty, because an empty %s drops the row.
const CmdFmtRow JBAFmtTableCommon[] = {
    // prtfmtStrHoseName
    {JOBATTR_V_LF("CNAM"), Params(cmdParaHostName), When(comparationItemHoseName)},
    // prtfmtStrHostNameAccumulation
    {"@PJL SET JOBATTR=%c@CNAM=UnknownHost%c\n", Params(cmdParaQuotes), When(comparationItemHostNameAccumulation)},
    // prtfmtStrJBALoginUserName
    {JOBATTR_V_LF("LUNA"), Params(cmdParaLoginUserName), When(comparationItemJBALoginUserName)},
    // prtfmtStrJBALoginUserNameAccumulation
    {"@PJL SET JOBATTR=%c@LUNA=UnknownUser%c\n", Params(cmdParaQuotes),
     When(comparationItemJBALoginUserNameAccumulation)},
    // prtfmtStrJBAIPAddress
    {JOBATTR_V_LF("HOAD"), Params(cmdParaIPAddress), When(comparationItemJBAIPAddress)},
    // prtfmtStrJBAIPAddressIsNull
    {JOBATTR_V_LF("HOAD"), Params(cmdParaOwnIPAddress), When(comparationItemJBAIPAddressIsNull)},
    // prtfmtStrNUpInfo
    {JOBATTR_V_LF("NLPP"), Params(cmdParaNUpInfo), Always},
    UserLogin::ComInTypeUseLoginName,
    UserLogin::ComInTypeUseLoginName1,
    UserLogin::ComInTypeUseLoginName2,
    UserLogin::ComInTypeUseLoginName3,
    UserLogin::ComInTypeUseLoginName4,
    // prtfmtStrComInTypeUseLoginName5
    {JOBATTR_V_CRLF("JOAU"), Params(cmdParaJobOwner), When(comparationItemComInTypeUseLoginName5)},
    UserLogin::ComInTypeUseEnterName,
    UserLogin::ComInUserEnterPassword1,
    UserLogin::ComInUserEnterPassword1NULL,
    UserLogin::ComInUserEnterPassword2,
    UserLogin::ComInUserEnterPassword2NULL,
    UserLogin::ComInAccount,
    UserLogin::ComInAccountNULL,
    UserLogin::ComInAccumulationID,
    UserLogin::ComInAccumulationDocumentName,
    UserLogin::ComInAccumulationPassword,
    UserLogin::ComInAccumulationPasswordNULL,
    PromptRows<kUserSide>::rows[0],
    PromptRows<kUserSide>::rows[1],
    PromptRows<kUserSide>::rows[2],
    PromptRows<kUserSide>::rows[3],
    PromptRows<kUserSide>::rows[4],
    PromptRows<kUserSide>::rows[5],
    PromptRows<kUserSide>::rows[6],
    PromptRows<kUserSide>::rows[7],
    PromptRows<kUserSide>::rows[8],
    PromptRows<kUserSide>::rows[9],
    PromptRows<kUserSide>::rows[10],
    PromptRows<kUserSide>::rows[11],
    PromptRows<kUserSide>::rows[12],
    PromptRows<kUserSide>::rows[13],
    PromptRows<kUserSide>::rows[14],
    PromptRows<kUserSide>::rows[15],
    PromptRows<kUserSide>::rows[16],
};

// The same key is read twice: its text into UserID and, through CheckTicketKey, a value into
// UserIDNotExist, which the LoginName5 row compares with JBAUserNameNotExist. NumberUpOptionKey
// likewise fills two fields through two different readers.
const TicketDataRow JBAticketDataCommon[] = {
    {JBAMacHostNameStringTicket, J.HostName, sizeof J.HostName, GetTicketStringConvertedToPrtLang},
    {JBAIPAddressStringTicket, J.IPAddress, sizeof J.IPAddress, GetTicketStringConvertedToPrtLang},
    {JBAInfoListTicketKey, &J.InfoList, sizeof J.InfoList, GetTicketInteger},
    {JBAInfoSetListTicketKey, &J.InfoSetList, sizeof J.InfoSetList, GetTicketInteger},
    {JBAManageTypeListTicketKey, &J.ManageType, sizeof J.ManageType, GetTicketInteger},
    {JBAUserSettingRadioBtnTicket, &J.UserSettingRadio, sizeof J.UserSettingRadio, GetTicketInteger},
    {JBAUserIDListCtrlTicket, &J.UserIDList, sizeof J.UserIDList, GetTicketInteger},
    {JBAUserIDTextEditTicket, J.UserID, sizeof J.UserID, GetTicketStringConvertedToPrtLang},
    {JBAUserIDTextEditTicket, &J.UserIDNotExist, sizeof J.UserIDNotExist, CheckTicketKey},
    {JBAUserPasswordTextEditTicket, J.UserPassword, sizeof J.UserPassword, GetTicketStringConvertedToPrtLang},
    {JBAAccountIDTextEditTicket, J.AccountID, sizeof J.AccountID, GetTicketStringConvertedToPrtLang},
    {JBAStorageIDTextEditTicket, J.StorageID, sizeof J.StorageID, GetTicketStringConvertedToPrtLang},
    {JBAStoragePasswordTextEditTicket, J.StoragePassword, sizeof J.StoragePassword, GetTicketStringConvertedToPrtLang},
    {JBAUserInputRadioBtnTicket, &J.UserInputRadio, sizeof J.UserInputRadio, GetTicketInteger},
    {JBAInputAuthRadioBtnTicketKey, &J.InputAuthRadio, sizeof J.InputAuthRadio, GetTicketInteger},
    {JBAInputStrgRadioBtnTicketKey, &J.InputStrgRadio, sizeof J.InputStrgRadio, GetTicketInteger},
    {JBAInputStorageIDTextEditTicket, J.InputStorageID, sizeof J.InputStorageID, GetTicketStringConvertedToPrtLang},
    {JBAInputStoragePasswordTextEditTicket, J.InputStoragePassword, sizeof J.InputStoragePassword,
     GetTicketStringConvertedToPrtLang},
    {JBAInputUserIDTextEditTicket, J.InputUserID, sizeof J.InputUserID, GetTicketStringConvertedToPrtLang},
    {JBAInputUserPasswordTextEditTicket, J.InputUserPassword, sizeof J.InputUserPassword,
     GetTicketStringConvertedToPrtLang},
    {JBAInputAccountIDTextEditTicket, J.InputAccountID, sizeof J.InputAccountID, GetTicketStringConvertedToPrtLang},
    {NumberUpOptionKey, jobContext.StdNUpInfo, 10, GetNumberUpTicketString},
    {NumberUpOptionKey, jobContext.StdLayoutInfo, 10, GetTicketStringConvertedToPrtLang},
    {LayoutDirectionOptionKey, jobContext.StdLayoutDirectionInfo, 10, GetTicketStringConvertedToPrtLang},
    {LayoutRowsOptionKey, jobContext.StdLayoutRowInfo, 10, GetTicketStringConvertedToPrtLang},
    {LayoutColumnsOptionKey, jobContext.StdLayoutColumnInfo, 10, GetTicketStringConvertedToPrtLang},
};

// Read after the common rows, into the administrator-side fields that kAdminSide points at.
const TicketDataRow JBAticketDataAdmin[] = {
    {JBAAdminUserSettingRadioBtnTicket, &J.AdminUserSettingRadio, sizeof J.AdminUserSettingRadio, GetTicketInteger},
    {JBAAdminUserIDListCtrlTicket, &J.AdminUserIDList, sizeof J.AdminUserIDList, GetTicketInteger},
    {JBAAdminUserIDTextEditTicket, J.AdminUserID, sizeof J.AdminUserID, GetTicketStringConvertedToPrtLang},
    {JBAAdminUserPasswordTextEditTicket, J.AdminUserPassword, sizeof J.AdminUserPassword,
     GetTicketStringConvertedToPrtLang},
    {JBAAdminAccountIDTextEditTicket, J.AdminAccountID, sizeof J.AdminAccountID, GetTicketStringConvertedToPrtLang},
    {JBAAdminStorageIDTextEditTicket, J.AdminStorageID, sizeof J.AdminStorageID, GetTicketStringConvertedToPrtLang},
    {JBAAdminStoragePasswordTextEditTicket, J.AdminStoragePassword, sizeof J.AdminStoragePassword,
     GetTicketStringConvertedToPrtLang},
    {JBAAdminUserInputRadioBtnTicket, &J.AdminUserInputRadio, sizeof J.AdminUserInputRadio, GetTicketInteger},
};

// These tie the header's counts to the four tables, so a row added or removed without changing its
// count stops the build.
static_assert(std::size(JBAFmtTableAdmin) == JBAFmtTableAdminNum);
static_assert(std::size(JBAFmtTableCommon) == JBAFmtTableCommonNum);
static_assert(std::size(JBAticketDataCommon) == JBAticketDataCommonNum);
static_assert(std::size(JBAticketDataAdmin) == JBAticketDataAdminNum);

int JBAGetTicketFromPDE(char* const* arguments) {
  // The result of the common read is dropped; the caller gets only the administrator read's
  // result.
  GetTicketFromArray(arguments, JBAticketDataCommon);
  return GetTicketFromArray(arguments, JBAticketDataAdmin);
}

void JBAOutputQPJLCommandFromFilter(char* const* arguments) {
  // The administrator rows are written before the common ones, so the CNAM, LUNA, HOAD and NLPP
  // lines follow any administrator-side owner and account lines.
  OutputQPJLCommandFromArray(arguments, JBAFmtTableAdmin);
  OutputQPJLCommandFromArray(arguments, JBAFmtTableCommon);
}
