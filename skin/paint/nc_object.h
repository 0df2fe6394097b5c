#pragma once
// The objects of a skinned frame's non-client area that react to the mouse: the caption
// buttons here, the menu bar items with the menu painter. One of them at most is the frame's
// hot object, the one under the mouse or pressed.
#include <cstddef>

#include "skin/data/pixel_buffer.h"
#include "skin/layout/caption_button_rules.h"

namespace skin {

class TWinSkinForm;

class TNCObject {
  public:
    explicit TNCObject(TWinSkinForm& form) : form_(form) {}
    TNCObject(const TNCObject&) = delete;
    TNCObject& operator=(const TNCObject&) = delete;
    virtual ~TNCObject() = default;

    // Another hot object is reset first; a visible object becomes hot, pressed, and paints.
    virtual void Press();
    // A visible object shows hot again.
    virtual void Release();
    // The mouse is on the object: it becomes the hot one (another is reset first).
    virtual void Hover();
    // Back to normal; no object is hot and the caption button hint goes.
    virtual void Reset();
    virtual void Paint() {}

    TWinSkinForm& Form() const { return form_; }

    Rect rect; // in window coordinates
    bool visible = false;
    ButtonState state = ButtonState::Normal;
    bool enabled = true;

  protected:
    TWinSkinForm& form_;
};

// One caption button: entry `index` of the skin's caption button list.
class TWinSysButton final : public TNCObject {
  public:
    TWinSysButton(TWinSkinForm& form, std::size_t index) : TNCObject(form), index_(index) {}
    std::size_t Index() const { return index_; }
    void Paint() override;

  private:
    std::size_t index_;
};

} // namespace skin
