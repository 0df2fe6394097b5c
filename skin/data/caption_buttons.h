#pragma once
// The caption buttons of a skin: one per [BUTTON...] section, plus the three MDI child
// buttons at the end of the list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skin/data/quick_ini.h"
#include "skin/data/skin_bitmap_loader.h"
#include "skin/data/skin_objects.h"

namespace skin {

using CaptionButtonList = std::vector<std::unique_ptr<TDataSkinSysButton>>;

// Actions of the three MDI child buttons (minimise, restore, close of the active child).
inline constexpr int kMdiMinimiseAction = 7;
inline constexpr int kMdiRestoreAction = 8;
inline constexpr int kMdiCloseAction = 9;

// Whether section `name` describes a caption button: its upper-case name begins with
// "BUTTON" but is none of BUTTON, BUTTONS, BUTTON.RADIO and BUTTON.CHECKBOX, and it is
// not hidden for good (Action -1 with a Visibility other than 0).
bool IsCaptionButtonSection(const TQuickIni& ini, std::string_view name);

// Replaces `buttons` with the caption buttons of the definition: those of the sections
// in `sectionNames` (file order; a repeated name reads its first section each time; at
// most kMaxCaptionButtonSections of them), then the three MDI buttons cut from
// [MDICONTROLS] Image. Numbers are clamped as ReadSkinNumber does.
void LoadCaptionButtons(CaptionButtonList& buttons, const TQuickIni& ini,
                        const std::vector<std::string>& sectionNames, SkinBitmapLoader& bitmaps);

// The frame count of a caption button whose section gives no frame key (or 0): 6, or
// for a non-empty image 3 when width / height is at most 3.8; 6 for a negative action.
int DerivedCaptionButtonFrames(const PixelBuffer& image, int action);

} // namespace skin
