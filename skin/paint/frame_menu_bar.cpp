#include "skin/paint/frame_menu_bar.h"

#include <utility>

namespace skin {
namespace {

FrameMenuBarFactory& Factory() {
    static FrameMenuBarFactory factory;
    return factory;
}

} // namespace

void SetFrameMenuBarFactory(FrameMenuBarFactory factory) {
    Factory() = std::move(factory);
}

std::unique_ptr<IFrameMenuBar> MakeFrameMenuBar(TWinSkinForm& form) {
    return Factory() ? Factory()(form) : nullptr;
}

} // namespace skin
