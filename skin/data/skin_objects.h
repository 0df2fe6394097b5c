#pragma once
// Skin objects: the drawable elements a skin definition is turned into. Each is a
// frame strip (a bitmap of equal frames) plus the numbers that say how to cut and
// draw it. Objects own their bitmaps.
#include <cstdint>
#include <string>

#include "skin/data/colour.h"
#include "skin/data/frame_draw.h"
#include "skin/data/pixel_buffer.h"

namespace skin {

class TDataSkinObject {
  public:
    explicit TDataSkinObject(std::string objectName = {});
    virtual ~TDataSkinObject() = default;
    // Objects are held by pointer in slots; copying one would slice it.
    TDataSkinObject(const TDataSkinObject&) = delete;
    TDataSkinObject& operator=(const TDataSkinObject&) = delete;

    // The class name as tools report it ("TDataSkinObject", "TDataSkinBorder", ...).
    virtual const char* ClassName() const { return "TDataSkinObject"; }

    // Width of one frame of a horizontal strip; 0 when the frame count is below 1.
    int FrameWidth() const;

    Margins margins;        // parts of each frame drawn unscaled
    PixelBuffer bitmap;     // the frame strip; empty when the skin names no usable image
    std::int32_t trans = 0; // non-zero: magenta pixels are transparent
    std::int32_t tile = 0;  // non-zero: nine-slice drawing tiles the centre
    std::string name;       // the section the object was read from, or its fixed name
    std::int32_t frameCount = 0;
    std::int32_t style = 0;
    // Colour numbers read as integers; -1 means not set.
    std::int32_t normalColour = -1;
    std::int32_t mouseOverColour = -1;
    std::int32_t pressedColour = -1;
    // Text colours read as colour text.
    Colour normalColour2 = SystemColour(kSysButtonText);
    Colour mouseOverColour2 = SystemColour(kSysButtonText);
    Colour pressedColour2 = SystemColour(kSysButtonText);
};

// A skin object with a second image: the border pieces, Progress, Tabs (its Border),
// ComboButton (its mirrored copy) and the up-down buttons (their glyphs).
class TDataSkinBorder : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    const char* ClassName() const override { return "TDataSkinBorder"; }

    PixelBuffer bitmap2;
};

// Push buttons, with the check box and radio button strips.
class TDataSkinButton : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    const char* ClassName() const override { return "TDataSkinButton"; }

    PixelBuffer checkBitmap;
    PixelBuffer radioBitmap;
    std::int32_t radioFrameCount = 0;
    std::int32_t checkFrameCount = 0;
    // Whether the skin gave NormalColour2, MouseOverColour2 and PressedColour2; painters
    // keep the control's own text colour otherwise.
    std::uint8_t normalColour2Given = 0;
    std::uint8_t mouseOverColour2Given = 0;
    std::uint8_t pressedColour2Given = 0;
};

// The caption text background and the caption text settings.
class TDataSkinTitle : public TDataSkinObject {
  public:
    // Marks a text colour that the skin does not set.
    static constexpr Colour kNoTextColour = 0x1FFFFFFF;

    using TDataSkinObject::TDataSkinObject;
    const char* ClassName() const override { return "TDataSkinTitle"; }

    std::int32_t textAlignment = 0;
    std::int32_t textBackground = 0;
    std::int32_t fontHeight = 14;
    std::int32_t textBackLeft = 0;
    std::int32_t textBackRight = 0;
    Colour activeTextColour = kNoTextColour;
    Colour inactiveTextColour = kNoTextColour;
};

// One caption button.
class TDataSkinSysButton : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    const char* ClassName() const override { return "TDataSkinSysButton"; }

    std::int32_t action = 0;
    std::int32_t align = 0;
    std::int32_t xcoord = 0;
    std::int32_t ycoord = 0;
    std::int32_t combineOp = -1;
    std::int32_t visibility = 0;
    std::int32_t visibility1 = 0;
};

// The group box label.
class TDataSkinBoxLabel : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    const char* ClassName() const override { return "TDataSkinBoxLabel"; }

    std::int32_t backgroundLeftShift = 0;
    std::int32_t backgroundRightShift = 0;
    std::int32_t backgroundAlignment = 0;
};

// The built-in track bar channels used when a skin has no Track or TRACKVERT image:
// 16 x 4 (horizontal) or 4 x 16 (vertical) in silver, grey and white.
PixelBuffer BuiltinTrackBitmap(bool vertical);

} // namespace skin
