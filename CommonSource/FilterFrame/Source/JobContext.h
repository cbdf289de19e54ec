// The filter's job context: the job's names, layout texts and every settings
// record read from the options. One instance lives for the whole run; the
// format tables point into it, so it has static storage.
#pragma once

#include <cstdint>

inline constexpr int32_t kStdTextSize = 256;
inline constexpr int32_t kIPAddressStrSize = 40;
inline constexpr int32_t kHostNameSize = 65;

struct PrintTypeOption {
  int32_t PrintType;
  char UserName[25];
  char Password[17];
  int32_t DocumentNameType;
  char DocumentName[65];
  char DelayPrintTime[17];
  char MailboxNumber[5];
  char MailboxPassword[30];
};

struct JBAOption {
  char HostName[33];
  char IPAddress[46];
  int32_t InfoList;
  int32_t InfoSetList;
  int32_t ManageType;
  int32_t UserSettingRadio;
  int32_t UserIDList;
  char UserID[33];
  char UserPassword[17];
  char AccountID[33];
  char StorageID[25];
  char StoragePassword[17];
  int32_t UserInputRadio;
  int32_t AdminUserSettingRadio;
  int32_t AdminUserIDList;
  char AdminUserID[33];
  char AdminUserPassword[17];
  char AdminAccountID[33];
  char AdminStorageID[25];
  char AdminStoragePassword[17];
  int32_t AdminUserInputRadio;
  int32_t InputAuthRadio;
  int32_t InputStrgRadio;
  char InputStorageID[25];
  char InputStoragePassword[17];
  char InputUserID[33];
  char InputUserPassword[17];
  char InputAccountID[33];
  int32_t UserIDNotExist;
};

struct FeaturesOption {
  int32_t TabMarginSwitch;
  int32_t TrimmerSwitch;
  int32_t BookletMarginSwitch;
  char TabMarginShift[5];
  char TrimmerCuttingSize[5];
  int32_t SeparatorList;
  char SeparatorPages[100];
  int32_t AutoFitSwitch;
  char BookletMarginShift[5];
  int32_t NumInSequenceSwitch;
  char NumInSequenceValue[5];
  int32_t OffsetStackingList;
  char OffsetStackingPages[6];
  char OffsetStackingUnits[6];
};

struct WatermarkOption {
  char Name[256];
  int32_t Options;
  int32_t OnlyFirst;
  char Text[256];
  int32_t Orientation;
  int32_t PaperHeight;
  int32_t PaperWidth;
  char FilePath[256];
  int32_t Type;
  char Font[256];
  int32_t FontSize;
  int32_t FontType;
  float ColorR;
  float ColorG;
  float ColorB;
  float ColorA;
  int32_t Angle;
  int32_t Density;
  float Scale;
  float PosHorizontal;
  float PosVertical;
  float Width;
  float Height;
  float hOffset;
  float vOffset;
};

// The sheet the print chain imposes N-up pages on: the job's paper in the
// queue's PPD, and the printable area the chain fits the pages into, in
// points. All zero when the PPD does not give the paper.
struct SheetGeometry {
  double width, height;
  double left, bottom, right, top;
};

struct JobContext {
  char StdUserName[kStdTextSize];
  char StdDocumentName[kStdTextSize];
  char PTStdDocumentName[kStdTextSize];
  char StdNUpInfo[kStdTextSize];
  char StdLayoutInfo[kStdTextSize];
  char StdLayoutDirectionInfo[kStdTextSize];
  char StdLayoutRowInfo[kStdTextSize];
  char StdLayoutColumnInfo[kStdTextSize];
  char IPAddressStr[kIPAddressStrSize];
  PrintTypeOption qpjlOptionPrintType;
  JBAOption qpjlOptionJBA;
  FeaturesOption qpjlOptionFeatures;
  WatermarkOption psOptionWatermark;
  SheetGeometry sheet;
  // The orientation the print chain turns the job's pages to (a
  // WatermarkOrientation value; 0 is upright), from "orientation-requested"
  // or "landscape".
  int32_t chainOrientation;
  char psOptionSpecialPage[kStdTextSize];
};

// The one job context of the process.
extern JobContext jobContext;

// Clears every buffer and record (texts empty, numbers 0).
void ClearJobContext();

// The N-up count: layout rows times columns, 0 when the layout is absent.
int32_t NUpCount();
