// Layouts of the static description tables that the plug-ins declare for
// every dialog control: where the value goes, which controls it disables,
// hides or refreshes per value, its initial and default values, and the
// characters a text field accepts. The control classes walk these tables;
// they never free them. Every pointer field may be null: the item is absent.
//
// The layouts are shared by both copies of the class library, so they live
// outside the per-copy namespaces.
#pragma once

#include <cstddef>
#include <cstdint>

#include "InputFilter.h"

namespace pde {

// A control ID is the tag of the control's view. Tables hold the address of
// the constant, never the number, so that a list can be ended by null.
using CtrlID = std::int32_t;

// Control list: pointers to control IDs, ended by a null pointer.
using CtrlIDList = const CtrlID* const*;

// Per-value table: one control list per value index of the owning control,
// no terminator; a null slot means "no controls for this value". The slot
// count travels with the table so that an index the table does not cover
// reads as a null slot instead of running past the array.
class PerValueTable {
 public:
  constexpr PerValueTable() = default;
  template <std::size_t N>
  constexpr PerValueTable(const CtrlIDList (&slots)[N]) : slots_(slots), count_(N) {}

  constexpr bool exists() const { return slots_ != nullptr; }
  constexpr std::size_t count() const { return count_; }
  // The list for the value index; null for a null slot, a negative index or
  // an index beyond the table.
  constexpr CtrlIDList listFor(std::int64_t index) const {
    if (!slots_ || index < 0 || static_cast<std::size_t>(index) >= count_) return nullptr;
    return slots_[index];
  }

 private:
  const CtrlIDList* slots_ = nullptr;
  std::size_t count_ = 0;
};

// Constraint record (tables named ...CnstrnInfoPtr). Slot order is fixed.
struct CtrlConstrainInfo {
  PerValueTable disableTable;     // slot 0: disabled for the new value, enabled again for the old
  PerValueTable hideTable;        // slot 1: hidden for the new value, shown again for the old
  PerValueTable updateTable;      // slot 2: sent Update for the current value
  PerValueTable selfUpdateTable;  // slot 3: sent DoSelfUpdate by subclasses
};

// A four-character code read as a big-endian 32-bit number ("cfst" gives
// 0x63667374).
constexpr std::uint32_t FourCharCode(const char (&code)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

inline constexpr std::uint32_t kValueTypeNumber = 0;
inline constexpr std::uint32_t kValueTypeString = FourCharCode("cfst");
inline constexpr std::uint32_t kValueTypePassword = FourCharCode("pwcf");
inline constexpr std::uint32_t kValueTypeDate = FourCharCode("date");
static_assert(kValueTypeString == 0x63667374);

// Access record (tables named ...AccessInfo or ...AcssInfo).
struct CtrlAccessInfo {
  std::uint32_t valueType;    // kValueTypeString for text held as UTF-8, 0 for numbers
  std::uint32_t ticketType;   // carried with the record, not interpreted
  const char* ticketKey;      // print-settings key; null: never touches the print settings
  const char* preferenceKey;  // per-printer preference name; null: no preference
};

// Initial-data records (tables named ...IniData). The numeric kinds share
// the prefix data / defaultData / iniData; iniData -1 means "no previous
// value".
struct CheckBoxIniData {
  std::uint32_t data;
  std::uint32_t defaultData;
  std::int32_t iniData;
  const char* title;  // localisation key of the label
};

struct RadioButtonIniData {
  std::uint32_t data;
  std::uint32_t defaultData;
  std::int32_t iniData;
  const char* title;         // localisation key of the label
  const char* summaryTitle;  // localisation key used in the summary
};

struct ListCtrlIniData {
  std::uint32_t data;
  std::uint32_t defaultData;  // item position counted from 1
  std::int32_t iniData;
  const char* const* itemKeys;  // one localisation key per menu item, ended by null
};

struct LittleArrayIniData {
  std::int32_t data;
  std::int32_t defaultData;
  std::int32_t iniData;
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t increment;
};

inline constexpr std::size_t kTextBlockSize = 256;

struct TextEditIniData {
  char dataBuf[kTextBlockSize];      // initial text, kept with the record
  char defaultData[kTextBlockSize];  // default text; its length is the default block's size
  std::uint32_t minLength;           // smallest display length of a non-empty value
  std::uint32_t maxLength;           // largest display length; the formatter's limit
};

// Text filter record (tables named ...FilterData): the byte filter and
// the character filter as the common text functions read them
// (validateInput), then the message shown when a value is refused.
struct TextEditFilterData {
  ::TextEditFilterData filters;  // byteFilter: single-byte input; wordFilter: every character of a value
  const char* errorMessageKey;   // localisation key of the refusal message
};

// Value range (tables named ...EditValueRangeData), in the control's unit.
struct EditValueRangeData {
  std::int32_t minimum;
  std::int32_t maximum;
};

// Installable constraint record (tables named ...InstallableCnstrnInfo): one
// choice prefix per pair with the controls to disable while the installable
// option's marked choice begins with it; the pair list ends with a null
// prefix. Only the first of the record's four slots is used.
struct InstallableOptionPair {
  const char* choicePrefix;
  CtrlIDList controls;
};

struct InstallableCnstrnInfo {
  const InstallableOptionPair* pairs;
  const void* reserved[3];
};

// Layout record of the PPD options that a panel lays out at run time, one
// row per option counted from the bottom row upwards.
struct PPDCtrlPositionData {
  std::int32_t leftX;         // x of every row's first view
  std::int32_t rowGap;        // vertical gap between rows
  std::int32_t bottomOffset;  // y of the last row
  std::int32_t lastRow;       // number of the last row
};

// Calls visit(id) for every ID of a null-terminated control list; a null
// list visits nothing.
template <class Visit>
void ForEachControlID(CtrlIDList list, Visit&& visit) {
  if (!list) return;
  for (CtrlIDList item = list; *item; ++item) visit(*item);
}

}  // namespace pde
