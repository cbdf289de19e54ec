// The accounting panel's and its windows' control tags and static
// description tables: where each value goes, what each control disables,
// hides or refreshes, its initial values and the characters it accepts.
//
// The per-user settings window and the shared settings window have the
// same controls; the shared window's tags are 1000 lower. Both are
// described once, by SettingsTags<base> and SettingsTables<base>.
#pragma once

#include "PDEClassLibAccount.h"

namespace jba {

// The PPD attribute whose value makes the accounting panel and chooses its
// variant ("<variant>-<help>").
inline constexpr char kAccountingAttribute[] = "QRQAccountingSettings";

using pde::CtrlAccessInfo;
using pde::CtrlConstrainInfo;
using pde::CtrlID;
using pde::CtrlIDList;
using pde::ForEachControlID;
using pde::ListCtrlIniData;
using pde::PerValueTable;
using pde::TextEditFilterData;
using pde::TextEditIniData;

// The panel.
inline constexpr CtrlID jbaMngTypeLboxID = 1001;
inline constexpr CtrlID jbaInfoWndPushID = 1002;
inline constexpr CtrlID jbaHelpBtnID = 1003;
inline constexpr CtrlID jbaAcountMODETTID = 1004;
inline constexpr CtrlID versionstringSTextCtrlIDJBA = 1005;
inline constexpr CtrlID jbaAcountMODESTID = 1006;
inline constexpr CtrlID jbaAcountMODEPOPUPLISTID = 1007;
inline constexpr CtrlID jbaAcountMODESETTingPOPUPLISTID = 1008;

// Job status set by the print-time window and read by the print command.
inline constexpr int kJobStatusGoOn = 2001;
inline constexpr int kJobStatusCancel = 2002;

// Account modes (the account mode list's 0-based selection).
inline constexpr int kAccountModeShared = 0;
inline constexpr int kAccountModePerUser = 1;
inline constexpr int kNoAccountMode = -1;

// Info list items (1-based) and the info-set modes derived from them.
inline constexpr int kInfoUserIDFixed = 1;
inline constexpr int kInfoBillingIDFixed = 2;
inline constexpr int kInfoSwitchEnabled = 3;
inline constexpr int kInfoSetModeCount = 9;
inline constexpr int kInfoSetModeHidden = 8;  // identification without any window

// A settings window's tags; base 3000 for the per-user window, 2000 for the
// shared one.
template <CtrlID B>
struct SettingsTags {
  static constexpr CtrlID kOK = B + 1;
  static constexpr CtrlID kCancel = B + 2;
  static constexpr CtrlID kRestore = B + 3;
  static constexpr CtrlID kHelp = B + 4;
  static constexpr CtrlID kFixedRadio = B + 5;
  static constexpr CtrlID kSourceList = B + 6;
  static constexpr CtrlID kUserID = B + 7;
  static constexpr CtrlID kLogin = B + 8;
  static constexpr CtrlID kUserPassword = B + 9;
  static constexpr CtrlID kSourceCaption = B + 10;
  static constexpr CtrlID kUserIDCaption = B + 11;
  static constexpr CtrlID kUserPasswordCaption = B + 12;
  static constexpr CtrlID kStorageID = B + 13;
  static constexpr CtrlID kStoragePassword = B + 14;
  static constexpr CtrlID kStorageIDCaption = B + 15;
  static constexpr CtrlID kStoragePasswordCaption = B + 16;
  static constexpr CtrlID kInputRadio = B + 17;
  static constexpr CtrlID kAccountID = B + 18;
  static constexpr CtrlID kAccountIDCaption = B + 19;
  static constexpr CtrlID kLastInput = B + 20;
  static constexpr CtrlID kMaskUserID = B + 21;
  static constexpr CtrlID kMaskAccountID = B + 22;
};
inline constexpr CtrlID kUserWindowTagBase = 3000;
inline constexpr CtrlID kAdminWindowTagBase = 2000;

// The print-time input window.
struct InputTags {
  static constexpr CtrlID kOK = 4001;
  static constexpr CtrlID kCancel = 4002;
  static constexpr CtrlID kHelp = 4003;
  static constexpr CtrlID kAuthRadio = 4004;
  static constexpr CtrlID kUserIDCaption = 4005;
  static constexpr CtrlID kUserID = 4006;
  static constexpr CtrlID kUserPasswordCaption = 4007;
  static constexpr CtrlID kUserPassword = 4008;
  static constexpr CtrlID kStorageRadio = 4009;
  static constexpr CtrlID kStorageIDCaption = 4010;
  static constexpr CtrlID kStorageID = 4011;
  static constexpr CtrlID kStoragePasswordCaption = 4012;
  static constexpr CtrlID kStoragePassword = 4013;
  static constexpr CtrlID kStorageIDMasked = 4014;
  static constexpr CtrlID kUserIDMasked = 4015;
  static constexpr CtrlID kAccountIDCaption = 4016;
  static constexpr CtrlID kAccountID = 4017;
  static constexpr CtrlID kAccountIDMasked = 4018;
  static constexpr CtrlID kInfoSetList = 4019;
};

// Panel tables.
extern const ListCtrlIniData jbaMngTypeLboxIniData;
extern const CtrlAccessInfo jbaMngTypeLboxAcssInfo;
extern const CtrlConstrainInfo jbaMngTypeLboxCnstrnInfoPtr;
extern const CtrlIDList jbaMngTypeAdminCnstrnArray;
extern const ListCtrlIniData jbaMngSetInfoIDLboxIniData;
extern const CtrlAccessInfo jbaInfoLboxAcssInfo;
extern const CtrlConstrainInfo jbaInfoSettingModeLboxCnstrnInfoPtr;
extern const ListCtrlIniData jbaMngSetInfoModeIDLboxIniData;
extern const CtrlAccessInfo jbaInfoSetLboxAcssInfo;
// The disable list of each info-set mode (index mode - 1) in the settings
// window in force.
extern const PerValueTable jbaInfoSettingLboxCnstrnArrayUser;
extern const PerValueTable jbaInfoSettingLboxCnstrnArrayAdmin;

// Tables shared by both settings windows.
extern const pde::RadioButtonIniData jbaWndJobInfoRdioIniData;
extern const pde::RadioButtonIniData jbaWndJobInputRdioIniData;
extern const ListCtrlIniData jbaWndUserIDLboxIniData;
extern const TextEditIniData jbaWndUserIDEtxtIniData;
extern const TextEditFilterData jbaWndUserIDEtxtFltrData;
extern const TextEditIniData jbaWndLoginEtxtIniData;
extern const TextEditFilterData jbaWndLoginEtxtFltrData;
extern const TextEditIniData jbaWndUserIDPwEtxtIniData;
extern const TextEditFilterData jbaWndUserIDPwEtxtFltrData;
extern const TextEditIniData jbaWndStrgIDEtxtIniData;
extern const TextEditFilterData jbaWndStrgIDEtxtFltrData;
extern const TextEditIniData jbaWndStrgIDPwEtxtIniData;
extern const TextEditFilterData jbaWndStrgIDPwEtxtFltrData;
extern const TextEditIniData jbaWndAcntIDEtxtIniData;
extern const TextEditFilterData jbaWndAcntIDEtxtFltrData;
extern const pde::CheckBoxIniData jbaWndLastInputCboxIniData;
extern const pde::CheckBoxIniData jbaWndUserFrmtCboxIniData;
extern const pde::CheckBoxIniData jbaWndAcntFrmtCboxIniData;

// What differs between the two settings windows: tags, keys, constraints.
struct SettingsWindowTables {
  CtrlID tagBase;
  const CtrlAccessInfo* fixedRadio;
  const CtrlAccessInfo* inputRadio;
  const CtrlAccessInfo* sourceList;
  const CtrlAccessInfo* userID;
  const CtrlAccessInfo* login;
  const CtrlAccessInfo* userPassword;
  const CtrlAccessInfo* storageID;
  const CtrlAccessInfo* storagePassword;
  const CtrlAccessInfo* accountID;
  const CtrlAccessInfo* lastInput;
  const CtrlAccessInfo* maskUserID;
  const CtrlAccessInfo* maskAccountID;
  const CtrlConstrainInfo* fixedRadioCnstrn;
  const CtrlConstrainInfo* inputRadioCnstrn;
  CtrlIDList inputRadioValidate;
  const CtrlConstrainInfo* sourceListCnstrn;
  CtrlIDList sourceListValidate;
  CtrlIDList sourceListClear;
  const CtrlConstrainInfo* maskUserIDCnstrn;
  const CtrlConstrainInfo* maskAccountIDCnstrn;
};
extern const SettingsWindowTables kUserWindowTables;
extern const SettingsWindowTables kAdminWindowTables;

// The input window.
extern const pde::RadioButtonIniData jbaInputWndAuthRdioIniData;
extern const pde::RadioButtonIniData jbaInputWndStrgRdioIniData;
extern const TextEditFilterData jbaInputWndUserID2EtxtFltrData;
extern const TextEditFilterData jbaInputWndAcntID2EtxtFltrData;
extern const TextEditIniData jbaInputWndStrgIDEtxtIniData;
extern const TextEditFilterData jbaInputWndStrgIDEtxtFltrData;
extern const CtrlAccessInfo jbaInputWndAuthRdioAcssInfo;
extern const CtrlAccessInfo jbaInputWndStrgRdioAcssInfo;
extern const CtrlAccessInfo jbaInputWndUserIDAcssInfo;
extern const CtrlAccessInfo jbaInputWndUserID2AcssInfo;
extern const CtrlAccessInfo jbaInputWndUserIDPwAcssInfo;
extern const CtrlAccessInfo jbaInputWndAcntIDAcssInfo;
extern const CtrlAccessInfo jbaInputWndAcntID2AcssInfo;
extern const CtrlAccessInfo jbaInputWndStrgIDAcssInfo;
extern const CtrlAccessInfo jbaInputWndStrgID2AcssInfo;
extern const CtrlAccessInfo jbaInputWndStrgIDPwAcssInfo;
extern const CtrlConstrainInfo jbaInputWndAuthRdioCnstrnInfoPtr;
extern const CtrlConstrainInfo jbaInputWndStrgRdioCnstrnInfoPtr;
extern const CtrlIDList jbaAuthRdioValidateArray;
extern const CtrlIDList jbaStrgRdioValidateArray;
// Hide lists (index mode - 1) and disable lists of the input window's
// fields per info-set mode.
extern const CtrlConstrainInfo jbaInfoSettingLboxInputWndCnstrnInfoPtr;
// The input window's fields that go back to their defaults when the last
// input is not remembered.
extern const CtrlIDList jbaInputWndDafaultArray;

// The name of the PPD option holding the smallest storage password length.
inline constexpr char kMinDigitPasscodeKey[] = "QRMinDigitPasscode";

}  // namespace jba
