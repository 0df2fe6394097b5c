#pragma once
// TSkinListView: a list view. Its column header gets a TSkinHeader (kept in the window
// skinner's list, so it is switched and restored as every control is).
//
// Its scroll bars and border are those of every scrolled control (TSkinScrollbar).
#include "skin/paint/skin_scrollbar.h"

namespace skin {

class TSkinListView : public TSkinScrollbar {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::ListView; }
    void Refresh() override;

  protected:
    bool Attaching() override;
    void AfterMessage(Message& m) override;

  private:
    // Gives the column header its skinner, once it exists.
    void SkinHeader();
};

} // namespace skin
