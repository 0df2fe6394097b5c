#include "skin/paint/control_painting.h"

#include <memory>
#include <string>
#include <vector>

#include "skin/data/frame_draw.h"
#include "skin/paint/dib_surface.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// The canvases, one per nesting level of paints in progress. Never destroyed: painting may
// happen as late as the process's own finalisers.
struct CanvasPool {
    std::vector<std::unique_ptr<DibSurface>> surfaces;
    std::size_t inUse = 0;
};

CanvasPool& Pool() {
    static auto* pool = new CanvasPool;
    return *pool;
}

} // namespace

CanvasLease::CanvasLease(int width, int height) : width_(width), height_(height) {
    CanvasPool& pool = Pool();
    if (pool.inUse == pool.surfaces.size()) pool.surfaces.push_back(std::make_unique<DibSurface>());
    surface_ = pool.surfaces[pool.inUse++].get();
    ok_ = surface_->Ensure(width, height);
    // GDI may still be writing into the bits from the last paint.
    if (ok_) GdiFlush();
}

CanvasLease::~CanvasLease() {
    --Pool().inUse;
}

HDC CanvasLease::Dc() const {
    return surface_->Dc();
}

PixelBuffer& CanvasLease::Pixels() {
    return surface_->View();
}

void CanvasLease::CopyTo(HDC dc, int x, int y) const {
    if (!ok_) return;
    GdiFlush();
    BitBlt(dc, x, y, width_, height_, surface_->Dc(), 0, 0, SRCCOPY);
}

COLORREF PlainColour(const TSkinData& data, Colour colour) {
    return ResolveColour(colour, data.Metrics()) & 0xFFFFFFu;
}

COLORREF SkinColour(const TSkinData& data, int index) {
    return PlainColour(data, data.Definition().colours[static_cast<std::size_t>(index)]);
}

COLORREF FaceColour(const TSkinData& data) {
    return SkinColour(data, kColButtonFace);
}

void FillFace(HDC dc, const RECT& r, const TSkinData& data) {
    if (HBRUSH brush = data.BackgroundBrush()) {
        FillRect(dc, &r, brush);
        return;
    }
    tk::Brush face(CreateSolidBrush(FaceColour(data)));
    FillRect(dc, &r, face.Get());
}

void PaintParentBackground(HWND control, HDC dc) {
    const HWND parent = GetParent(control);
    if (!parent) return;
    POINT at{0, 0};
    MapWindowPoints(control, parent, &at, 1);
    // The control's own client origin may not be its window's corner (a bordered edit).
    RECT window = tk::WindowRectOf(control);
    POINT client{0, 0};
    ClientToScreen(control, &client);
    at.x -= client.x - window.left;
    at.y -= client.y - window.top;
    const int saved = SaveDC(dc);
    POINT old{};
    OffsetViewportOrgEx(dc, -at.x, -at.y, &old);
    const RECT parentClient = tk::ClientRectOf(parent);
    IntersectClipRect(dc, parentClient.left, parentClient.top, parentClient.right,
                      parentClient.bottom);
    SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
}

void DrawObjectFrame(PixelBuffer& pixels, const Rect& target, const TDataSkinObject& object,
                     int frame) {
    if (object.bitmap.IsEmpty()) return;
    DrawNineSlice(pixels, target, object.bitmap, false, object.tile != 0, object.trans == 1,
                  object.frameCount, frame, object.margins);
}

void DrawCentredText(HDC dc, std::wstring_view text, const RECT& r, bool disabled) {
    if (disabled) SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    RECT box = r;
    const std::wstring copy(text);
    DrawTextW(dc, copy.c_str(), static_cast<int>(copy.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS);
}

void DrawFocusAroundText(HDC dc, std::wstring_view text, const RECT& r, UINT format,
                         const RECT& bounds) {
    const std::wstring copy(text);
    RECT measured = r;
    DrawTextW(dc, copy.c_str(), static_cast<int>(copy.size()), &measured,
              (format & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT |
                  DT_NOCLIP);
    const LONG width = measured.right - measured.left;
    const LONG height = measured.bottom - measured.top;
    RECT focus{r.left, r.top, r.left + width, r.top + height};
    if (format & DT_CENTER) OffsetRect(&focus, ((r.right - r.left) - width) / 2, 0);
    if (format & DT_RIGHT) OffsetRect(&focus, (r.right - r.left) - width, 0);
    if (format & (DT_VCENTER | DT_SINGLELINE))
        OffsetRect(&focus, 0, ((r.bottom - r.top) - height) / 2);
    InflateRect(&focus, 2, 1);
    IntersectRect(&focus, &focus, &bounds);
    if (IsRectEmpty(&focus)) return;
    // DrawFocusRect draws with XOR in the text colour's complement: black on white.
    const COLORREF textColour = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &focus);
    SetTextColor(dc, textColour);
    SetBkColor(dc, back);
}

bool ShowsFocusRect(HWND control) {
    return (SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

bool ShowsAccessKeys(HWND control) {
    return (SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) == 0;
}

HFONT ControlFont(HWND control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace skin
