#pragma once
// Base of the child controls. Notifications that Windows sends to a parent
// reach the control object, whatever panel it sits on. Each control is also
// registered on its window under the "ControlOfs" property, where the skin
// engine finds it.
#include <windows.h>

#include <string>

#include "toolkit/subclass.h"

namespace tk {

// "No colour of its own": the system's colour for the control (CLR_DEFAULT's value).
inline constexpr COLORREF kDefaultColour = 0xFF000000u;

class Control : private SubclassTarget {
  public:
    static constexpr const wchar_t* kControlProperty = L"ControlOfs";

    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND Hwnd() const { return hwnd_; }
    static Control* FromHwnd(HWND hwnd);

    void SetBounds(int x, int y, int w, int h);
    RECT Bounds() const; // in the parent's client coordinates
    void SetFont(HFONT font);
    void SetVisible(bool visible);

    // A number the program gives a control; the skin engine leaves a control whose Tag is
    // its "disable" tag (99) unskinned.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // The control's class as the skin engine's selection rules name it ("TButton",
    // "TMemo", ...): the kind of control, not its window class.
    virtual const char* ClassName() const { return "TWinControl"; }
    // The background colour of a control that paints one (a panel); kDefaultColour is the
    // system's button face. Controls without a colour of their own ignore SetColour.
    virtual bool HasColour() const { return false; }
    virtual COLORREF Colour() const { return kDefaultColour; }
    virtual void SetColour(COLORREF /*colour*/) {}

    // Notifications reflected from the parent. Return true when handled.
    virtual bool OnCommand(WORD /*code*/, WORD /*id*/) { return false; }
    virtual bool OnNotify(NMHDR* /*hdr*/, LRESULT* /*result*/) { return false; }
    virtual bool OnDrawItem(DRAWITEMSTRUCT* /*dis*/) { return false; }

    // Routes WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_MEASUREITEM that a
    // parent window received to the control they concern.
    static bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

  protected:
    // Takes a window made elsewhere (by a Window subclass) as this control's.
    void Adopt(HWND hwnd) { Register(hwnd); }
    HWND CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                     HWND parent, int x, int y, int w, int h, int id = 0);

    // Routes the control's own messages through OnSubclassMessage, until the object goes
    // (the program's one subclass mechanism, subclass.h).
    void Subclass();
    virtual LRESULT OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
        return CallPrevious(msg, wp, lp);
    }
    LRESULT CallPrevious(UINT msg, WPARAM wp, LPARAM lp);

  private:
    void Register(HWND hwnd);
    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) final;
    HWND hwnd_ = nullptr;
    bool subclassed_ = false;
    int tag_ = 0;
};

} // namespace tk
