#pragma once
// An image list of equal pictures loaded from a 32-bit bitmap strip,
// with cached 32-bit DIBs of each picture for menus.
#include "toolkit/handles.h"

#include <vector>

namespace tk {

class Images {
  public:
    // Loads a strip resource of `w` x `h` pictures (32-bit with alpha).
    void LoadStrip(const wchar_t* resourceName, int w, int h);

    HIMAGELIST Handle() const { return list_.Get(); }
    int Count() const { return static_cast<int>(menuBitmaps_.size()); }
    // A premultiplied 32-bit bitmap of picture `index`, owned by this list.
    HBITMAP MenuBitmap(int index) const;
    // A new icon of picture `index`; the caller owns it.
    HICON MakeIcon(int index) const;

  private:
    ImageList list_;
    std::vector<Bitmap> menuBitmaps_;
};

} // namespace tk
