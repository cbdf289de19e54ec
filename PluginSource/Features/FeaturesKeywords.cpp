// The Features panel's keyword lists.
#include "FeaturesKeywords.h"

#include <cstring>

namespace features {

// clang-format off
const char* const ppdKeyArrayByMode00[] = {
    KPPDSignatureKey, KPPDSignDrawLineKey, KPPDSigSizeKey, KPPDSigVolKey, KPPDSharpness, KPPDMonochromePriority,
    KPPDMediaTypeKey, KPPDOutputBinKey, KPPDGrayBalanceKey, KPPDHalftoneKey, KPPDSmoothingKey, KPPDTonerSaverKey,
    KPPDSaveBlankSheetKey, KPPDSlipSheetKey, KPPDSlipSheetMediaTypeKey, KPPDSlipSheetPrintKey, KPPDStapleKey,
    KPPDPunchKey, KPPDNumPunchHolesKey, KPPDIntCoverSheetKey, KPPDIntCoverSheetPrintKey, KPPDIntBackCoverSheetKey,
    KPPDIntSheetMediaTypeKey, KPPDFoldKey, KPPDIntTabbedPaperKey, KPPDJogKey, KPPDCustomPageSizeCorrectionKey,
    KPPDMSILeadingEdgeKey, KPPDSubPaperSelectionKey, KPPDTwoRepeatPrintKey, KPPDMixSizePrintKey,
    KPPDTabMarginShiftKey, KPPDTabMarginShiftKeyEx, KPPDTrimmerShiftKeyEx, KPPDMTFKey, KPPDFTypeKey, KPPDIntSheet,
    KPPDMediaColor, KPPDInvalidateColorProfile, KPPDUncollateSeparator, KPPDForcedMediaType, KPPDNumberInSequence,
    KPPDQWJog, KPPDQWSquareFoldKey, KPPDIgnoreTimeout, nullptr};

// "QROutputMode", then list 00 without sharpness and monochrome priority.
const char* const ppdKeyArrayByMode01[] = {
    KPPDOutputModeKey,
    KPPDSignatureKey, KPPDSignDrawLineKey, KPPDSigSizeKey, KPPDSigVolKey,
    KPPDMediaTypeKey, KPPDOutputBinKey, KPPDGrayBalanceKey, KPPDHalftoneKey, KPPDSmoothingKey, KPPDTonerSaverKey,
    KPPDSaveBlankSheetKey, KPPDSlipSheetKey, KPPDSlipSheetMediaTypeKey, KPPDSlipSheetPrintKey, KPPDStapleKey,
    KPPDPunchKey, KPPDNumPunchHolesKey, KPPDIntCoverSheetKey, KPPDIntCoverSheetPrintKey, KPPDIntBackCoverSheetKey,
    KPPDIntSheetMediaTypeKey, KPPDFoldKey, KPPDIntTabbedPaperKey, KPPDJogKey, KPPDCustomPageSizeCorrectionKey,
    KPPDMSILeadingEdgeKey, KPPDSubPaperSelectionKey, KPPDTwoRepeatPrintKey, KPPDMixSizePrintKey,
    KPPDTabMarginShiftKey, KPPDTabMarginShiftKeyEx, KPPDTrimmerShiftKeyEx, KPPDMTFKey, KPPDFTypeKey, KPPDIntSheet,
    KPPDMediaColor, KPPDInvalidateColorProfile, KPPDUncollateSeparator, KPPDForcedMediaType, KPPDNumberInSequence,
    KPPDQWJog, KPPDQWSquareFoldKey, KPPDIgnoreTimeout, nullptr};

// List 00 without the four booklet keys, sharpness and monochrome priority.
const char* const ppdKeyArrayByMode02[] = {
    KPPDMediaTypeKey, KPPDOutputBinKey, KPPDGrayBalanceKey, KPPDHalftoneKey, KPPDSmoothingKey, KPPDTonerSaverKey,
    KPPDSaveBlankSheetKey, KPPDSlipSheetKey, KPPDSlipSheetMediaTypeKey, KPPDSlipSheetPrintKey, KPPDStapleKey,
    KPPDPunchKey, KPPDNumPunchHolesKey, KPPDIntCoverSheetKey, KPPDIntCoverSheetPrintKey, KPPDIntBackCoverSheetKey,
    KPPDIntSheetMediaTypeKey, KPPDFoldKey, KPPDIntTabbedPaperKey, KPPDJogKey, KPPDCustomPageSizeCorrectionKey,
    KPPDMSILeadingEdgeKey, KPPDSubPaperSelectionKey, KPPDTwoRepeatPrintKey, KPPDMixSizePrintKey,
    KPPDTabMarginShiftKey, KPPDTabMarginShiftKeyEx, KPPDTrimmerShiftKeyEx, KPPDMTFKey, KPPDFTypeKey, KPPDIntSheet,
    KPPDMediaColor, KPPDInvalidateColorProfile, KPPDUncollateSeparator, KPPDForcedMediaType, KPPDNumberInSequence,
    KPPDQWJog, KPPDQWSquareFoldKey, KPPDIgnoreTimeout, nullptr};

// "QROutputMode", then list 02.
const char* const ppdKeyArrayByMode03[] = {
    KPPDOutputModeKey,
    KPPDMediaTypeKey, KPPDOutputBinKey, KPPDGrayBalanceKey, KPPDHalftoneKey, KPPDSmoothingKey, KPPDTonerSaverKey,
    KPPDSaveBlankSheetKey, KPPDSlipSheetKey, KPPDSlipSheetMediaTypeKey, KPPDSlipSheetPrintKey, KPPDStapleKey,
    KPPDPunchKey, KPPDNumPunchHolesKey, KPPDIntCoverSheetKey, KPPDIntCoverSheetPrintKey, KPPDIntBackCoverSheetKey,
    KPPDIntSheetMediaTypeKey, KPPDFoldKey, KPPDIntTabbedPaperKey, KPPDJogKey, KPPDCustomPageSizeCorrectionKey,
    KPPDMSILeadingEdgeKey, KPPDSubPaperSelectionKey, KPPDTwoRepeatPrintKey, KPPDMixSizePrintKey,
    KPPDTabMarginShiftKey, KPPDTabMarginShiftKeyEx, KPPDTrimmerShiftKeyEx, KPPDMTFKey, KPPDFTypeKey, KPPDIntSheet,
    KPPDMediaColor, KPPDInvalidateColorProfile, KPPDUncollateSeparator, KPPDForcedMediaType, KPPDNumberInSequence,
    KPPDQWJog, KPPDQWSquareFoldKey, KPPDIgnoreTimeout, nullptr};

// KeysOfProductMode walks this table until the row with a null mode name, so that row must stay
// last. Modes 01 and 03 add "QROutputMode" to the lists of 00 and 02. "Disabled" has no row, so it
// gets a null list.
const ProductModePPDKeyInfo productModePPDKeyInfo[] = {
    {kPRODUCTMODE00, ppdKeyArrayByMode00},
    {kPRODUCTMODE01, ppdKeyArrayByMode01},
    {kPRODUCTMODE02, ppdKeyArrayByMode02},
    {kPRODUCTMODE03, ppdKeyArrayByMode03},
    {nullptr, nullptr}};

// These options are only disabled for Save to Mailbox. Their values are not reset, unlike the next
// list.
const char* const kQWMailboxConstrainArray[] = {
    KPPDMixSizePrintKey, KPPDMSILeadingEdgeKey, KPPDSubPaperSelectionKey, KPPDJogKey, KPPDSlipSheetPrintKey,
    KPPDSlipSheetMediaTypeKey, KPPDIntTabbedPaperKey, KPPDSmoothingKey, KPPDMediaColor, KPPDQWJog, nullptr};

// Two keys of this list, "QROutputMode" and "QRIntSheet", are also in the Covers/Separators group
// or in modes 01 and 03. A change here reaches those panels too.
const char* const kQWMailboxConstrainandRestoreDefaultArray[] = {
    KPPDMediaTypeKey, KPPDOutputBinKey, KPPDSignatureKey, KPPDSigSizeKey, KPPDSigVolKey, KPPDSignDrawLineKey,
    KPPDTabMarginShiftKey, KPPDTabMarginShiftKeyEx, KPPDStapleKey, KPPDPunchKey, KPPDNumPunchHolesKey,
    KPPDSlipSheetKey, KPPDIntCoverSheetKey, KPPDIntBackCoverSheetKey, KPPDIntSheet, KPPDIntSheetMediaTypeKey,
    KPPDTwoRepeatPrintKey, KPPDUncollateSeparator, KPPDOutputModeKey, nullptr};

// The four booklet keys here are also the Layout group below, so special pages lock that whole
// group.
const char* const kQWSpecialPageConstrainandRestoreDefaultArray[] = {
    KPPDSignatureKey, KPPDSigSizeKey, KPPDSigVolKey, KPPDSignDrawLineKey, KPPDSlipSheetKey,
    KPPDSlipSheetMediaTypeKey, KPPDSlipSheetPrintKey, KPPDSaveBlankSheetKey, KPPDTwoRepeatPrintKey, KPPDQWJog,
    nullptr};

// Its four keys are counted with KeywordCount, which gives 4.
const char* const KQWCoverSepGroupKeyArray[] = {KPPDIntCoverSheetKey, KPPDIntBackCoverSheetKey, KPPDIntSheet,
                                                KPPDIntSheetMediaTypeKey, nullptr};
// These are the four keys that modes 02 and 03 leave out of their key lists.
const char* const KQWLayoutGroupKeyArray[] = {KPPDSignatureKey, KPPDSignDrawLineKey, KPPDSigSizeKey, KPPDSigVolKey,
                                              nullptr};
const char* const kAdvancedFeaturesKeyArray[] = {KPPDTabMarginShiftKeyEx, KPPDNumberInSequence, KPPDQWJog,
                                                 KPPDTrimmerShiftKeyEx, nullptr};

// Each name needs a matching "<name>.htm" in the Help folder. The nullptr ends the list.
const char* const FeaturesHelpString[] = {"SpecifyPosition", "TabMarginShift", nullptr};
const char* const FeaturesHelpTypeString[] = {"Margins_", nullptr};
// clang-format on

KeywordList KeysOfProductMode(const char* mode) {
  // A null mode gets nullptr, the same answer as a mode the table lacks, so callers cannot tell
  // the two apart.
  if (!mode) return nullptr;
  // The names are compared exactly, case included: "default00" finds no row.
  for (const ProductModePPDKeyInfo* row = productModePPDKeyInfo; row->modeName; ++row) {
    // The returned list is static table data, so callers may keep it for the life of the program.
    if (std::strcmp(row->modeName, mode) == 0) return row->keys;
  }
  return nullptr;
}

bool KeywordInList(KeywordList list, const char* keyword) {
  // A null list or null keyword counts as absent, not as an error.
  if (!list || !keyword) return false;
  // This is a linear, case-sensitive scan. "Jog" and "QRJog" are different keys.
  for (KeywordList item = list; *item; ++item) {
    if (std::strcmp(*item, keyword) == 0) return true;
  }
  return false;
}

std::size_t KeywordCount(KeywordList list) {
  std::size_t count = 0;
  // The terminator is not counted, and a null list counts as 0.
  for (KeywordList item = list; item && *item; ++item) ++count;
  return count;
}

}  // namespace features
