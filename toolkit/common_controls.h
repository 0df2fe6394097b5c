#pragma once
// Thin controls over the Windows common controls that the program's own forms do not use,
// for the skin gallery (app/gallery_form.h): each is a tk::Control whose ClassName is the
// class the skin engine's selection rules name (skin/layout/control_rules.cpp).
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/window.h"

namespace tk {

class CheckBox : public Control {
  public:
    const char* ClassName() const override { return "TCheckBox"; }
    // `threeState`: the box can also be mixed (BS_AUTO3STATE).
    void Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h,
                bool threeState = false);
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    void SetState(int state);
    int State() const;
};

class RadioButton : public Control {
  public:
    const char* ClassName() const override { return "TRadioButton"; }
    // `firstOfGroup` starts a new group of radio buttons (WS_GROUP).
    void Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h,
                bool firstOfGroup = false);
    void SetChecked(bool checked);
    bool Checked() const;
};

// A group box (BS_GROUPBOX) that holds the controls it groups as its children, as a panel
// does: it fills its inside with its parent's background (a parent that clips its children
// paints nothing there) and passes its children's colour requests and notifications on.
class GroupBox : public Control {
  public:
    const char* ClassName() const override { return "TGroupBox"; }
    void Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h);

  private:
    LRESULT OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

class Edit : public Control {
  public:
    const char* ClassName() const override { return "TEdit"; }
    void Create(HWND parent, const std::wstring& text, int x, int y, int w, int h,
                DWORD extraStyle = 0);
};

class ComboBox : public Control {
  public:
    const char* ClassName() const override { return "TComboBox"; }
    // `dropDownList`: CBS_DROPDOWNLIST, else CBS_DROPDOWN (an edit with a list). `h` is the
    // height with the list dropped down.
    void Create(HWND parent, int x, int y, int w, int h, bool dropDownList = false);
    void Add(const std::wstring& item);
    void Select(int index);
};

class ListBox : public Control {
  public:
    const char* ClassName() const override { return "TListBox"; }
    void Create(HWND parent, int x, int y, int w, int h);
    void Add(const std::wstring& item);
};

class ScrollBar : public Control {
  public:
    const char* ClassName() const override { return "TScrollBar"; }
    void Create(HWND parent, bool vertical, int x, int y, int w, int h);
    void SetRange(int minimum, int maximum, int page, int position);
};

// A tab sheet: a page of a page control, shown while its tab is selected. Notifications of
// the controls on it reach those controls.
class TabSheet : public Window, public Control {
  public:
    using Window::Hwnd;
    const char* ClassName() const override { return "TTabSheet"; }
    void Create(HWND parent, int x, int y, int w, int h);

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

// A tab control whose tabs show sheets (a page control). The sheets are the control's
// children, placed in its display area.
class PageControl : public Control {
  public:
    const char* ClassName() const override { return "TPageControl"; }
    void Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle = 0);
    // A new tab with its sheet; the sheet is owned by the control.
    TabSheet& AddSheet(const std::wstring& caption);
    void Select(int index);
    int Selected() const;
    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    TabSheet& Sheet(int index) { return *sheets_.at(static_cast<std::size_t>(index)); }
    bool OnNotify(NMHDR* hdr, LRESULT* result) override;

  private:
    void ShowSelected();
    std::vector<std::unique_ptr<TabSheet>> sheets_;
};

class TrackBar : public Control {
  public:
    const char* ClassName() const override { return "TTrackBar"; }
    void Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle = 0);
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
};

// An up-down control set on an edit (its buddy), which shows the number.
class UpDown : public Control {
  public:
    const char* ClassName() const override { return "TUpDown"; }
    void Create(HWND parent, HWND buddy, int minimum, int maximum, int position,
                DWORD extraStyle = 0);
};

class ProgressBar : public Control {
  public:
    const char* ClassName() const override { return "TProgressBar"; }
    void Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle = 0);
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
};

class HeaderControl : public Control {
  public:
    const char* ClassName() const override { return "THeaderControl"; }
    void Create(HWND parent, int x, int y, int w, int h);
    void AddSection(const std::wstring& text, int width);
};

class StatusBar : public Control {
  public:
    const char* ClassName() const override { return "TStatusBar"; }
    // Along the bottom of `parent`, with a size grip.
    void Create(HWND parent);
    // The right edges of the panels (-1: to the end).
    void SetPanels(const std::vector<int>& rightEdges);
    void SetText(int panel, const std::wstring& text);
};

// A list view in report style.
class ListView : public Control {
  public:
    const char* ClassName() const override { return "TListView"; }
    void Create(HWND parent, int x, int y, int w, int h);
    void AddColumn(const std::wstring& caption, int width);
    void AddRow(const std::vector<std::wstring>& cells);
    HWND Header() const;
};

class DateTimePicker : public Control {
  public:
    const char* ClassName() const override { return "TDateTimePicker"; }
    // `extraStyle` DTS_UPDOWN or DTS_TIMEFORMAT for a picker without a drop-down calendar.
    void Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle = 0);
};

} // namespace tk
