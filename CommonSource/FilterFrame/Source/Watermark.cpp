#include "Watermark.h"

#include "JobContext.h"
#include "TicketKeys.h"

namespace {
constexpr WatermarkOption& W = jobContext.psOptionWatermark;
}  // namespace

const TicketDataRow WatermarkticketData[25] = {
    {WMARKNameTicket, W.Name, sizeof W.Name, GetTicketString},
    {WMARKOptionsTicket, &W.Options, sizeof W.Options, GetTicketInteger},
    {WMARKOnlyFirstTicket, &W.OnlyFirst, sizeof W.OnlyFirst, GetTicketInteger},
    {WMARKTextTicket, W.Text, sizeof W.Text, GetTicketStringConvertedToPrtLang},
    {WMARKOrientationTicket, &W.Orientation, sizeof W.Orientation, GetTicketInteger},
    {WMARKPaperHeightTicket, &W.PaperHeight, sizeof W.PaperHeight, GetTicketInteger},
    {WMARKPaperWidthTicket, &W.PaperWidth, sizeof W.PaperWidth, GetTicketInteger},
    {WMARKFilePathTicket, W.FilePath, sizeof W.FilePath, GetTicketStringConvertedToPrtLang},
    {WMARKTypeTicket, &W.Type, sizeof W.Type, GetTicketInteger},
    {WMARKFontTicket, W.Font, sizeof W.Font, GetTicketString},
    {WMARKFontSizeTicket, &W.FontSize, sizeof W.FontSize, GetTicketInteger},
    {WMARKFontTypeTicket, &W.FontType, sizeof W.FontType, GetTicketInteger},
    {WMARKColorRTicket, &W.ColorR, sizeof W.ColorR, GetTicketFloat},
    {WMARKColorGTicket, &W.ColorG, sizeof W.ColorG, GetTicketFloat},
    {WMARKColorBTicket, &W.ColorB, sizeof W.ColorB, GetTicketFloat},
    {WMARKColorATicket, &W.ColorA, sizeof W.ColorA, GetTicketFloat},
    {WMARKAngleTicket, &W.Angle, sizeof W.Angle, GetTicketInteger},
    {WMARKDensityTicket, &W.Density, sizeof W.Density, GetTicketInteger},
    {WMARKScaleTicket, &W.Scale, sizeof W.Scale, GetTicketFloat},
    {WMARKPosHorizontalTicket, &W.PosHorizontal, sizeof W.PosHorizontal, GetTicketFloat},
    {WMARKPosVerticalTicket, &W.PosVertical, sizeof W.PosVertical, GetTicketFloat},
    {WMARKWidthTicket, &W.Width, sizeof W.Width, GetTicketFloat},
    {WMARKHeightTicket, &W.Height, sizeof W.Height, GetTicketFloat},
    {WMARKhOffsetTicket, &W.hOffset, sizeof W.hOffset, GetTicketFloat},
    {WMARKvOffsetTicket, &W.vOffset, sizeof W.vOffset, GetTicketFloat},
};

int WatermarkGetTicketFromPDE(char* const* arguments) {
  return GetTicketFromArray(arguments, WatermarkticketData);
}

void WatermarkResetWriter() {}

void WatermarkOutputPSCommandFromFilter(int, int) {}
