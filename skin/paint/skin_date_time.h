#pragma once
// TSkinDateTime: a date-time picker with a drop-down calendar. Its sunken border is drawn as
// the edit's (PaintSkinBorder), and a TArrowButton stands over the picker's own drop-down
// button.
// TArrowButton: a small window of its own over the picker's button, painted from the skin's
// ComboxArrow: hot while the mouse is over it, pressed while the left button is down on it
// (control_parts.h: normal, pressed, disabled, hot). A press is handed to the picker at the
// same place, so the calendar drops down as it would. The button goes when the skin does.
// A picker in time or up-down mode has no drop-down button and gets the edit's skinner
// instead (control_rules.cpp). Without a ComboxArrow image only the border is skinned.
#include <memory>

#include "skin/layout/control_frames.h"
#include "skin/paint/control_skinner.h"
#include "toolkit/window.h"

namespace skin {

class TSkinDateTime;

class TArrowButton : public tk::Window {
  public:
    TArrowButton(TSkinDateTime& owner, TSkinData& data);
    ~TArrowButton() override;
    bool Create(HWND picker, const RECT& place);
    ButtonLook Look() const;
    int Frame() const;
    // Paints the button into `dc` (its client origin at the DC's origin).
    void PaintTo(HDC dc);

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    TSkinDateTime& owner_;
    TSkinData& data_;
    HWND picker_ = nullptr;
    bool hot_ = false;
    bool pressed_ = false;
};

class TSkinDateTime : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::DateTime; }
    void Unskin() override;
    // The arrow button while the skin is on (null without a ComboxArrow image).
    TArrowButton* Arrow() const { return arrow_.get(); }
    HWND ArrowHwnd() const { return arrow_ ? arrow_->Hwnd() : nullptr; }

  protected:
    bool Attaching() override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;

  private:
    RECT ArrowPlace() const;
    void DropArrow();
    std::unique_ptr<TArrowButton> arrow_;
    bool clipChildrenAdded_ = false;
};

} // namespace skin
