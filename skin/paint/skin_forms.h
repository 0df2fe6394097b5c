#pragma once
// The application's forms as the skin engine sees them. A form (the main window, the about
// box) registers itself while it exists; the skin manager finds the form object of a window
// here, sweeps the registered forms when skinning is switched on, and leaves a form whose
// Tag is 99 unskinned.
#include <windows.h>

#include <vector>

namespace skin {

class ISkinForm {
  public:
    virtual ~ISkinForm() = default;
    // The form's window; null while it has none.
    virtual HWND FormHwnd() const = 0;
    // The form's Tag; 99 keeps the form unskinned.
    virtual int Tag() const { return 0; }
};

// The forms of the application in the order they registered.
class TSkinForms {
  public:
    // Adds `form` once; a form registered again keeps its place.
    static void Add(ISkinForm* form);
    static void Remove(ISkinForm* form);
    static const std::vector<ISkinForm*>& All();
    // The registered form whose window is `hwnd`, or null.
    static ISkinForm* FromHwnd(HWND hwnd);
};

// Registers a form for the life of this object.
class SkinFormRegistration {
  public:
    explicit SkinFormRegistration(ISkinForm* form) : form_(form) { TSkinForms::Add(form_); }
    SkinFormRegistration(const SkinFormRegistration&) = delete;
    SkinFormRegistration& operator=(const SkinFormRegistration&) = delete;
    ~SkinFormRegistration() { TSkinForms::Remove(form_); }

  private:
    ISkinForm* form_;
};

} // namespace skin
