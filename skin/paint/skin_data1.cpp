#include "skin/paint/foreign_class_map.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_stream.h"

namespace skin {

void ConfigureSkinData1(TSkinData& data) {
    data.BeginResourceRead();
    data.SetActive(false);
    data.SetDisableTag(99);
    SkinControlSet controls = 0;
    for (TSkinControlType kind :
         {xcMainMenu, xcPopupMenu, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton,
          xcProgress, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcSpin, xcPanel, xcGroupBox,
          xcStatusBar, xcTab, xcTrackBar, xcSystemMenu})
        controls |= ControlBit(kind);
    data.SetSkinControls(controls);
    data.SetOptions(OptionBit(xoPreview) | OptionBit(xoToolbarBK) | OptionBit(xoCaptionButtonHint));
    data.SetSkin3rd(DefaultForeignClassMap());
    data.SetSkinStore("(none)");
    data.SetSkinFormtype(TSkinFormType::sfMainform);
    data.SetVersion(TSkinData::kVersion);
    data.SetMenuUpdate(true);
    data.SetMenuMerge(false);
    // The resource stores no skin: a count of 0.
    std::vector<std::uint8_t> stored;
    WriteSkinStream({}, stored);
    data.ReadSkinStreamValue(stored);
    data.EndResourceRead();
    data.Loaded();
}

} // namespace skin
