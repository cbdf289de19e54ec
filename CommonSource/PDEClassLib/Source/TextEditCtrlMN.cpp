// The editable text field.
#include "TextEditCtrlMN.h"

#include <cstring>

#include "BasePrintPanelMN.h"
#include "LocalizedText.h"
#include "PlugInTextFunctions.h"
#include "RawBlock.h"
#include "TextEditFormatterMN.h"
#include "Toolkit/TextField.h"
#include "Utf.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

std::uint32_t DisplayLength(std::string_view text) {
  const int length = GetUTF8StringLength(text);
  // A negative length is clamped to 0, so callers treat that text as empty.
  return length > 0 ? static_cast<std::uint32_t>(length) : 0;
}

// Copies the text into a buffer of `size` bytes with its NUL, cut at a
// character boundary so that no partial character is kept.
void CopyText(std::string_view text, char* buffer, std::size_t size) {
  // Zeroing the whole buffer leaves a NUL after the kept bytes; size - 1 reserves that NUL, so
  // size must be at least 1.
  std::memset(buffer, 0, size);
  const std::string_view kept = CutUtf8AtCharacter(text, size - 1);
  std::memcpy(buffer, kept.data(), kept.size());
}

}  // namespace

void TextEditCtrlMN::CreateControl(platform::Control* view, const TextEditIniData* IniData,
                                   const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                   const char* usernamein, const TextEditFilterData* FilterData) {
  BaseControlMN::CreateControl(view);
  textEditIniDataPtr = IniData;
  textEditFilterDataPtr = FilterData;
  SetTables(Constrain, AccessInfo, usernamein ? usernamein : "");
}

platform::TextField* TextEditCtrlMN::Field() const { return dynamic_cast<platform::TextField*>(ControlPtr); }

bool TextEditCtrlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  ctrlDataBlkPtr.allocate(kTextBlockSize);
  ctrlUIDataBlkPtr.allocate(kTextBlockSize);
  // Until a value is read or set, the size is the block size rather than a display width.
  ctrlDataSize = kTextBlockSize;
  return InitializeCtrlFormat();
}

bool TextEditCtrlMN::ReInitializeCtrl(const platform::Bundle*, ppd_file_t*) { return InitializeCtrlFormat(); }

bool TextEditCtrlMN::InitializeCtrlFormat() {
  platform::TextField* field = Field();
  if (textEditFilterDataPtr && textEditIniDataPtr && field) {
    // Each call installs a new formatter with the IniData maximum length; without the filter, the
    // IniData or a TextField view, no formatter is set.
    field->setFormatter(std::make_unique<TextEditFormatterMN>(textEditFilterDataPtr, textEditIniDataPtr->maxLength));
  }
  return true;
}

bool TextEditCtrlMN::SetControlValueToUI() {
  // Without a data block the size is reset and nothing is shown.
  if (!ctrlDataBlkPtr) {
    ctrlDataSize = 0;
    return false;
  }
  const std::string_view text = ctrlDataBlkPtr.text();
  const std::uint32_t length = DisplayLength(text);
  bool shown = false;
  // The view is written only when access info exists, but the size is updated in any case; e.g.
  // "ab日" gives 4 (two Latin 1 characters at 1 each, one other at 2).
  if (ControlPtr && ctrlDataAccessInfoPtr) {
    ControlPtr->setStringValue(length ? std::string(text) : std::string());
    shown = true;
  }
  ctrlDataSize = length;
  return shown;
}

bool TextEditCtrlMN::SetExternalValueToUI(const void* value, std::uint32_t size) {
  if (!ControlPtr || !value || !ctrlDataAccessInfoPtr) return false;
  ControlPtr->setStringValue(std::string(ExternalText(value, size)));
  return true;
}

void* TextEditCtrlMN::GetValueFromUI() {
  // The text goes only to the UI block; the data block changes later, in SetValueFromUIToControl.
  if (!ControlPtr || !ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !ctrlDataAccessInfoPtr) return nullptr;
  const std::string text = ControlPtr->stringValue();
  const std::uint32_t length = DisplayLength(text);
  if (length) {
    // The copy is cut at the block's capacity less its NUL, at a character boundary.
    CopyText(text, reinterpret_cast<char*>(ctrlUIDataBlkPtr.get()), ctrlUIDataBlkPtr.capacity());
  } else {
    ctrlUIDataBlkPtr.zero();
  }
  ctrlDataSize = length;
  return ctrlUIDataBlkPtr.get();
}

void TextEditCtrlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // Zeroing first leaves no tail of a longer old value; a size of 0 (empty UI text) leaves the
  // block empty.
  ctrlDataBlkPtr.zero();
  if (ctrlDataSize != 0) ctrlDataBlkPtr.setText(ctrlUIDataBlkPtr.text());
}

bool TextEditCtrlMN::SetControlValueToDefault() {
  if (!ctrlDataBlkPtr) return true;
  ctrlDataBlkPtr.zero();
  const void* defaults = GetDefaultDataBlk();
  const std::uint32_t size = GetDefaultDataSize();
  // The default is read only up to GetDefaultDataSize bytes, so an unterminated table entry is not
  // read past; here ctrlDataSize is a byte count, not a display width.
  if (defaults) ctrlDataBlkPtr.setText(std::string_view(static_cast<const char*>(defaults), size));
  ctrlDataSize = size;
  return true;
}

const void* TextEditCtrlMN::GetDefaultDataBlk() const {
  return textEditIniDataPtr ? textEditIniDataPtr->defaultData : nullptr;
}

std::uint32_t TextEditCtrlMN::GetDefaultDataSize() const {
  // The table's text may fill its array without a NUL; the block keeps 255.
  return textEditIniDataPtr ? static_cast<std::uint32_t>(strnlen(textEditIniDataPtr->defaultData, kTextBlockSize - 1))
                            : 0;
}

bool TextEditCtrlMN::ConvertToTickectData(TicketBuffer& buffer) {
  // Without a data block there is no value to write.
  if (!ctrlDataBlkPtr) return false;
  // The text is cut to the ticket buffer's size with its NUL.
  CopyText(ctrlDataBlkPtr.text(), buffer.data(), buffer.size());
  return true;
}

bool TextEditCtrlMN::ConvertToPreferenceString(PreferenceBuffer& buffer) {
  // The size is measured on the cut copy, so it matches what the preference keeps.
  CopyText(ctrlDataBlkPtr.text(), buffer.data(), buffer.size());
  ctrlDataSize = DisplayLength(buffer.data());
  return true;
}

bool TextEditCtrlMN::ConvertFromPreferenceString(const char* text) {
  if (!text) return false;
  // The incoming text is first cut to the preference buffer's size, so a value read back is never
  // longer than one that could be written.
  std::array<char, PreferenceBuffer{}.size()> kept{};
  CopyText(text, kept.data(), kept.size());
  ctrlDataBlkPtr.setText(kept.data());
  ctrlDataSize = DisplayLength(kept.data());
  return true;
}

int TextEditCtrlMN::CheckValue() const {
  if (!textEditIniDataPtr) return 0;
  // Empty values pass every check. A width outside minLength..maxLength answers 1 before the
  // filter is tried; e.g. with limits 1 and 8, a width of 9 gives 1.
  if (ctrlDataSize != 0 &&
      (ctrlDataSize < textEditIniDataPtr->minLength || ctrlDataSize > textEditIniDataPtr->maxLength)) {
    return 1;
  }
  if (!textEditFilterDataPtr || ctrlDataSize == 0) return 0;
  // The filter reads the UI block, not the data block, as UTF-16; a failed conversion counts as a
  // filter failure (2).
  const auto text = Utf8ToUtf16(ctrlUIDataBlkPtr.text());
  if (!text || validateInput(*text, &textEditFilterDataPtr->filters) != 1) return 2;
  return 0;
}

bool TextEditCtrlMN::InvalidateData() {
  if (CheckValue() == 0) return true;
  ShowErrMsg();
  return false;
}

bool TextEditCtrlMN::InvalidateDataAndReturnError(std::string* error) {
  if (CheckValue() == 0) return true;
  // Only the message key is given, not its localized text; *error is left unchanged without a
  // filter or key.
  if (error && textEditFilterDataPtr && textEditFilterDataPtr->errorMessageKey) {
    *error = textEditFilterDataPtr->errorMessageKey;
  }
  return false;
}

void TextEditCtrlMN::CorrectCtrlUI() {
  if (ControlPtr) ControlPtr->setStringValue(std::string());
  ctrlUIDataBlkPtr.zero();
  ctrlDataSize = 0;
}

void TextEditCtrlMN::ShowErrMsg() {
  // Without a filter message key, a parent panel or its bundle, nothing is shown and the focus
  // does not move.
  if (!textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey || !ctrlParentPanelPtr) return;
  const platform::Bundle* bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  if (!bundle) return;
  RunLocalizedAlert(bundle, textEditFilterDataPtr->errorMessageKey, LocalizeTableName);
  // Back to the field to correct it; a field outside a window has no focus
  // to take.
  if (ControlPtr) (void)ControlPtr->becomeFirstResponder();
}

}  // namespace pde::QRK_PDE_NAMESPACE
