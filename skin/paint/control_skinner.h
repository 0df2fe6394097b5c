#pragma once
// TSkinControl: the skinner of one control window inside a skinned window, the base of the
// control skinner family (buttons, edits, combo boxes, ...). It sits in front of the
// control's window procedure through the program's one subclass mechanism and paints the
// control from a skin object while the skin is on. The window skinner (TWinSkinForm) chooses
// the member for each control (control_selection.h), keeps the skinners in its list and lets
// them go when it is restored.
//
// Messages, for every member:
// - 0x3523 (kSkinnedQueryMessage) is answered 1 while the skinner is active;
// - 0x3506 (kControlSkinSwitchMessage) switches the skinner off (wParam 0: the control paints
//   itself again) or on (wParam > 0), and repaints the control;
// - 0xBC4A with lParam 0x41A2 paints the control into the DC in wParam and answers 0x41A2;
// - at WM_NCDESTROY the skinner leaves the window's chain and counts as dead; the window
//   skinner frees dead skinners at its next sweep.
// While switched off, every message goes straight on to the control.
//
// Lifetime: the window skinner owns a skinner through ControlSkinnerPtr. Letting it go
// detaches it from the window at once; the object itself lives on until a message it is
// handling has returned (a click may switch the skin off from inside the handler).
#include <windows.h>

#include <memory>

#include "skin/layout/control_rules.h"
#include "toolkit/control.h"
#include "toolkit/subclass.h"

namespace skin {

class TSkinData;
class TWinSkinForm;

inline constexpr UINT kControlSkinSwitchMessage = 0x3506;
inline constexpr UINT kPaintControlToDcMessage = 0xBC4A;
// The Tag that makes a push button or check box draw its parent's background around it.
inline constexpr int kTransparentTag = 5555;

class TSkinControl : public tk::SubclassTarget {
  public:
    TSkinControl(const TSkinControl&) = delete;
    TSkinControl& operator=(const TSkinControl&) = delete;

    // Which member this is.
    virtual ControlSkinner Kind() const = 0;

    // Attaches to a control of the program's toolkit. With `setColour` the control takes the
    // skin's face colour while skinned (its own colour comes back when it is unskinned).
    // False when the control's window cannot be subclassed; the skinner is then unused.
    bool AttachToControl(tk::Control& control, TWinSkinForm* form, TSkinData& data, bool setColour);
    // Attaches to a child window that has no toolkit object (a control of a system dialog).
    bool AttachToWindow(HWND hwnd, TWinSkinForm* form, TSkinData& data);

    // Gives the control its own look back, once: its colour and whatever the member changed.
    virtual void Unskin();
    // Paints again from the current skin (after a skin change).
    virtual void Refresh();
    // Invalidates the control (background too) and paints it now.
    void Repaint();
    // The control's window was made again (message 0x3517).
    virtual void Recreated() {}

    HWND Hwnd() const { return hwnd_; }
    tk::Control* Control() const { return control_; }
    bool Dead() const { return dead_; }
    bool SkinActive() const { return skinActive_ != 0; }
    bool Attached() const { return attached_; }

    // SubclassTarget
    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) final;
    void Hold() final { ++refs_; }
    void Unhold() final;

    // Lets go of the window (the owner's release); the object goes when no message of its
    // is in progress.
    struct Release {
        void operator()(TSkinControl* control) const;
    };

  protected:
    TSkinControl() = default;
    virtual ~TSkinControl();

    // One message as it passes the skinner.
    struct Message {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        LRESULT result = 0;
    };
    // Before the control's own procedure: false when the skinner answered the message alone
    // (m.result), so neither the control nor AfterMessage sees it.
    virtual bool BeforeMessage(Message& m);
    // After the control's own procedure (m.result is its answer; a member may change it).
    virtual void AfterMessage(Message& m);
    // A member's set-up once attached; false gives up (the skinner is not attached then).
    virtual bool Attaching() { return true; }

    // Paints the whole control into `dc` (a DC whose origin is the window's top-left
    // corner), or into the window's own DC when `dc` is null. Failures are reported once and
    // never reach the control.
    void PaintWindow(HDC dc);
    // The member's painting of the control's `r` (the window rectangle at the origin). A
    // member that paints nothing itself (a panel in the face colour) lets the control print
    // itself, so the paint-to-DC message still gives its picture.
    virtual void Paint(HDC dc, const RECT& r);

    // For members that paint the whole control themselves: WM_PAINT and WM_PRINTCLIENT are
    // painted through Paint, WM_ERASEBKGND is answered as done. True when `m` was one.
    bool PaintInstead(Message& m);
    // The hot look of a member lit while the mouse is over the control: true when `m` was a
    // mouse move or leave (`hot` follows it, and the control is repainted on a change).
    bool FollowHot(const Message& m, bool& hot);
    // Fills `area` of the off-screen `canvas` with what lies behind the control: its
    // parent's background when transparent, else the skin's face colour.
    void FillBackground(HDC canvas, const RECT& area) const;

    LRESULT CallPrevious(UINT msg, WPARAM wp, LPARAM lp) const;
    TSkinData& Data() const { return *data_; }
    TWinSkinForm* Form() const { return form_; }
    // The control draws its parent's background around itself (Tag 5555 or xoTransparent).
    bool Transparent() const;

  private:
    bool Attach(HWND hwnd, TWinSkinForm* form, TSkinData& data);
    void Detach();

    HWND hwnd_ = nullptr;
    tk::Control* control_ = nullptr;
    TWinSkinForm* form_ = nullptr;
    TSkinData* data_ = nullptr;
    bool setColour_ = false;
    bool colourSaved_ = false;
    COLORREF savedColour_ = tk::kDefaultColour;
    bool attached_ = false;
    bool dead_ = false; // the window was destroyed
    bool unskinned_ = false;
    unsigned char skinActive_ = 1;
    int refs_ = 1; // the owner's
};

// How the window skinner holds its control skinners.
using ControlSkinnerPtr = std::unique_ptr<TSkinControl, TSkinControl::Release>;

template <class T> ControlSkinnerPtr MakeControlSkinnerOf() {
    return ControlSkinnerPtr(new T);
}

} // namespace skin
