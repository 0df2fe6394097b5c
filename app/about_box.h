#pragma once
// The about box: one non-modal window, created hidden at start.
#include "toolkit/window.h"

namespace qf {

class TAboutBox : public tk::Window {
public:
    static constexpr const wchar_t* kClassName = L"TAboutBox";
    void Create();
};

} // namespace qf
