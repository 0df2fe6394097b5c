#include "toolkit/image_list.h"

#include "toolkit/dib.h"
#include "toolkit/errors.h"

#include <cstring>

namespace tk {
namespace {

HBITMAP MakeDib(int w, int h, void** bits) {
    return CreateTopDownDib32(w, h, bits);
}

} // namespace

void Images::LoadStrip(const wchar_t* resourceName, int w, int h) {
    Bitmap strip(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), resourceName,
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!strip) throw Error(L"missing picture resource");
    DIBSECTION ds{};
    GetObjectW(strip.Get(), sizeof(ds), &ds);
    int count = w > 0 ? ds.dsBm.bmWidth / w : 0;
    list_.Reset(ImageList_Create(w, h, ILC_COLOR32, count, 0));
    ImageList_Add(list_.Get(), strip.Get(), nullptr);

    // Menus want premultiplied alpha; the strip holds straight alpha, bottom-up rows.
    const auto* src = static_cast<const uint8_t*>(ds.dsBm.bmBits);
    int stride = ds.dsBm.bmWidthBytes;
    int height = ds.dsBm.bmHeight;
    bool topDown = ds.dsBmih.biHeight < 0;
    menuBitmaps_.clear();
    for (int i = 0; i < count; ++i) {
        void* bits = nullptr;
        Bitmap bmp(MakeDib(w, h, &bits));
        auto* dst = static_cast<uint8_t*>(bits);
        for (int y = 0; y < h && y < height; ++y) {
            const uint8_t* row =
                src + static_cast<size_t>(topDown ? y : height - 1 - y) * stride + i * w * 4;
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = row + x * 4;
                uint8_t* q = dst + (static_cast<size_t>(y) * w + x) * 4;
                unsigned a = p[3];
                q[0] = static_cast<uint8_t>(p[0] * a / 255);
                q[1] = static_cast<uint8_t>(p[1] * a / 255);
                q[2] = static_cast<uint8_t>(p[2] * a / 255);
                q[3] = static_cast<uint8_t>(a);
            }
        }
        menuBitmaps_.push_back(std::move(bmp));
    }
}

HBITMAP Images::MenuBitmap(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return menuBitmaps_[static_cast<size_t>(index)].Get();
}

HICON Images::MakeIcon(int index) const {
    return ImageList_GetIcon(list_.Get(), index, ILD_NORMAL);
}

} // namespace tk
