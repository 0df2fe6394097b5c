#include "skin/paint/skin_messages_win.h"

#include <windows.h>

#include "toolkit/application.h"
#include "toolkit/prompts.h"
#include "toolkit/text.h"

namespace skin {

PromptSkinMessages& PromptSkinMessages::Instance() {
    static PromptSkinMessages messages;
    return messages;
}

void PromptSkinMessages::OlderSkin(std::string_view message) {
    tk::Application& app = tk::Application::Instance();
    app.GetPrompts().Message(GetActiveWindow(), tk::FromUtf8(message), app.Title(), MB_OK);
}

} // namespace skin
