#pragma once
// The loaded skin definition: the skin objects, colour tables and caption buttons that
// a skin file's definition is turned into, and the definition loading that fills them.
//
// The definition keeps its state between loads as the skin component does: the border
// pieces, Title and Buttons always exist and are read again; every other object slot is
// emptied and refilled from the new skin; the derived ComboxArrow and Toolbar objects
// are made on first use and kept.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skin/data/caption_buttons.h"
#include "skin/data/colour.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_objects.h"
#include "skin/data/skin_reader.h"
#include "skin/data/system_colours.h"

namespace skin {

// Entries of the colour table.
enum SkinColourIndex : int {
    kColWindowText = 0,
    kColTitleTextActive = 1,
    kColTitleTextNoActive = 2,
    kColButtonFace = 3,
    kColButtonText = 4,
    kColButtonHilight = 5,
    kColButtonlight = 6,
    kColButtonShadow = 7,
    kColButtonDkShadow = 8,
    // 9 and 10 are not read.
    kColHilightText = 11,
    kColHilight = 12,
    kColMenubar = 13,
    kColMenuBarText = 14,
    kColMenuText = 15,
    kColMenu = 16,
    kColFrame = 17, // the colour of the Top border piece, set after loading
    kColScrollbar = 18,
    kSkinColourCount = 19,
};

inline constexpr int kCustomColourCount = 10;

// The [Colours] key of a colour table entry ("" for the entries not read).
const char* SkinColourKey(int index);

class TSkinDefinition {
  public:
    TSkinDefinition();
    TSkinDefinition(const TSkinDefinition&) = delete;
    TSkinDefinition& operator=(const TSkinDefinition&) = delete;

    // Set while no definition has been loaded completely.
    bool notReady = true;

    std::string skinName;
    std::array<Colour, kSkinColourCount> colours{};
    std::array<std::uint8_t, kSkinColourCount> colourDefined{}; // 1: given by the skin
    std::vector<Colour> sectionColours;                         // [Colour...] sections
    std::array<Colour, kCustomColourCount> customColours{};
    // The colour of the window background brush (ButtonFace, as stored).
    Colour backgroundBrushColour = SystemColour(kSysButtonFace);

    // Always present.
    TDataSkinBorder left{"Left"};
    TDataSkinBorder right{"Right"};
    TDataSkinBorder top{"Top"};
    TDataSkinBorder bottom{"Bottom"};
    TDataSkinTitle title{"Title"};
    TDataSkinButton buttons{"Buttons"};
    CaptionButtonList captionButtons;

    // Present only when the skin names an image for them.
    std::unique_ptr<TDataSkinObject> menuBar; // [Personality] menuBar, named "Personality"
    std::unique_ptr<TDataSkinBorder> progress;
    std::unique_ptr<TDataSkinObject> progressChunk;
    std::unique_ptr<TDataSkinObject> groupBoxEdge;
    std::unique_ptr<TDataSkinBoxLabel> groupBox;
    std::unique_ptr<TDataSkinBorder> tabs;
    std::unique_ptr<TDataSkinObject> statusBarEdges;
    std::unique_ptr<TDataSkinObject> tabPane;
    std::unique_ptr<TDataSkinObject> toolBars;
    std::unique_ptr<TDataSkinBorder> comboButton;
    std::unique_ptr<TDataSkinObject> sunkEdge;
    std::unique_ptr<TDataSkinObject> extraImages;
    std::unique_ptr<TDataSkinObject> headerbar;
    std::unique_ptr<TDataSkinObject> menuItem;
    std::unique_ptr<TDataSkinObject> menuBackground;
    std::unique_ptr<TDataSkinObject> scrollbar;
    std::unique_ptr<TDataSkinObject> horzScroll;
    std::unique_ptr<TDataSkinObject> vertScroll;
    std::unique_ptr<TDataSkinObject> horzScrollThumb;
    std::unique_ptr<TDataSkinObject> vertScrollThumb;
    std::unique_ptr<TDataSkinObject> thumbHorz;  // Trackbar.ThumbHorz
    std::unique_ptr<TDataSkinObject> thumbVert;  // Trackbar.ThumbVert
    std::unique_ptr<TDataSkinObject> thumbLeft;  // Trackbar.ThumbLeft
    std::unique_ptr<TDataSkinObject> thumbRight; // Trackbar.ThumbRight
    std::unique_ptr<TDataSkinObject> thumbUp;    // Trackbar.ThumbUp
    std::unique_ptr<TDataSkinObject> thumbDown;  // Trackbar.ThumbDown
    std::unique_ptr<TDataSkinBorder> upDownHorz;
    std::unique_ptr<TDataSkinBorder> upDownVert;
    // Present after every load (the built-in channels when the skin has none).
    std::unique_ptr<TDataSkinObject> track;
    std::unique_ptr<TDataSkinObject> trackVert;

    // Derived objects, made on first use and kept across loads.
    std::unique_ptr<TDataSkinObject> comboxArrow;
    std::unique_ptr<TDataSkinObject> toolbar;

    // Every skin object that exists, caption buttons excluded, in a fixed order.
    std::vector<const TDataSkinObject*> Objects() const;
};

// Runs the definition loading on `def` from the definition `ini`, taking bitmaps from
// `reader`. System colours and metrics come from `system`. A bitmap entry that is not a
// valid BMP image throws BmpDecodeError and leaves the load unfinished (`notReady` set).
void LoadSkinDefinition(TSkinDefinition& def, const TQuickIni& ini, const TSkinReader& reader,
                        const ISystemMetrics& system);

// Loads the first entry of `reader` whose name contains ".ini" as the definition (an
// empty one when there is none) and runs the definition loading with it. A definition
// over kMaxDefinitionBytes is refused: false, and nothing loaded.
bool LoadSkinDefinition(TSkinDefinition& def, const TSkinReader& reader,
                        const ISystemMetrics& system);

// A whole skin load as the skin component runs it: read the archive; on success load the
// first entry whose name contains ".ini" as the definition (an empty one when there is
// none) and run the definition loading. Returns false, leaving the previous skin objects
// as they were, when the archive is refused (`readStatus` says why; TooLarge also for a
// definition over kMaxDefinitionBytes). Throws BmpDecodeError
// as LoadSkinDefinition does.
bool LoadSkin(TSkinDefinition& def, std::span<const std::uint8_t> raw, const ISystemMetrics& system,
              ISkinMessages* messages = nullptr, SkinReadStatus* readStatus = nullptr);

} // namespace skin
