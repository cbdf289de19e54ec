// A pop-up whose items are the choices of a PPD option, with the choices
// that a marked choice forbids disabled. Its value travels as a PPD mark.
#pragma once

#include <optional>
#include <string>

#include "PPDBoundMN.h"
#include "PopupControlMN.h"
#include "XPPD.h"

namespace pde::QRK_PDE_NAMESPACE {

class PPDPopupControlMN : public PPDBoundMN<PopupControlMN> {
 public:
  // The pop-up creation with the option keyword (borrowed) and the ID of a
  // separate title control (or null). The IniData record's default field
  // takes the PPD's default at set-up, so the record must be writable.
  void CreateControl(platform::Control* view, const char* ppdKey, ListCtrlIniData* IniData,
                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, const CtrlID* titleControl);
  using PopupControlMN::CreateControl;

  // Choice list from the PPD, the menu, the PPD default into the IniData
  // record, the title; false without PPD, multimap or keyword.
  bool InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // One item per choice: its text, with its keyword as represented object.
  void ReInitializeMenu(const platform::Bundle* bundle);
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;

  // The title followed by ":" into the title control; false when anything
  // is missing.
  bool SetTitleWithCFStringEx(const std::string& title);
  void HideTitleCtrl();

  // Position from 1 of the keyword's entry; false without list or keyword,
  // or when no entry has it.
  bool GetDefaultValueFromPPD(const char* keyword, std::int32_t* withValue) const;
  // Marks the selected entry (SetPPD) or the data block's (RestorePPD); a
  // negative position marks nothing and answers true.
  bool SetPPD(ppd_file_t* ppd) override;
  bool RestorePPD(ppd_file_t* ppd) override;
  // Marks the entry at the position from 0; true when CUPS reports no
  // conflict.
  bool PPDMarkOptionByIndex(ppd_file_t* ppd, std::int32_t withIndex);

  // The mark and the panel's conflict marks first, then the table
  // constraints.
  bool UIEventHandler() override;
  // Rebuilds the choice list and enables exactly the items not marked as
  // conflicting. Answers 0.
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  bool ConvertFromPresetIndex(std::int32_t index);
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  // Neither disabled nor hidden.
  virtual bool ToGetSummaryText() const;

  std::optional<std::string> GetUISelectStr() const;
  std::int32_t GetIndexByControl(const std::int32_t* index) const { return index ? *index : -1; }
  std::int32_t GetSFStringArrayIndex(const char* keyword) const;
  std::int32_t GetIndexByStr(const char* keyword) const { return GetSFStringArrayIndex(keyword); }

 protected:
  // A new list filled from the PPD with the panel's multimap.
  void RebuildChoiceList(ppd_file_t* ppd);

  const CtrlID* ctrlIDTitleExPtr = nullptr;
  ListCtrlIniData* ppdIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
