#pragma once
// Owners of Windows handles: one owner per handle, never copied, released once.
#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace tk {

template <typename Traits> class UniqueHandle {
  public:
    using Handle = typename Traits::Handle;
    UniqueHandle() = default;
    explicit UniqueHandle(Handle h) : h_(h) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, Handle{})) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) Reset(std::exchange(o.h_, Handle{}));
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return h_; }
    explicit operator bool() const { return h_ != Handle{}; }
    Handle Release() { return std::exchange(h_, Handle{}); }
    void Reset(Handle h = Handle{}) {
        if (h_ != Handle{}) Traits::Close(h_);
        h_ = h;
    }

  private:
    Handle h_{};
};

template <typename T> struct TypedGdiTraits {
    using Handle = T;
    static void Close(T h) { DeleteObject(h); }
};
struct MenuTraits {
    using Handle = HMENU;
    static void Close(HMENU h) { DestroyMenu(h); }
};
struct IconTraits {
    using Handle = HICON;
    static void Close(HICON h) { DestroyIcon(h); }
};
struct ImageListTraits {
    using Handle = HIMAGELIST;
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};
struct KernelTraits {
    using Handle = HANDLE;
    static void Close(HANDLE h) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
struct MemDcTraits {
    using Handle = HDC;
    static void Close(HDC h) { DeleteDC(h); }
};

using Bitmap = UniqueHandle<TypedGdiTraits<HBITMAP>>;
using Font = UniqueHandle<TypedGdiTraits<HFONT>>;
using Brush = UniqueHandle<TypedGdiTraits<HBRUSH>>;
using Region = UniqueHandle<TypedGdiTraits<HRGN>>;
using Pen = UniqueHandle<TypedGdiTraits<HPEN>>;
using Menu = UniqueHandle<MenuTraits>;
using Icon = UniqueHandle<IconTraits>;
using ImageList = UniqueHandle<ImageListTraits>;
using MemoryDc = UniqueHandle<MemDcTraits>;

// A file handle; INVALID_HANDLE_VALUE counts as none.
class File {
  public:
    explicit File(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (h_) CloseHandle(h_);
    }
    HANDLE Get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

  private:
    HANDLE h_;
};

// Selects a GDI object into a DC for one scope and puts the old one back.
class SelectObjectScope {
  public:
    SelectObjectScope(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    SelectObjectScope(const SelectObjectScope&) = delete;
    SelectObjectScope& operator=(const SelectObjectScope&) = delete;
    ~SelectObjectScope() { SelectObject(dc_, old_); }

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// Which part of a window a DC draws on.
enum class DcArea {
    Client, // GetDC
    Window, // GetWindowDC: the whole window, its frame included
};

// Draws on a DC unmirrored for one scope: a right-to-left layout would mirror what is
// copied to it, and the skin composes its pictures as they are to be seen.
class UnmirroredScope {
  public:
    explicit UnmirroredScope(HDC dc) : dc_(dc), layout_(GetLayout(dc)) {
        if (layout_ & LAYOUT_RTL) SetLayout(dc_, 0);
    }
    UnmirroredScope(const UnmirroredScope&) = delete;
    UnmirroredScope& operator=(const UnmirroredScope&) = delete;
    ~UnmirroredScope() {
        if (layout_ & LAYOUT_RTL) SetLayout(dc_, layout_);
    }

  private:
    HDC dc_;
    DWORD layout_;
};

// A window DC for one scope.
class WindowDc {
  public:
    explicit WindowDc(HWND hwnd, DcArea area = DcArea::Client)
        : hwnd_(hwnd), dc_(area == DcArea::Window ? GetWindowDC(hwnd) : GetDC(hwnd)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    HDC Get() const { return dc_; }

  private:
    HWND hwnd_;
    HDC dc_;
};

} // namespace tk
