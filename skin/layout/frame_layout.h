#pragma once
// The layout of a whole skinned frame for one window size and state: where the border
// pieces, the caption strip, the caption text, the caption buttons, the window icon, the
// menu bar and the client area lie, all in window coordinates (origin at the window's
// top-left corner). The frame painting, the hit test and the window shape all read it.
//
// The caption text is measured by the caller (the platform's text functions, the caption
// font): it hands in the extent of the text as drawn, " " + window text + "  ".
#include <cstdint>
#include <functional>
#include <vector>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/layout/caption_button_rules.h"
#include "skin/layout/frame_facts.h"
#include "skin/layout/frame_metrics.h"

namespace skin {

// Around the window text in the caption.
inline constexpr const char* kCaptionPrefix = " ";
inline constexpr const char* kCaptionSuffix = "  ";

// Where the window icon goes: this far from the caption's left edge.
inline constexpr int kIconLeft = 8;
// Dialog frames have no icon: left-aligned caption text moves this far left.
inline constexpr int kDialogTextPull = 16;
// Right-to-left caption text moves this far right instead of being cut at the buttons.
inline constexpr int kRtlTextPush = 10;
// The topmost rows of a sizeable window's caption strip resize it from the top.
inline constexpr int kTopSizingRows = 4;
// How far along an edge from a corner the sizing zone counts as the corner.
inline constexpr int kDefaultCornerGrip = 16;

struct FrameLayoutInput {
    int width = 0; // window size
    int height = 0;
    FrameFacts facts;
    bool active = true;
    FrameMetrics metrics;
    FrameInsets maximisedInsets; // see MaximisedInsets; used only while maximised
    int captionTextWidth = 0;    // the measured caption text
    int captionTextHeight = 0;
    // The window's icon bitmap (small icon size on magenta): icon buttons whose skin image is
    // empty take its size; 0 x 0 when the window has none.
    FrameSize iconBitmap;
    FrameSize smallIcon{16, 16}; // SM_CXSMICON x SM_CYSMICON
    // For an MDI frame: its active child is maximised (the MDI buttons show in the bar).
    bool mdiChildMaximised = false;
    // The window's answer to 0x3515 for buttons with Visibility 1000..2000.
    std::function<bool(int visibility, int action)> askWindow;
    int cornerGrip = kDefaultCornerGrip; // SM_CXSIZE suits
};

struct CaptionTextLayout {
    Rect rect;                  // the caption text rectangle, title background margins included
    Rect drawRect;              // where the text is drawn: `rect` less those margins
    Rect backgroundRect;        // the title background, full caption height; empty without image
    Colour colour = 0;          // TitleTextActive or TitleTextNoActive (resolve system colours)
    unsigned drawTextFlags = 0; // single line, no prefix, end ellipsis (+ right, RTL reading)
};

struct CaptionButtonLayout {
    const TDataSkinSysButton* button = nullptr;
    Rect rect; // the image's size, at its place
    bool visible = false;
    bool enabled = true;
    bool inMenuBar = false; // align 100: drawn in the menu bar
    bool icon = false;      // action 3 or 11: shows the window icon
};

struct FrameLayout {
    // False when the system keeps measuring and painting the frame: frame skinning off, a
    // window without caption, a maximised or minimised MDI child.
    bool skinned = false;
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool minimised = false;
    bool active = true;
    bool sizeable = false;
    FrameMetrics metrics;
    FrameInsets insets; // non-zero only while maximised
    Rect shown;         // the window less the insets
    Rect client;        // the client area
    Rect caption;       // the caption strip
    Rect menuBar;       // the menu bar rows; empty without
    // The border pieces' places; empty while maximised (the Top piece then covers `caption`).
    Rect leftPiece;
    Rect topPiece;
    Rect rightPiece;
    Rect bottomPiece;
    CaptionTextLayout text;
    std::vector<CaptionButtonLayout> buttons; // one per skin caption button, in list order
    int rightButtonSpan = 0;                  // largest Xcoord of the visible right-aligned buttons
    Rect iconRect;                            // where the window's icon is drawn (small icon size)
    bool iconVisible = false;                 // a visible button shows the window icon
    int cornerGrip = kDefaultCornerGrip;
};

FrameLayout LayoutFrame(const TSkinDefinition& def, const FrameLayoutInput& in);

} // namespace skin
