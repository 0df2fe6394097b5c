#pragma once
// The container members of the control skinner family, which paint no skin object:
// - TSkinBox: panels, tool bars and forms shown as controls. It only registers the control
//   and, with the set-colour choice, gives it the skin's face colour while skinned.
// - TSkinBoxH: containers of the system's dialogs (nested dialogs, tool bar windows): the
//   background and the static texts on it take the skin's face colour.
// - TSkinSizer: a size grip, drawn in the skin's face colour with its grip lines in the
//   skin's edge colours.
// - TSkinTabSheet: a tab sheet, filled with the face colour; the static texts on it take
//   that colour too.
#include "skin/paint/control_skinner.h"

namespace skin {

class TSkinBox : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Box; }
};

class TSkinBoxH : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::BoxH; }

  protected:
    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
};

class TSkinSizer : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Sizer; }

  protected:
    bool BeforeMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
};

class TSkinTabSheet : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::TabSheet; }
    void Unskin() override;

  protected:
    bool Attaching() override;
    bool BeforeMessage(Message& m) override;
    // Static texts and buttons on the sheet take the face colour it is filled with.
    void AfterMessage(Message& m) override;
};

} // namespace skin
