// render: a preview of a skinned window frame without text, written as a 24-bit BMP.
//
// The placement is the plain one of the skinned window frame for a normal (not
// maximised) sizeable window with a system menu, minimise and maximise boxes and a
// menu bar: border pieces, caption strip with the title background and the visible
// caption buttons, and the menu bar background. The client area is ButtonFace.
#include "tools/skntool/bmp_encode.h"
#include "tools/skntool/command.h"
#include "tools/skntool/definition_file.h"

#include "skin/data/frame_draw.h"
#include "skin/data/pixel_ops.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace skntool {

namespace {

constexpr int kMaxRenderSize = 4096;
// Room the preview leaves for the caption text, between the title background's margins.
constexpr int kPreviewTextWidth = 96;
// Around the window: where the magenta parts of transparent border pieces show.
constexpr skin::Pixel kBackdrop = skin::MakePixel(204, 208, 214);

struct WindowState {
    bool active = true;
    bool maximised = false;
    bool minBox = true;
    bool maxBox = true;
    bool helpBox = false;
    bool sysMenu = true;
};

// Whether a Visibility (first) or Visibility1 (second) value lets a button show.
bool Allows(int value, bool first, const WindowState& w) {
    const bool minOrMax = w.minBox || w.maxBox;
    switch (value) {
    case 0:
        return true;
    case 1:
        return w.maximised;
    case 2:
        return !w.maximised;
    case 3:
        return w.active;
    case 4:
        return !w.active;
    case 6:
    case 8:
        return first ? minOrMax && w.sysMenu : minOrMax;
    case 7:
        return !w.maxBox;
    case 9:
        return !w.minBox;
    case 10:
        return first ? w.helpBox && !w.minBox && !w.maxBox : w.helpBox;
    default:
        // 100 (MDI buttons in the menu bar), 200 (dialog frames), 1000..2000 (asked of the
        // window) do not apply to this preview; 201..999 show only by the first value.
        return first && value >= 201 && value <= 999;
    }
}

bool Visible(const skin::TDataSkinSysButton& b, const WindowState& w) {
    if (b.bitmap.IsEmpty() || b.frameCount < 1) return false;
    if (!Allows(b.visibility, true, w) || !Allows(b.visibility1, false, w)) return false;
    return !(b.action == 0 && !w.sysMenu);
}

int FrameFor(const skin::TDataSkinObject& piece, bool active) {
    return active || piece.frameCount < 2 ? 1 : 2;
}

int PieceExtent(int size, int frames) {
    return frames > 0 ? size / frames : size;
}

skin::PixelBuffer Render(const skin::TSkinDefinition& def, int width, int height, bool active) {
    const skin::ISystemMetrics& system = skin::ClassicMetrics();
    const WindowState state{active};
    skin::PixelBuffer canvas(width, height, kBackdrop);

    const int lw = PieceExtent(def.left.bitmap.Width(), def.left.frameCount);
    const int rw = PieceExtent(def.right.bitmap.Width(), def.right.frameCount);
    const int th = PieceExtent(def.top.bitmap.Height(), def.top.frameCount);
    const int bh = PieceExtent(def.bottom.bitmap.Height(), def.bottom.frameCount);
    const int menuHeight = system.Metric(skin::kMetricCyMenu);

    const skin::Pixel face =
        skin::PixelFromColour(skin::ResolveColour(def.colours[skin::kColButtonFace], system));
    canvas.FillRect(skin::Rect{lw, th, width - rw, height - bh}, face);

    // Border pieces: side by side frames for Left and Right, stacked for Top and Bottom.
    auto piece = [&](const skin::TDataSkinBorder& p, const skin::Rect& target, bool vertical) {
        skin::DrawNineSlice(canvas, target, p.bitmap, vertical, p.tile != 0, p.trans != 0,
                            p.frameCount, FrameFor(p, active), p.margins);
    };
    piece(def.left, skin::Rect{0, 0, lw, height}, false);
    piece(def.right, skin::Rect{width - rw, 0, width, height}, false);
    piece(def.bottom, skin::Rect{lw, height - bh, width - rw, height}, true);
    piece(def.top, skin::Rect{lw, 0, width - rw, th}, true);

    // Title background behind where the caption text would be.
    const skin::TDataSkinTitle& title = def.title;
    const int textLeft = title.margins.left;
    const int textRight =
        std::min(textLeft + kPreviewTextWidth + title.textBackLeft + title.textBackRight,
                 width - title.margins.right);
    if (!title.bitmap.IsEmpty() && textRight > textLeft) {
        skin::DrawNineSlice(canvas, skin::Rect{textLeft, 0, textRight, th}, title.bitmap, false,
                            false, true, title.frameCount, FrameFor(title, active),
                            skin::Margins{title.textBackLeft, 0, title.textBackRight, 0});
    }

    // Caption buttons at their stored places.
    for (const auto& b : def.captionButtons) {
        if (!Visible(*b, state)) continue;
        const int w = b->bitmap.Width() / b->frameCount;
        const int h = b->bitmap.Height();
        int x = 0;
        switch (b->align) {
        case 0:
            x = b->xcoord;
            break;
        case 1:
            x = width - b->xcoord;
            break;
        case 2:
        case 8:
            x = textLeft - w - b->xcoord;
            break;
        case 3:
        case 9:
            x = textRight + b->xcoord;
            break;
        default:
            continue; // menu bar (MDI) buttons are not part of this preview
        }
        const int frame = b->frameCount < 4 || active ? 1 : 4;
        skin::DrawFrameStretched(canvas, skin::Rect{x, b->ycoord, x + w, b->ycoord + h}, b->bitmap,
                                 true, b->frameCount, frame);
    }

    // Menu bar background.
    const skin::Rect bar{lw, th, width - rw, th + menuHeight};
    if (def.menuBar) {
        const skin::TDataSkinObject& m = *def.menuBar;
        skin::DrawNineSlice(canvas, bar, m.bitmap, false, m.tile == 1, false, m.frameCount,
                            FrameFor(m, active), m.margins);
    } else {
        canvas.FillRect(bar, skin::PixelFromColour(
                                 skin::ResolveColour(def.colours[skin::kColMenubar], system)));
    }
    return canvas;
}

bool ParseSize(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end && value >= 1 && value <= kMaxRenderSize;
}

} // namespace

int CmdRender(Args args) {
    int width = 0;
    int height = 0;
    bool active = true;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--inactive") {
            active = false;
        } else if ((args[i] == "--width" || args[i] == "--height") && i + 1 < args.size()) {
            int& target = args[i] == "--width" ? width : height;
            if (!ParseSize(args[i + 1], target))
                return Fail(args[i] + " takes a size from 1 to " + std::to_string(kMaxRenderSize));
            ++i;
        } else {
            return Fail("unknown option '" + args[i] + "'");
        }
    }
    if (width == 0 || height == 0) return Fail("render needs --width W and --height H");

    skin::TSkinDefinition def;
    if (!LoadDefinitionFile(ArgPath(args[0]), def)) return 1;
    const std::vector<uint8_t> bmp = EncodeBmp(Render(def, width, height, active), 24);
    std::string error;
    if (!WriteFileBytes(ArgPath(args[1]), bmp, error)) return Fail(error);
    return 0;
}

} // namespace skntool
