// The PPD keywords the Features panel knows: the product modes and the keys
// each mode gives the panel, the lists of options that the print type "Save
// to Mailbox" and special pages constrain, the keywords of the panel's own
// groups, and the help pages the panel needs. All lists are null-terminated
// constant data.
#pragma once

#include <cstddef>

namespace features {

using KeywordList = const char* const*;

// PPD attributes.
inline constexpr char kQWProductType[] = "QRQFeaturesSettings";
inline constexpr char kQWLayoutSettings[] = "QRQLayoutSettings";
inline constexpr char kQWLocalizableFileIndex[] = "QRLocalizableFileIndex";
// The information property list entry of the keys the plug-in handles.
inline constexpr char kQWPPDKeySupported[] = "PMPPDKeysSupported";

// Product modes.
inline constexpr char kPRODUCTMODE00[] = "Default00";
inline constexpr char kPRODUCTMODE01[] = "Default01";
inline constexpr char kPRODUCTMODE02[] = "Default02";
inline constexpr char kPRODUCTMODE03[] = "Default03";
inline constexpr char kPRODUCTMODEDISABLED[] = "Disabled";
// The layout variant that gives the panel its Layout group.
inline constexpr char kLayoutVariantWithPanel[] = "Default00";

// Option keywords.
inline constexpr char KPPDMediaTypeKey[] = "MediaType";
inline constexpr char KPPDOutputBinKey[] = "OutputBin";
inline constexpr char KPPDOutputModeKey[] = "QROutputMode";
inline constexpr char KPPDGrayBalanceKey[] = "QRGrayBalance";
inline constexpr char KPPDHalftoneKey[] = "QRHalftone";
inline constexpr char KPPDSmoothingKey[] = "Smoothing";
inline constexpr char KPPDTonerSaverKey[] = "QRTonerSaver";
inline constexpr char KPPDSaveBlankSheetKey[] = "QRSaveBlankSheet";
inline constexpr char KPPDSlipSheetKey[] = "QRSlipSheet";
inline constexpr char KPPDSlipSheetMediaTypeKey[] = "QRSlipSheetMediaType";
inline constexpr char KPPDSlipSheetPrintKey[] = "QRSlipSheetPrint";
inline constexpr char KPPDStapleKey[] = "QRStaple";
inline constexpr char KPPDPunchKey[] = "QRPunch";
inline constexpr char KPPDNumPunchHolesKey[] = "QRNumPunchHoles";
inline constexpr char KPPDIntCoverSheetKey[] = "QRIntCoverSheet";
inline constexpr char KPPDIntCoverSheetPrintKey[] = "QRIntCoverSheetPrint";
inline constexpr char KPPDIntBackCoverSheetKey[] = "QRIntBackCoverSheet";
inline constexpr char KPPDIntSheetMediaTypeKey[] = "QRIntSheetMediaType";
inline constexpr char KPPDFoldKey[] = "QRFold";
inline constexpr char KPPDIntTabbedPaperKey[] = "QRIntTabbedPaper";
inline constexpr char KPPDJogKey[] = "Jog";
inline constexpr char KPPDCustomPageSizeCorrectionKey[] = "QRCustomPageSizeCorrection";
inline constexpr char KPPDMSILeadingEdgeKey[] = "QRMSILeadingEdge";
inline constexpr char KPPDSubPaperSelectionKey[] = "QRSubPaperSelection";
inline constexpr char KPPDSignatureKey[] = "QRSignature";
inline constexpr char KPPDSignDrawLineKey[] = "QRSigDrawOutline";
inline constexpr char KPPDSigSizeKey[] = "QRSigSize";
inline constexpr char KPPDSigVolKey[] = "QRSigVol";
inline constexpr char KPPDTwoRepeatPrintKey[] = "QRTwoRepeatPrint";
inline constexpr char KPPDMixSizePrintKey[] = "QRMixSizePrint";
inline constexpr char KPPDTabMarginShiftKey[] = "QRTabMarginShift";
inline constexpr char KPPDTabMarginShiftKeyEx[] = "QRTabMarginShiftEx";
inline constexpr char KPPDMTFKey[] = "QRMTF";
inline constexpr char KPPDFTypeKey[] = "QRFType";
inline constexpr char KPPDIntSheet[] = "QRIntSheet";
inline constexpr char KPPDMediaColor[] = "QRMediaColor";
inline constexpr char KPPDInvalidateColorProfile[] = "QRInvalidateColorProfile";
inline constexpr char KPPDUncollateSeparator[] = "QRUncollateSeparator";
inline constexpr char KPPDForcedMediaType[] = "QRForcedMediaType";
inline constexpr char KPPDNumberInSequence[] = "QRTabNumberInSequence";
inline constexpr char KPPDQWJog[] = "QRJog";
inline constexpr char KPPDTrimmerShiftKeyEx[] = "QRTrimming";
inline constexpr char KPPDQWSquareFoldKey[] = "QRSquareFold";
inline constexpr char KPPDIgnoreTimeout[] = "QRIgnoreTimeout";
inline constexpr char KPPDSharpness[] = "QRSharpness";
inline constexpr char KPPDMonochromePriority[] = "QRMonochromePriority";

// The keys the panel owns in each mode.
extern const char* const ppdKeyArrayByMode00[];
extern const char* const ppdKeyArrayByMode01[];
extern const char* const ppdKeyArrayByMode02[];
extern const char* const ppdKeyArrayByMode03[];

struct ProductModePPDKeyInfo {
  const char* modeName;
  KeywordList keys;
};
// Default00 to Default03, then an empty row.
extern const ProductModePPDKeyInfo productModePPDKeyInfo[];
// The key list of a mode of the table (exact comparison), or null.
KeywordList KeysOfProductMode(const char* mode);

// Disabled while the print type is Save to Mailbox.
extern const char* const kQWMailboxConstrainArray[];
// Disabled and kept at their default while the print type is Save to Mailbox.
extern const char* const kQWMailboxConstrainandRestoreDefaultArray[];
// Disabled and kept at their default while the job has special pages.
extern const char* const kQWSpecialPageConstrainandRestoreDefaultArray[];

// The options of the panel's own Covers/Separators and Layout groups.
extern const char* const KQWCoverSepGroupKeyArray[];
extern const char* const KQWLayoutGroupKeyArray[];
// The options that make the Advanced Features group, each with its row.
extern const char* const kAdvancedFeaturesKeyArray[];

// Help pages the panel needs ("<name>.htm" in the resource folder Help), and
// the prefix of the margin page chosen by the layout variant.
extern const char* const FeaturesHelpString[];
extern const char* const FeaturesHelpTypeString[];
inline constexpr char kHelpFolder[] = "Help";
inline constexpr char kHelpType[] = "htm";

// Whether the keyword is in the null-terminated list (exact comparison).
bool KeywordInList(KeywordList list, const char* keyword);
std::size_t KeywordCount(KeywordList list);

}  // namespace features
