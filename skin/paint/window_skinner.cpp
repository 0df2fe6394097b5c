#include "skin/paint/window_skinner.h"

#include <utility>

#include "skin/paint/win_skin_pop_menu.h"

namespace skin {
namespace {

// The frame painter replaces this with its own skinner.
std::unique_ptr<IWindowSkinner> DefaultWindowSkinner() {
    return nullptr;
}
std::unique_ptr<IPopupSkinner> DefaultPopupSkinner() {
    return MakeWinSkinPopMenu();
}

WindowSkinnerFactory& WindowFactory() {
    static WindowSkinnerFactory factory;
    return factory;
}
PopupSkinnerFactory& PopupFactory() {
    static PopupSkinnerFactory factory;
    return factory;
}

} // namespace

void SetWindowSkinnerFactory(WindowSkinnerFactory factory) {
    WindowFactory() = std::move(factory);
}

void SetPopupSkinnerFactory(PopupSkinnerFactory factory) {
    PopupFactory() = std::move(factory);
}

std::unique_ptr<IWindowSkinner> MakeWindowSkinner() {
    return WindowFactory() ? WindowFactory()() : DefaultWindowSkinner();
}

std::unique_ptr<IPopupSkinner> MakePopupSkinner() {
    return PopupFactory() ? PopupFactory()() : DefaultPopupSkinner();
}

} // namespace skin
