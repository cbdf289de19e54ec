// The print-settings keys that travel from the print-dialog plug-ins to the
// job filter. Writer and reader both take their names from here.
#pragma once

#define QRN_TICKET_PREFIX "com.kelvarion.qrn.printsettings."
// Declares a key whose text is the prefix followed by the constant's own name.
#define QRN_TICKET_KEY(name) inline constexpr char name[] = QRN_TICKET_PREFIX #name

// Print type
QRN_TICKET_KEY(PrintTypeTicketKey);
QRN_TICKET_KEY(PrintTypeUserNameTicketKey);
QRN_TICKET_KEY(PrintTypePasswordTicketKey);
QRN_TICKET_KEY(DocumentNameTypeTicketKey);
QRN_TICKET_KEY(DocumentNameTicketKey);
QRN_TICKET_KEY(DelayPrintTicketKey);
QRN_TICKET_KEY(PrintTypeMBNTicketKey);
QRN_TICKET_KEY(PrintTypeMBNPasswordTicketKey);
QRN_TICKET_KEY(PrintTypeProductTypeTicketKey);

// Accounting, common
QRN_TICKET_KEY(JBAMacHostNameStringTicket);
QRN_TICKET_KEY(JBAIPAddressStringTicket);
QRN_TICKET_KEY(JBAInfoListTicketKey);
QRN_TICKET_KEY(JBAInfoSetListTicketKey);
QRN_TICKET_KEY(JBAManageTypeListTicketKey);
QRN_TICKET_KEY(JBAUserSettingRadioBtnTicket);
QRN_TICKET_KEY(JBAUserIDListCtrlTicket);
QRN_TICKET_KEY(JBAUserIDTextEditTicket);
QRN_TICKET_KEY(JBAUserPasswordTextEditTicket);
QRN_TICKET_KEY(JBAAccountIDTextEditTicket);
QRN_TICKET_KEY(JBAStorageIDTextEditTicket);
QRN_TICKET_KEY(JBAStoragePasswordTextEditTicket);
QRN_TICKET_KEY(JBAUserInputRadioBtnTicket);
QRN_TICKET_KEY(JBAInputAuthRadioBtnTicketKey);
QRN_TICKET_KEY(JBAInputStrgRadioBtnTicketKey);
QRN_TICKET_KEY(JBAInputStorageIDTextEditTicket);
QRN_TICKET_KEY(JBAInputStoragePasswordTextEditTicket);
QRN_TICKET_KEY(JBAInputUserIDTextEditTicket);
QRN_TICKET_KEY(JBAInputUserPasswordTextEditTicket);
QRN_TICKET_KEY(JBAInputAccountIDTextEditTicket);

// Accounting, administrator
QRN_TICKET_KEY(JBAAdminUserSettingRadioBtnTicket);
QRN_TICKET_KEY(JBAAdminUserIDListCtrlTicket);
QRN_TICKET_KEY(JBAAdminUserIDTextEditTicket);
QRN_TICKET_KEY(JBAAdminUserPasswordTextEditTicket);
QRN_TICKET_KEY(JBAAdminAccountIDTextEditTicket);
QRN_TICKET_KEY(JBAAdminStorageIDTextEditTicket);
QRN_TICKET_KEY(JBAAdminStoragePasswordTextEditTicket);
QRN_TICKET_KEY(JBAAdminUserInputRadioBtnTicket);

// Finishing
QRN_TICKET_KEY(TabMarginSwitchTicket);
QRN_TICKET_KEY(TrimmerSwitchTicket);
QRN_TICKET_KEY(BookletMarginSwitchTicket);
QRN_TICKET_KEY(TabMarginMMShiftTicket);
QRN_TICKET_KEY(TrimmerMMCuttingSizeTicket);
QRN_TICKET_KEY(SeparatorPageListTicket);
QRN_TICKET_KEY(SeparatorPageTicket);
QRN_TICKET_KEY(AutoFitSwitchTicket);
QRN_TICKET_KEY(BookletMarginMMShiftTicket);
QRN_TICKET_KEY(NumInSequenceSwitchTicket);
QRN_TICKET_KEY(NumInSequenceLArrowTicket);
QRN_TICKET_KEY(OffsetStackingListTicket);
QRN_TICKET_KEY(OffsetStackingPagesLArrowTicket);
QRN_TICKET_KEY(OffsetStackingUnitsLArrowTicket);

// Watermark (written by a print-dialog component outside this system)
QRN_TICKET_KEY(WMARKNameTicket);
QRN_TICKET_KEY(WMARKOptionsTicket);
QRN_TICKET_KEY(WMARKOnlyFirstTicket);
QRN_TICKET_KEY(WMARKTextTicket);
QRN_TICKET_KEY(WMARKOrientationTicket);
QRN_TICKET_KEY(WMARKPaperHeightTicket);
QRN_TICKET_KEY(WMARKPaperWidthTicket);
QRN_TICKET_KEY(WMARKFilePathTicket);
QRN_TICKET_KEY(WMARKTypeTicket);
QRN_TICKET_KEY(WMARKFontTicket);
QRN_TICKET_KEY(WMARKFontSizeTicket);
QRN_TICKET_KEY(WMARKFontTypeTicket);
QRN_TICKET_KEY(WMARKColorRTicket);
QRN_TICKET_KEY(WMARKColorGTicket);
QRN_TICKET_KEY(WMARKColorBTicket);
QRN_TICKET_KEY(WMARKColorATicket);
QRN_TICKET_KEY(WMARKAngleTicket);
QRN_TICKET_KEY(WMARKDensityTicket);
QRN_TICKET_KEY(WMARKScaleTicket);
QRN_TICKET_KEY(WMARKPosHorizontalTicket);
QRN_TICKET_KEY(WMARKPosVerticalTicket);
QRN_TICKET_KEY(WMARKWidthTicket);
QRN_TICKET_KEY(WMARKHeightTicket);
QRN_TICKET_KEY(WMARKhOffsetTicket);
QRN_TICKET_KEY(WMARKvOffsetTicket);

// Special pages (written by a print-dialog component outside this system)
QRN_TICKET_KEY(QPIFCommandFileNameTicket);

// The keys whose values are protected passwords (scrambled, then Base64):
// what a job file, a log or another user must not be handed.
inline constexpr const char* kProtectedPasswordTicketKeys[] = {
    PrintTypePasswordTicketKey,         PrintTypeMBNPasswordTicketKey,         JBAUserPasswordTextEditTicket,
    JBAStoragePasswordTextEditTicket,   JBAInputStoragePasswordTextEditTicket, JBAInputUserPasswordTextEditTicket,
    JBAAdminUserPasswordTextEditTicket, JBAAdminStoragePasswordTextEditTicket,
};

// The preference the two plug-ins share: the print-type panel keeps the
// chosen print type (a value of TicketValues.h's print types) under it, and
// the Features panel reads it to know whether the job goes to a mailbox.
inline constexpr char kPrintTypeReference[] = QRN_TICKET_PREFIX "PrintTypeReference";

// Options of the print system itself
inline constexpr char NumberUpOptionKey[] = "number-up";
inline constexpr char LayoutDirectionOptionKey[] = "com.apple.print.PrintSettings.PMLayoutDirection..n.";
inline constexpr char LayoutRowsOptionKey[] = "com.apple.print.PrintSettings.PMLayoutRows..n.";
inline constexpr char LayoutColumnsOptionKey[] = "com.apple.print.PrintSettings.PMLayoutColumns..n.";

#undef QRN_TICKET_KEY

// Keys written by the plug-ins that keep the dialogs' own state and presets;
// the filter does not read them.
#define QRN_TICKET_KEY(name) inline constexpr char name[] = QRN_TICKET_PREFIX #name
QRN_TICKET_KEY(BookletMarginInchesShiftTicket);
QRN_TICKET_KEY(BookletMarginInchesTextEditTicket);
QRN_TICKET_KEY(BookletMarginMMTextEditTicket);
QRN_TICKET_KEY(BookletMarginMMRadioTicket);
QRN_TICKET_KEY(BookletMarginInchesRadioTicket);
QRN_TICKET_KEY(TabMarginInchesShiftTicket);
QRN_TICKET_KEY(TabMarginInchesTextEditTicket);
QRN_TICKET_KEY(TabMarginMMTextEditTicket);
QRN_TICKET_KEY(TabMarginMMRadioTicket);
QRN_TICKET_KEY(TabMarginInchesRadioTicket);
QRN_TICKET_KEY(TrimmerInchesShiftTicket);
QRN_TICKET_KEY(TrimmerInchesTextEditTicket);
QRN_TICKET_KEY(TrimmerMMShiftTicket);
QRN_TICKET_KEY(TrimmerMMTextEditTicket);
QRN_TICKET_KEY(TrimmerMMRadioTicket);
QRN_TICKET_KEY(TrimmerInchesRadioTicket);
QRN_TICKET_KEY(NumInSequenceTextEditTicket);
QRN_TICKET_KEY(OffsetStackingPagesTextEditTicket);
QRN_TICKET_KEY(OffsetStackingUnitsTextEditTicket);
QRN_TICKET_KEY(JBAHostNameStringTicket);
QRN_TICKET_KEY(JBALoginTextEditTicket);
QRN_TICKET_KEY(JBAAdminLoginTextEditTicket);
QRN_TICKET_KEY(JBALastInfoCheckboxTicket);
QRN_TICKET_KEY(JBAAdminLastInfoCheckboxTicket);
QRN_TICKET_KEY(JBAUserIDFormatCheckboxTicket);
QRN_TICKET_KEY(JBAAdminUserIDFormatCheckboxTicket);
QRN_TICKET_KEY(JBAAccountIDFormatCheckboxTicket);
QRN_TICKET_KEY(JBAAdminAccountIDFormatCheckboxTicket);

// Written by a print-dialog component outside this system; the Features
// plug-in reads it.
QRN_TICKET_KEY(SpecialPageRecordCountTicket);
#undef QRN_TICKET_KEY
