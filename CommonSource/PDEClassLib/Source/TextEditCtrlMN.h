// An editable text field: UTF-8 text in 256-byte blocks, a character filter
// and length limits enforced while typing (by its formatter) and when the
// dialog is confirmed (InvalidateData). Its data size is the display width
// of the current value (ISO Latin 1 characters 1, others 2), not its bytes.
#pragma once

#include <array>
#include <string>

#include "BaseControlMN.h"

namespace platform {
class TextField;
}

namespace pde::QRK_PDE_NAMESPACE {

class TextEditCtrlMN : public BaseControlMN {
 public:
  // usernamein may be null: no preference user.
  void CreateControl(platform::Control* view, const TextEditIniData* IniData, const CtrlConstrainInfo* Constrain,
                     const CtrlAccessInfo* AccessInfo, const char* usernamein, const TextEditFilterData* FilterData);
  using BaseControlMN::CreateControl;

  // The base's, then zeroed 256-byte blocks and the formatter.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // A new formatter with the filter and the maximum length, when both exist.
  virtual bool InitializeCtrlFormat();

  bool SetControlValueToUI() override;
  // The UTF-8 text at value, up to its NUL or size bytes.
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  void* GetValueFromUI() override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  void SetValueFromUIToControl() override;
  bool SetControlValueToDefault() override;
  const void* GetDefaultDataBlk() const override;
  std::uint32_t GetDefaultDataSize() const override;

  bool ConvertToTickectData(TicketBuffer& buffer) override;
  bool ConvertToPreferenceString(PreferenceBuffer& buffer) override;
  bool ConvertFromPreferenceString(const char* text) override;

  bool PreInvalidateData() override { return true; }
  // Non-empty values must lie within the length limits and pass the filter;
  // a refusal shows the filter's message.
  bool InvalidateData() override;
  // The same checks, showing nothing; *error gets the message key.
  bool InvalidateDataAndReturnError(std::string* error) override;

  // Empties the view, the UI block and the size.
  virtual void CorrectCtrlUI();
  // The filter's message in an alert, then the field takes the focus again.
  virtual void ShowErrMsg();
  virtual int OnRawKeyUp(void*) { return 0; }
  virtual int GetCorrectedData() { return 0; }
  char* GetUIData() { return uiData.data(); }

  const TextEditIniData* GetTextEditIniData() const { return textEditIniDataPtr; }

 protected:
  platform::TextField* Field() const;
  // Which check failed: 0 none, 1 the length, 2 the filter.
  int CheckValue() const;

  const TextEditIniData* textEditIniDataPtr = nullptr;
  const TextEditFilterData* textEditFilterDataPtr = nullptr;
  std::array<char, kTextBlockSize> uiData{};
};

}  // namespace pde::QRK_PDE_NAMESPACE
