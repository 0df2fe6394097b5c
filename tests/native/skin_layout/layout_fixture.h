#pragma once
// A small synthetic skin whose every piece and frame is one solid colour, so that a composed
// frame can be predicted with a few rectangle fills, and the window facts of common windows.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skin/data/skin_definition.h"
#include "skin/definition_fixture.h"
#include "skin/layout/frame_facts.h"
#include "skin/layout/frame_layout.h"
#include "skin/layout/frame_metrics.h"
#include "skin/layout/window_styles.h"

namespace skin::testing {

// Frame k (1-based) of each piece; frame 1 is the active look, frame 2 the inactive one.
constexpr Pixel kLeftA = MakePixel(200, 0, 1), kLeftI = MakePixel(100, 0, 1);
constexpr Pixel kRightA = MakePixel(200, 0, 2), kRightI = MakePixel(100, 0, 2);
constexpr Pixel kTopA = MakePixel(200, 0, 3), kTopI = MakePixel(100, 0, 3);
constexpr Pixel kBottomA = MakePixel(200, 0, 4), kBottomI = MakePixel(100, 0, 4);
constexpr Pixel kTitleA = MakePixel(200, 0, 5), kTitleI = MakePixel(100, 0, 5);
constexpr Pixel kMenuA = MakePixel(200, 0, 6), kMenuI = MakePixel(100, 0, 6);
// The colour of frame `frame` of caption button `id` (1 close, 2 maximise, 3 restore,
// 4 minimise); pixel (0, 0) of every frame is magenta.
constexpr Pixel ButtonPixel(int id, int frame) {
    return MakePixel(40 * frame, id, 7);
}

// Boxy's geometry.
constexpr int kBoxyLeft = 3, kBoxyTop = 20, kBoxyRight = 4, kBoxyBottom = 5;
constexpr int kButtonW = 12, kButtonH = 10;

// Frames of one colour each, side by side or (stacked) one above the other.
inline PixelBuffer Strip(int frameW, int frameH, const std::vector<Pixel>& colours,
                         bool stacked = false) {
    const int n = static_cast<int>(colours.size());
    PixelBuffer b(stacked ? frameW : frameW * n, stacked ? frameH * n : frameH);
    for (int k = 0; k < n; ++k) {
        const Rect r = stacked ? Rect{0, k * frameH, frameW, (k + 1) * frameH}
                               : Rect{k * frameW, 0, (k + 1) * frameW, frameH};
        b.FillRect(r, colours[static_cast<std::size_t>(k)]);
    }
    return b;
}

inline PixelBuffer ButtonStrip(int id) {
    PixelBuffer b =
        Strip(kButtonW, kButtonH,
              {ButtonPixel(id, 1), ButtonPixel(id, 2), ButtonPixel(id, 3), ButtonPixel(id, 4)});
    for (int k = 0; k < 4; ++k)
        b.Set(k * kButtonW, 0, kMagentaPixel);
    return b;
}

// The definition of Boxy; `extra` is appended (later keys of a repeated section are not
// read, so tests add their own sections or replace the whole text).
inline std::string BoxyIni() {
    return R"([Personality]
Left=left.bmp
LeftFrame=2
LeftTopHeight=0
LeftBotHeight=0
LeftStretch=0
LeftTrans=0
Right=right.bmp
RightFrame=2
RightTopHeight=0
RightBotHeight=0
RightStretch=0
RightTrans=0
Top=top.bmp
TopFrame=2
TopTopHeight=0
TopBotHeight=0
TopTrans=0
Bottom=bottom.bmp
BottomFrame=2
BottomTopHeight=0
BottomBotHeight=0
BottomTrans=0
TextBack=title.bmp
TextShift=30
TextShiftVert=2
TextRightClip=70
TextAlignment=0
TXTBackleft=3
TXTBackRight=4
menuBar=menubar.bmp
TileMenu=0
TileLeftMenu=0
TileRightMenu=0
[Colours]
ButtonFace=1,2,3
Menubar=4,5,6
TitleTextActive=7,8,9
TitleTextNoActive=10,11,12
[Button.Close]
Action=0
Align=1
Xcoord=16
Ycoord=5
Frame=4
ButtonImage=close.bmp
[Button.Max]
Action=1
Align=1
Xcoord=30
Ycoord=5
Visibility=2
Frame=4
ButtonImage=max.bmp
[Button.Restore]
Action=1
Align=1
Xcoord=30
Ycoord=5
Visibility=1
Frame=4
ButtonImage=restore.bmp
[Button.Min]
Action=2
Align=1
Xcoord=44
Ycoord=5
Visibility=8
Frame=4
ButtonImage=min.bmp
[Button.Icon]
Action=3
Align=0
Xcoord=4
Ycoord=2
Frame=1
ButtonImage=icon.bmp
)";
}

// Boxy's images, with `replace` taking the place of images of the same name (a skin
// archive finds the first entry of a name) or adding others.
inline SkinFixture BoxyFixture(const std::string& ini = BoxyIni(),
                               const std::map<std::string, PixelBuffer>& replace = {}) {
    std::map<std::string, PixelBuffer> images;
    images.emplace("left.bmp", Strip(kBoxyLeft, 8, {kLeftA, kLeftI}));
    images.emplace("right.bmp", Strip(kBoxyRight, 8, {kRightA, kRightI}));
    images.emplace("top.bmp", Strip(8, kBoxyTop, {kTopA, kTopI}, true));
    images.emplace("bottom.bmp", Strip(8, kBoxyBottom, {kBottomA, kBottomI}, true));
    images.emplace("title.bmp", Strip(10, kBoxyTop, {kTitleA, kTitleI}));
    images.emplace("menubar.bmp", Strip(6, 19, {kMenuA, kMenuI}));
    images.emplace("close.bmp", ButtonStrip(1));
    images.emplace("max.bmp", ButtonStrip(2));
    images.emplace("restore.bmp", ButtonStrip(3));
    images.emplace("min.bmp", ButtonStrip(4));
    images.emplace("icon.bmp", Solid(16, 16, MakePixel(0, 0, 99)));
    for (const auto& [name, picture] : replace)
        images.insert_or_assign(name, picture);
    SkinFixture f(ini);
    for (const auto& [name, picture] : images)
        f.Image(name, picture);
    return f;
}

inline std::unique_ptr<TSkinDefinition> LoadDefinition(const SkinFixture& fixture) {
    auto def = std::make_unique<TSkinDefinition>();
    fixture.LoadInto(*def);
    return def;
}

inline std::unique_ptr<TSkinDefinition>
LoadBoxy(const std::string& ini = BoxyIni(),
         const std::map<std::string, PixelBuffer>& replace = {}) {
    return LoadDefinition(BoxyFixture(ini, replace));
}

// A sizeable top-level window with system menu, minimise and maximise boxes.
constexpr std::uint32_t kOverlappedStyle =
    kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kWsMaximizeBox;

inline FrameFacts Facts(std::uint32_t style = kOverlappedStyle, std::uint32_t exStyle = 0,
                        std::string_view className = "TForm1", int showCmd = 1) {
    WindowFactsInput in;
    in.style = style;
    in.exStyle = exStyle;
    in.className = className;
    in.showCmd = showCmd;
    in.hasOwner = true;
    return DeriveFrameFacts(in);
}

// The layout input of a window of the given size and facts, with a measured caption text
// of 40 x 12 pixels.
inline FrameLayoutInput Window(const TSkinDefinition& def, int width, int height,
                               const FrameFacts& facts = Facts(), bool hasMenu = true,
                               bool active = true) {
    FrameLayoutInput in;
    in.width = width;
    in.height = height;
    in.facts = facts;
    in.active = active;
    in.metrics = ComputeFrameMetrics(def, facts, hasMenu, ClassicMetrics());
    in.captionTextWidth = 40;
    in.captionTextHeight = 12;
    return in;
}

// The program's default skin as the build packs it (the first .skn of the skins folder).
inline std::vector<std::uint8_t> DefaultSkinBytes() {
#ifdef QF_DEFAULT_SKIN_DIR
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(QF_DEFAULT_SKIN_DIR, ec)) {
        if (entry.path().extension() != ".skn") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
#endif
    return {};
}

} // namespace skin::testing
