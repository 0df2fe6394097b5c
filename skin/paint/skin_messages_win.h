#pragma once
// The skin reader's one message to the user, shown as a modal box through the
// application's prompts (which tests replace to read it).
#include "skin/data/skin_reader.h"

namespace skin {

class PromptSkinMessages final : public ISkinMessages {
  public:
    static PromptSkinMessages& Instance();
    // An information box with the application title as its caption and an OK button.
    void OlderSkin(std::string_view message) override;
};

} // namespace skin
