#pragma once
// Fixtures of the skin engine tests: skin files made in memory, forms that register with
// the engine, skinners that record what the manager asks of them, and GUI object counts.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/paint/skin_forms.h"
#include "skin/paint/window_skinner.h"
#include "toolkit/prompts.h"
#include "toolkit/window.h"

namespace qf::test {

// Runs the message loop for `milliseconds` (at least once).
void Pump(int milliseconds = 0);

// A 24-bit BMP file of `width` x `height` filled with one colour (0x00RRGGBB).
std::vector<std::uint8_t> SolidBmp(int width, int height, std::uint32_t rgb);

// A skin file with the definition `ini` and the given extra entries (name, bytes); the
// archive version can be set to one the reader does not know.
std::vector<std::uint8_t>
MakeSkinFile(const std::string& ini,
             const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries = {},
             std::uint32_t version = 20000);

// A file in a fresh folder of the temporary directory, removed with the object.
class TempFile {
  public:
    explicit TempFile(const std::wstring& name, const std::vector<std::uint8_t>& bytes);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();
    const std::wstring& Path() const { return path_; }

  private:
    std::wstring folder_;
    std::wstring path_;
};

// A skin file the definition loading reads completely: named "Test", with a Top piece.
std::vector<std::uint8_t> GoodSkin(const std::string& name = "Test");

// A top-level window of the program that registers with the engine as a form.
class TestForm : public tk::Window, public skin::ISkinForm {
  public:
    explicit TestForm(int tag = 0, const wchar_t* title = L"皮肤测试", bool show = true);
    ~TestForm() override;
    HWND FormHwnd() const override { return Hwnd(); }
    int Tag() const override { return tag_; }

    std::vector<UINT> skinStarts; // lParam of each skin-start message received
    bool answerSkinnedQuery = false;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    int tag_;
};

// What the recording skinners were asked, in order: "setup", "restore", "detach", "drop",
// "rebuild", "colours", "free", each with the window.
struct SkinnerEvent {
    std::string what;
    HWND hwnd;
    std::string className = {}; // for "setup"
};

class SkinnerLog {
  public:
    std::vector<SkinnerEvent> events;
    int live = 0;
    // How often `what` happened for `hwnd` (any window when null).
    int Count(const std::string& what, HWND hwnd = nullptr) const;
    void Clear() { events.clear(); }
};

class RecordingSkinner final : public skin::IWindowSkinner {
  public:
    explicit RecordingSkinner(SkinnerLog& log);
    ~RecordingSkinner() override;
    void Setup(const skin::WindowSkinnerSetup& setup) override;
    HWND Hwnd() const override { return setup_.hwnd; }
    skin::TSkinData* SkinData() const override { return setup_.skinData; }
    skin::SkinnerState State() const override { return state_; }
    void MarkDead() override { state_ = skin::SkinnerState::Dead; }
    void Restore() override { Note("restore"); }
    void QuickDetach() override { Note("detach"); }
    void DropCaptionButtons() override { Note("drop"); }
    void RebuildFrame() override { Note("rebuild"); }
    void ReapplyColours() override { Note("colours"); }
    const skin::WindowSkinnerSetup& Given() const { return setup_; }

  private:
    void Note(const char* what) { log_.events.push_back({what, setup_.hwnd}); }
    SkinnerLog& log_;
    skin::WindowSkinnerSetup setup_;
    skin::SkinnerState state_ = skin::SkinnerState::Attached;
};

class RecordingPopupSkinner final : public skin::IPopupSkinner {
  public:
    explicit RecordingPopupSkinner(SkinnerLog& log) : log_(log) { ++log_.live; }
    ~RecordingPopupSkinner() override { --log_.live; }
    void Attach(HWND hwnd, skin::TSkinData& data) override;
    void Detach() override { log_.events.push_back({"popup-detach", hwnd_}); }
    HWND Hwnd() const override { return hwnd_; }
    skin::TSkinData* SkinData() const override { return data_; }
    void SetMenuBarPopup(bool menuBar) override { menuBar_ = menuBar; }

  private:
    SkinnerLog& log_;
    HWND hwnd_ = nullptr;
    skin::TSkinData* data_ = nullptr;
    bool menuBar_ = false;
};

// Records message boxes instead of showing them.
class RecordingPrompts : public tk::SystemPrompts {
  public:
    struct Box {
        std::wstring text, caption;
        UINT type;
    };
    std::vector<Box> boxes;
    int Message(HWND, const std::wstring& text, const std::wstring& caption, UINT type) override {
        boxes.push_back({text, caption, type});
        return IDOK;
    }
};

// The process's GDI and USER objects. GetGuiResources where the system has it; under Wine,
// which answers 0, the live GDI handles and this process's windows and menus are counted
// by probing the handle values (both tables also accept a handle's bare index).
struct GuiCounts {
    long gdi = 0;
    long user = 0;
    bool probed = false;
};
GuiCounts CountGuiObjects();

// Runs cycle(0) first, so that what is made once per process (window classes, fonts, cached
// DCs) exists before counting, then cycle(1) to cycle(times), and expects the GDI and USER
// object counts to be where they were after the first. Returns the counts after the first.
GuiCounts ExpectNoGuiObjectsLeft(const std::function<void(int)>& cycle, int times = 200);

} // namespace qf::test
