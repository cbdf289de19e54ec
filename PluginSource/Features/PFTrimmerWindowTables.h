// The description tables of the trimmer window: its controls' tags and
// outlets, and the templates of the initial data and ranges that the
// window copies and fits to the sheet each time it opens.
#pragma once

#include "PDEClassLibFeatures.h"

namespace features {

inline constexpr pde::CtrlID TrimmerInchStaticTextID = 8001;
inline constexpr pde::CtrlID TrimmerInchSideStaticTextID = 8002;
inline constexpr pde::CtrlID TrimmerInchesEditTextID = 8003;
inline constexpr pde::CtrlID TrimmerInchesLittleArrowID = 8004;
inline constexpr pde::CtrlID TrimmerInchesRadioButtonID = 8005;
inline constexpr pde::CtrlID TrimmerMMStaticTextID = 8006;
inline constexpr pde::CtrlID TrimmerMMSideStaticTextID = 8007;
inline constexpr pde::CtrlID TrimmerMMEditTextID = 8008;
inline constexpr pde::CtrlID TrimmerMMLittleArrowID = 8009;
inline constexpr pde::CtrlID TrimmerMMRadioButtonID = 8010;

// Templates the window copies.
extern const pde::TextEditIniData TrimmerMMIniData;
extern const pde::TextEditIniData TrimmerInchIniData;
extern const pde::EditValueRangeData TrimmerMMEditValueRangeData;
extern const pde::EditValueRangeData TrimmerInchEditValueRangeData;
extern const pde::LittleArrayIniData TrimmerLittleArrowMMIniData;
extern const pde::LittleArrayIniData TrimmerLittleArrowInchIniData;

extern const pde::TextEditFilterData TrimmerMMFilterData;
extern const pde::TextEditFilterData TrimmerInchFilterData;

extern const pde::CtrlConstrainInfo TrimmerNumberInchEditCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo TrimmerNumberMMEditCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo TrimmerLittleArrayInchCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo TrimmerLittleArrayMMCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo trimmerInchesRdioCnstrnInfoPtr;
extern const pde::CtrlConstrainInfo trimmerMMRdioCnstrnInfoPtr;
extern const pde::CtrlIDList TrimmerLittleArrayInchVlidateArray;
extern const pde::CtrlIDList TrimmerLittleArrayMMVlidateArray;
// The "inches" radio validates the millimetre field, the "mm" radio the
// inch field: the field shown before the switch.
extern const pde::CtrlIDList trimmerMMRdioValidateArray;
extern const pde::CtrlIDList trimmerInchesRdioValidateArray;
extern const pde::RadioButtonIniData trimmerinchesRdioIniData;
extern const pde::RadioButtonIniData trimmerMMRdioIniData;

extern const pde::CtrlAccessInfo TrimmerInchTextEditAccessInfo;
extern const pde::CtrlAccessInfo TrimmerMMTextEditAccessInfo;
extern const pde::CtrlAccessInfo TrimmerLittleArrayInchAccessInfo;
extern const pde::CtrlAccessInfo TrimmerLittleArrayMMAccessInfo;
extern const pde::CtrlAccessInfo trimmerInchesRdioAcssInfo;
extern const pde::CtrlAccessInfo trimmerMMRdioAcssInfo;

}  // namespace features
