#pragma once
// The platform's window style bits, hit-test codes and text drawing flags that the frame
// layout reads and answers with. The values are those of the Windows headers, repeated here
// so that the layout stays portable; the Windows side passes and receives them unchanged.
#include <cstdint>

namespace skin {

// Window styles (GWL_STYLE).
inline constexpr std::uint32_t kWsPopup = 0x80000000u;
inline constexpr std::uint32_t kWsChild = 0x40000000u;
inline constexpr std::uint32_t kWsBorder = 0x00800000u;
inline constexpr std::uint32_t kWsDlgFrame = 0x00400000u;
inline constexpr std::uint32_t kWsCaption = kWsBorder | kWsDlgFrame;
inline constexpr std::uint32_t kWsSysMenu = 0x00080000u;
inline constexpr std::uint32_t kWsThickFrame = 0x00040000u;
inline constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;
inline constexpr std::uint32_t kWsMaximizeBox = 0x00010000u;
// DS_MODALFRAME: a dialog template's modal frame, seen in the window style.
inline constexpr std::uint32_t kDsModalFrame = 0x00000080u;
// DS_SETFOREGROUND: a standard dialog with this style stays unskinned.
inline constexpr std::uint32_t kDsSetForeground = 0x00000200u;

inline constexpr std::uint32_t kWsVScroll = 0x00200000u;
inline constexpr std::uint32_t kWsHScroll = 0x00100000u;
inline constexpr std::uint32_t kWsTabStop = 0x00010000u;

// Control styles.
inline constexpr std::uint32_t kBsTypeMask = 0x0000000Fu;
inline constexpr std::uint32_t kBsPushButton = 0x0u;
inline constexpr std::uint32_t kBsDefPushButton = 0x1u;
inline constexpr std::uint32_t kBsCheckBox = 0x2u;
inline constexpr std::uint32_t kBsAutoCheckBox = 0x3u;
inline constexpr std::uint32_t kBsRadioButton = 0x4u;
inline constexpr std::uint32_t kBs3State = 0x5u;
inline constexpr std::uint32_t kBsAuto3State = 0x6u;
inline constexpr std::uint32_t kBsGroupBox = 0x7u;
inline constexpr std::uint32_t kBsAutoRadioButton = 0x9u;
inline constexpr std::uint32_t kBsOwnerDraw = 0xBu;
inline constexpr std::uint32_t kBsIcon = 0x40u;
inline constexpr std::uint32_t kBsBitmap = 0x80u;
inline constexpr std::uint32_t kBsLeftText = 0x20u;
inline constexpr std::uint32_t kBsMultiLine = 0x2000u;
inline constexpr std::uint32_t kCbsTypeMask = 0x3u;
inline constexpr std::uint32_t kCbsSimple = 0x1u;
inline constexpr std::uint32_t kSbsSizeBox = 0x08u;
inline constexpr std::uint32_t kSbsSizeGrip = 0x10u;
inline constexpr std::uint32_t kTcsButtons = 0x0100u;
inline constexpr std::uint32_t kTcsOwnerDrawFixed = 0x2000u;
inline constexpr std::uint32_t kDtsUpDown = 0x0001u;

// Extended window styles (GWL_EXSTYLE).
inline constexpr std::uint32_t kWsExDlgModalFrame = 0x00000001u;
inline constexpr std::uint32_t kWsExMdiChild = 0x00000040u;
inline constexpr std::uint32_t kWsExContextHelp = 0x00000400u;
// Set (with WS_EX_RIGHT and WS_EX_RTLREADING) on windows whose text reads right to left.
inline constexpr std::uint32_t kWsExLeftScrollbar = 0x00004000u;
inline constexpr std::uint32_t kWsExAppWindow = 0x00040000u;
inline constexpr std::uint32_t kWsExLayoutRtl = 0x00400000u;

// Hit-test codes (WM_NCHITTEST results).
inline constexpr int kHtNowhere = 0;
inline constexpr int kHtClient = 1;
inline constexpr int kHtCaption = 2;
inline constexpr int kHtSysMenu = 3;
inline constexpr int kHtMenu = 5;
inline constexpr int kHtMinButton = 8;
inline constexpr int kHtMaxButton = 9;
inline constexpr int kHtLeft = 10;
inline constexpr int kHtRight = 11;
inline constexpr int kHtTop = 12;
inline constexpr int kHtTopLeft = 13;
inline constexpr int kHtTopRight = 14;
inline constexpr int kHtBottom = 15;
inline constexpr int kHtBottomLeft = 16;
inline constexpr int kHtBottomRight = 17;
inline constexpr int kHtBorder = 18;
inline constexpr int kHtClose = 20;
inline constexpr int kHtHelp = 21;

// DrawText flags.
inline constexpr unsigned kDtRight = 0x0002u;
inline constexpr unsigned kDtSingleLine = 0x0020u;
inline constexpr unsigned kDtNoPrefix = 0x0800u;
inline constexpr unsigned kDtEndEllipsis = 0x8000u;
inline constexpr unsigned kDtRtlReading = 0x20000u;

// WM_SIZE types.
inline constexpr int kSizeRestored = 0;
inline constexpr int kSizeMinimized = 1;
inline constexpr int kSizeMaximized = 2;

// ShowWindow commands as the window placement reports them.
inline constexpr int kSwShowMinimized = 2;
inline constexpr int kSwShowMaximized = 3;
inline constexpr int kSwMinimize = 6;
inline constexpr int kSwShowMinNoActive = 7;

} // namespace skin
