// The names under which settings reach the filter from print dialogs that do
// not load the driver's plug-ins: the printer's own PPD options (custom
// options with one parameter each, written by examples/ppd/make-ppds.py) and
// IPP's job attributes, which the scheduler passes as options.
#pragma once

// Print type and stored jobs
inline constexpr char kPrintTypeOption[] = "QRPrintType";  // Normal, Secure, Sample, Delayed, Mailbox
inline constexpr char kJobUserNameOption[] = "QRJobUserName";
inline constexpr char kJobPasscodeOption[] = "QRJobPasscode";
inline constexpr char kJobDocumentNameOption[] = "QRJobDocumentName";
inline constexpr char kJobDelayTimeOption[] = "QRJobDelayTime";  // HH:MM
inline constexpr char kMailboxNumberOption[] = "QRMailboxNumber";
inline constexpr char kMailboxPasscodeOption[] = "QRMailboxPasscode";

// Accounting
inline constexpr char kAccountUserIDOption[] = "QRAccountUserID";
inline constexpr char kAccountPasswordOption[] = "QRAccountPassword";
inline constexpr char kAccountIDOption[] = "QRAccountID";

// Finishing: the values of the feature windows, beside the printer's
// on/off options of the same features
inline constexpr char kTabShiftOption[] = "QRTabMarginShiftEx";      // True, False
inline constexpr char kTabShiftAmountOption[] = "QRTabShiftAmount";  // millimetres, one decimal
inline constexpr char kTrimmingOption[] = "QRTrimming";              // True, False
inline constexpr char kTrimWidthOption[] = "QRTrimWidth";            // finished width, millimetres
inline constexpr char kSeparatorOption[] = "QRIntSheet";             // None, Tray1, Tray2, MSI
inline constexpr char kSeparatorPagesOption[] = "QRSeparatorPages";  // "3,5,10"
inline constexpr char kNumberingOption[] = "QRTabNumberInSequence";  // True, False
inline constexpr char kNumberingStartOption[] = "QRTabNumberStart";
inline constexpr char kOffsetOption[] = "QRJog";  // None, Job, Set, Pages, Copies
inline constexpr char kOffsetCountOption[] = "QROffsetCount";
inline constexpr char kBookletShiftOption[] = "QRBookletShift";      // whole millimetres
inline constexpr char kBookletAutoFitOption[] = "QRBookletAutoFit";  // True, False

// Watermark: a preset or a text of one's own
inline constexpr char kNumberUpLayoutOption[] = "number-up-layout";  // lrtb, lrbt, ..., btrl
inline constexpr char kWatermarkOption[] = "QRWatermark";            // None, Draft, Confidential, Copy, DoNotCopy
inline constexpr char kWatermarkTextOption[] = "QRWatermarkText";

// The page the watermark is drawn for
inline constexpr char kPageSizeOption[] = "PageSize";
inline constexpr char kMediaAttribute[] = "media";
inline constexpr char kOrientationAttribute[] = "orientation-requested";
inline constexpr char kLandscapeOption[] = "landscape";

// IPP's own job attributes
inline constexpr char kJobPasswordAttribute[] = "job-password";
inline constexpr char kJobPasswordEncryptionAttribute[] = "job-password-encryption";
inline constexpr char kJobAccountIDAttribute[] = "job-account-id";
inline constexpr char kJobAccountingUserIDAttribute[] = "job-accounting-user-id";
