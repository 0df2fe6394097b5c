#pragma once
// A list box whose items carry a check box. It is a standard LISTBOX
// (owner-drawn, with strings), so screen readers and other programs read its
// texts with LB_GETTEXT; each item's data is its check mark, 1 or 0.
// A click on the box or the space bar asks the owner to toggle the mark.
// Rows are as high as the font needs, never lower than the height given at
// creation. Typed letters select the next item that begins with them.
#include "toolkit/control.h"

#include <commctrl.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

namespace tk {

class CheckListBox : public Control {
  public:
    std::function<void()> onSelect;           // selection changed by the user
    std::function<void(int)> onToggleRequest; // user toggled the check of item i
    std::function<void()> onDblClick;
    std::function<void(WPARAM)> onKeyDown;
    std::function<void(WPARAM)> onKeyUp;
    // Dragging an item within the list: the item under the pointer when the
    // drag begins (-1 below the last item), then the item under the drop point.
    std::function<void(int)> onDragStart;
    std::function<void(int)> onDrop;
    // Files dropped from another program (Explorer), in the order given.
    std::function<void(const std::vector<std::wstring>&)> onDropFiles;

    const char* ClassName() const override { return "TCheckListBox"; }
    // `itemHeight` is the least row height.
    void Create(HWND parent, int x, int y, int w, int h, int itemHeight);

    int Count() const;
    int Selected() const;   // -1 for none
    void Select(int index); // -1 selects nothing
    std::wstring Text(int index) const;
    bool IsChecked(int index) const;

    void BeginUpdate();
    void EndUpdate();
    void Clear();
    void Insert(int index, const std::wstring& text, bool checked); // index -1 appends
    void Remove(int index);
    void SetText(int index, const std::wstring& text);
    void SetChecked(int index, bool checked);
    // The colour of the item texts (CLR_DEFAULT: the window-text colour).
    void SetTextColour(COLORREF colour);

    // The list relays mouse messages to this tooltip window itself (see Hints).
    void SetHintWindow(HWND tip) { hintWindow_ = tip; }

    bool OnCommand(WORD code, WORD id) override;
    bool OnDrawItem(DRAWITEMSTRUCT* dis) override;

    int ItemHeight() const { return itemHeight_; }
    int CheckBoxSize() const { return boxSize_; }

  private:
    LRESULT OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    HWND hintWindow_ = nullptr;
    bool InCheckBox(LPARAM lp, int* index) const;
    void RequestToggle(int index);
    int ItemAt(LPARAM point) const; // -1 outside every item
    void DropFiles(HDROP drop);
    void FitRowsTo(HFONT font);
    void TypeAhead(wchar_t typed, DWORD time);
    int minItemHeight_ = 16, itemHeight_ = 16, boxSize_ = 13;
    std::wstring typed_; // the letters of the type-ahead search so far
    DWORD typedAt_ = 0;
    COLORREF textColour_ = CLR_DEFAULT;
    bool dragArmed_ = false, dragging_ = false;
    POINT dragFrom_{};
};

} // namespace tk
