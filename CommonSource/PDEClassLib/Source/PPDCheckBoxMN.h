// A check box bound to a two-choice PPD option ("True"/"False"): its value
// travels as a PPD mark, not as a print-settings value.
#pragma once

#include <optional>
#include <string>

#include "CheckBoxMN.h"
#include "PPDBoundMN.h"
#include "XPPD.h"

namespace pde::QRK_PDE_NAMESPACE {

class PPDCheckBoxMN : public PPDBoundMN<CheckBoxMN> {
 public:
  // The check-box creation with the option keyword (borrowed). The IniData
  // record's default field takes the PPD's default at set-up, so the record
  // must be writable.
  void PPDCheckBox(platform::Control* view, const char* ppdKey, CheckBoxIniData* IniData,
                   const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo, std::string_view usernamein);

  // Title and choice list from the PPD, the PPD default into the IniData
  // record, 4-byte blocks when there is a title, the CUPS option and its
  // choice objects. True.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The PPD title becomes the view's title; false without one.
  bool InitializeTitle(const platform::Bundle* bundle) override;

  // 1 for the keyword "True", else 0; false without list or keyword.
  bool GetDefaultValueFromPPD(const char* keyword, std::int32_t* withValue) const;
  // Marks "True" for 1 and "False" for any other value; true when CUPS
  // reports no conflict; false for a negative value or a missing choice.
  bool PPDMarkOptionByIndex(ppd_file_t* ppd, std::int32_t withIndex);
  // Marks the view's value (SetPPD) or the data block's (RestorePPD); a
  // negative value marks nothing and answers true.
  bool SetPPD(ppd_file_t* ppd) override;
  bool RestorePPD(ppd_file_t* ppd) override;

  // The check box's handling, then the panel's conflict marks when the mark
  // went in without conflicts.
  bool UIEventHandler() override;
  // The value from the PPD's marked choice; the print settings are not read.
  bool GetValueToPreset() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

 protected:
  // Choice list, PPD default and CUPS option of the keyword.
  void ReadOptionFromPPD(ppd_file_t* ppd);

  CheckBoxIniData* ppdIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
