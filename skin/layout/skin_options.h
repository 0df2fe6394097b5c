#pragma once
// The skin component's option sets as bit masks: which kinds of window element are
// skinned (SkinControls), the behaviour switches (Options) and which windows a skin serves
// (SkinFormtype). Bit n of a set stands for the enumeration value with ordinal n.
#include <cstdint>

namespace skin {

enum TSkinControlType : int {
    xcMainMenu,
    xcPopupMenu,
    xcMenuItem,
    xcToolbar,
    xcControlbar,
    xcCombo,
    xcCheckBox,
    xcRadioButton,
    xcProgress,
    xcScrollbar,
    xcEdit,
    xcButton,
    xcBitBtn,
    xcSpeedButton,
    xcSpin,
    xcPanel,
    xcGroupBox,
    xcStatusBar,
    xcTab,
    xcTrackBar,
    xcSystemMenu,
    xcFastReport,
};

enum TSkinOption : int {
    xoMDIScrollbar,
    xoMenuMerge,
    xoTransparent,
    xoPreview,
    xoParentBackGround,
    xoNoFocusRect,
    xoToolbarBK,
    xoToolbarButton,
    xoMDIChildBorder,
    xoMenuBG,
    xoCaptionButtonHint,
    xoFormScrollbar,
};

enum class TSkinFormType : std::uint8_t { sfMainform, sfOnlyThisForm, sfDialog, sfDLL };

using SkinControlSet = std::uint32_t;
using SkinOptionSet = std::uint16_t;

constexpr SkinControlSet ControlBit(TSkinControlType kind) {
    return SkinControlSet{1} << kind;
}
constexpr SkinOptionSet OptionBit(TSkinOption option) {
    return static_cast<SkinOptionSet>(1u << option);
}
constexpr bool Has(SkinControlSet set, TSkinControlType kind) {
    return (set & ControlBit(kind)) != 0;
}
constexpr bool Has(SkinOptionSet set, TSkinOption option) {
    return (set & OptionBit(option)) != 0;
}

// The component's defaults: every control kind but xcMenuItem and xcFastReport; xoPreview,
// xoToolbarBK and xoCaptionButtonHint.
inline constexpr SkinControlSet kDefaultSkinControls = 0x1FFFFBu;
inline constexpr SkinOptionSet kDefaultSkinOptions = 0x448u;

} // namespace skin
