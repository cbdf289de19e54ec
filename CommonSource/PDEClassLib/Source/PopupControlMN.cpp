// The table-driven pop-up menu.
#include "PopupControlMN.h"

#include <cstring>
#include <string>

#include "BasePrintPanelMN.h"
#include "LocalizedText.h"
#include "NumericValue.h"
#include "Toolkit/Menu.h"
#include "Toolkit/PopUpButton.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void PopupControlMN::CreateControl(platform::Control* view, const ListCtrlIniData* IniData,
                                   const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                   std::string_view usernamein) {
  BaseControlMN::CreateControl(view);
  listctrlIniDataPtr = IniData;
  SetTables(ConstrainArray, AccessInfo, usernamein);
  if (platform::PopUpButton* popUp = PopUp()) popUp->setAutoenablesItems(false);
}

// Null when the control has no view or its view is not a pop-up button; every method below checks
// it before use.
platform::PopUpButton* PopupControlMN::PopUp() const { return dynamic_cast<platform::PopUpButton*>(ControlPtr); }

bool PopupControlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  // InitializeMenu also answers true without IniData, so the blocks are then still allocated. A
  // view that is not a pop-up gives false and leaves both blocks empty, and the value methods then
  // do nothing.
  const bool built = InitializeMenu(bundle, ppd);
  if (built) {
    ctrlDataBlkPtr.allocate(kIntBlockSize);
    ctrlUIDataBlkPtr.allocate(kIntBlockSize);
    ctrlDataSize = kIntBlockSize;
  }
  return built;
}

bool PopupControlMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Only the items are rebuilt; both data blocks and the positions they hold stay as they were.
  return InitializeMenu(bundle, ppd);
}

bool PopupControlMN::InitializeMenu(const platform::Bundle* bundle, ppd_file_t*) {
  if (!listctrlIniDataPtr) return true;
  platform::PopUpButton* popUp = PopUp();
  if (!popUp) return false;
  popUp->removeAllItems();
  // itemKeys is a null-terminated array; a null array gives an empty menu.
  for (const char* const* key = listctrlIniDataPtr->itemKeys; key && *key; ++key) {
    const auto text = LocalizedText(bundle, *key, LocalizeTableName);
    const std::string title = (!text || *text == kNoTranslation) ? std::string(*key) : *text;
    // The item keeps the key pointer from the table, so the table must outlive the menu.
    popUp->addItemWithTitle(title)->setRepresentedObject(*key);
  }
  return true;
}

void* PopupControlMN::GetValueFromUI() {
  platform::PopUpButton* popUp = PopUp();
  if (!ctrlUIDataBlkPtr || !popUp) return nullptr;
  // Stored as a position counted from 1: selected index 2 is stored as 3, and no selection (index
  // −1) is stored as 0.
  ctrlUIDataBlkPtr.setIntValue(popUp->indexOfSelectedItem() + 1);
  return ctrlUIDataBlkPtr.get();
}

bool PopupControlMN::SetControlValueToUI() {
  platform::PopUpButton* popUp = PopUp();
  if (!ctrlDataBlkPtr || !popUp) return false;
  // A stored 3 selects index 2; a stored 0 passes −1.
  popUp->selectItemAtIndex(ctrlDataBlkPtr.intValue() - 1);
  return true;
}

bool PopupControlMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  platform::PopUpButton* popUp = PopUp();
  if (!popUp || !value) return false;
  std::int32_t number = 0;
  // Exactly four bytes are read whatever size is given, so value must point at a whole integer.
  // memcpy lets the source have any alignment.
  std::memcpy(&number, value, sizeof number);
  popUp->selectItemAtIndex(number - 1);
  return true;
}

bool PopupControlMN::GetValueToPreset() {
  // When the ticket has no value the block keeps its previous value.
  const auto value = internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!value) return false;
  ctrlDataBlkPtr.setIntValue(*value);
  return true;
}

const void* PopupControlMN::GetDefaultDataBlk() const {
  // Points into the IniData table itself; the size reported for it is 4 bytes.
  return listctrlIniDataPtr ? &listctrlIniDataPtr->defaultData : nullptr;
}
std::uint32_t PopupControlMN::GetDefaultDataSize() const { return listctrlIniDataPtr ? kIntBlockSize : 0; }
const void* PopupControlMN::GetIniDataBlk() const {
  return listctrlIniDataPtr ? &listctrlIniDataPtr->iniData : nullptr;
}
std::uint32_t PopupControlMN::GetIniDataSize() const { return listctrlIniDataPtr ? kIntBlockSize : 0; }

int PopupControlMN::GetCurrentControlArrayNumber() {
  platform::PopUpButton* popUp = PopUp();
  return popUp ? popUp->indexOfSelectedItem() : -1;
}

int PopupControlMN::DoControlUpdateConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->updateTable.exists() || !ctrlUIDataBlkPtr) return 0;
  // The base's update runs only when the selection differs from the UI block. For example, block 2
  // with index 2 selected gives 3 ≠ 2, so it runs.
  if (GetCurrentControlArrayNumber() + 1 != ctrlUIDataBlkPtr.intValue()) BaseControlMN::DoControlUpdateConstrain();
  return 0;
}

int PopupControlMN::DoControlHideConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->hideTable.exists() || !ctrlUIDataBlkPtr) return 0;
  // This method and the update test compare against the UI block without writing it, so they must
  // run before DoControlConstrain stores the new position. Otherwise they would see no change.
  const std::int32_t before = ctrlUIDataBlkPtr.intValue();
  const std::int32_t now = GetCurrentControlArrayNumber() + 1;
  if (now == before) return 0;
  // Tables are indexed from 0. For example, a move from position 2 to position 1 hides list 0 and
  // shows list 1 again. A previous 0, meaning nothing was selected yet, shows nothing again.
  HideControlConstrains(ctrlConstrainControlArray->hideTable.listFor(now - 1));
  if (before >= 1) ShowControlConstrains(ctrlConstrainControlArray->hideTable.listFor(before - 1));
  return 0;
}

int PopupControlMN::DoControlConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->disableTable.exists() || !ctrlUIDataBlkPtr) return 0;
  const std::int32_t before = ctrlUIDataBlkPtr.intValue();
  const std::int32_t now = GetCurrentControlArrayNumber() + 1;
  if (now == before) return 0;
  // The old list is enabled before the new one is disabled, so a control named in both lists ends
  // disabled.
  if (before >= 1) EnableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(before - 1));
  ctrlUIDataBlkPtr.setIntValue(now);
  DisableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(now - 1));
  return 0;
}

void PopupControlMN::RequestPopupList(platform::Control* sender) { RequestControlAction(sender); }

// Called directly when the update must run even if the selection has not changed.
int PopupControlMN::DoBaseControlUpdateConstrain() { return BaseControlMN::DoControlUpdateConstrain(); }

bool PopupControlMN::isChoiceConflicted(const char* key, const char* option, const char* choice,
                                        ppd_file_t* withPPD) const {
  if (!key || !option || !choice || !withPPD || !withPPD->groups || !ctrlParentPanelPtr) return false;
  const BasePrintPanelMN* parent = ctrlParentPanelPtr->GetParentWnd();
  const XppdMultimap* xppd = parent ? parent->Getxppd() : nullptr;
  if (!xppd) return false;
  // Each entry for the key holds group, option and choice indices into the PPD.
  for (const x_constraints& value : xppd->find(key)) {
    // The indices may come from a cache file of another PPD: check them.
    if (value.group >= withPPD->num_groups) continue;
    const ppd_group_t& group = withPPD->groups[value.group];
    if (!group.options || value.option >= group.num_options) continue;
    const ppd_option_t& named = group.options[value.option];
    if (!named.choices || value.choice >= named.num_choices) continue;
    // Both the option keyword and the choice name must match; the first matching entry answers
    // true.
    if (std::strcmp(named.keyword, option) == 0 && std::strcmp(named.choices[value.choice].choice, choice) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace pde::QRK_PDE_NAMESPACE
