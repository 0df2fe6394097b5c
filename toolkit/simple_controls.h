#pragma once
// The small standard controls: multi-line memo, push button, picture button.
#include "toolkit/control.h"

#include <functional>
#include <string>
#include <vector>

namespace tk {

class Memo : public Control {
  public:
    const char* ClassName() const override { return "TMemo"; }
    void Create(HWND parent, int x, int y, int w, int h);
    void Clear();
    void SetText(const std::wstring& text);
    std::wstring Text() const;
    void AppendLine(const std::wstring& line);
};

class Button : public Control {
  public:
    std::function<void()> onClick;
    const char* ClassName() const override { return "TButton"; }
    void Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h);
    bool OnCommand(WORD code, WORD id) override;
    void Click() {
        if (onClick) onClick();
    }
};

// A push button that shows a picture instead of a caption.
class PictureButton : public Button {
  public:
    const char* ClassName() const override { return "TBitBtn"; }
    void Create(HWND parent, HICON picture, int x, int y, int w, int h);
};

// A push button with a drop-down part that opens a menu of `items` under it (a split
// button); a pick runs onPick with the item's index. A click on the face is a click.
class MenuButton : public Button {
  public:
    std::vector<std::wstring> items;
    std::function<void(int)> onPick;
    const char* ClassName() const override { return "TMenuButton"; }
    void Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h);
    bool OnNotify(NMHDR* hdr, LRESULT* result) override;
    // Opens the menu under the button and runs the pick; returns the picked index or -1.
    int DropDown();
};

} // namespace tk
