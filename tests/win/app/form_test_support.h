#pragma once
// A main window in a scratch application folder, with every question, dialog,
// shell launch and sound answered or recorded by the test.
#include "app/main_form.h"
#include "common/test_support.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qf::test {

struct ShownMessage {
    std::wstring text, caption;
    UINT type;
};

class ScriptedPrompts : public tk::Prompts {
  public:
    std::vector<ShownMessage> messages;
    std::deque<int> messageAnswers;                      // default IDOK
    std::deque<std::optional<std::wstring>> fileAnswers; // default: cancel
    std::vector<tk::FileDialogRequest> fileRequests;
    std::deque<std::wstring> folderAnswers;                            // default: cancel (empty)
    std::vector<std::pair<std::wstring, std::wstring>> folderRequests; // title, initial folder
    std::vector<HWND> folderOwners;
    // Runs once while the next folder picker is up, before it answers.
    std::function<void()> whilePickerIsUp;

    int Message(HWND, const std::wstring& text, const std::wstring& caption, UINT type) override;
    std::optional<std::wstring> OpenFileName(HWND, const tk::FileDialogRequest& r) override;
    std::optional<std::wstring> SaveFileName(HWND, const tk::FileDialogRequest& r) override;
    std::wstring BrowseForFolder(HWND owner, const std::wstring& title,
                                 const std::wstring& initial) override;
    // The font dialog: answered with `fontAnswer` (cancel when empty).
    std::optional<std::pair<LOGFONTW, COLORREF>> fontAnswer;
    std::vector<std::pair<LOGFONTW, COLORREF>> fontRequests;
    bool PickFont(HWND, LOGFONTW& font, COLORREF& colour) override;

  private:
    std::optional<std::wstring> NextFile(const tk::FileDialogRequest& r);
};

struct ShellCall {
    std::wstring verb, file, parameters, folder;
    int show;
};

class RecordingShell : public ShellLauncher {
  public:
    std::vector<ShellCall> calls;
    bool answer = true; // what the shell says of every launch
    bool Execute(HWND, const std::wstring& verb, const std::wstring& file,
                 const std::wstring& parameters, const std::wstring& folder, int show) override;
};

class RecordingSound : public tk::SoundPlayer {
  public:
    std::vector<std::wstring> played;
    void PlayAsync(const std::wstring& path) override { played.push_back(path); }
};

std::string ReadBytes(const std::wstring& path);

// Runs this thread's messages as the program's message loop does: the forms'
// keyboard interface first (Tab, Enter, Esc; Alt and a letter).
void PumpAsTheProgram(int milliseconds = 0);
// A key pressed and released on the control with the focus, with Shift and Ctrl
// held as asked (the thread's key state says so), then the messages run as in
// the program.
void PressKey(WPARAM key, bool shift = false, bool ctrl = false);
// Characters typed into the control with the focus.
void Type(const std::wstring& text);

// The program's folder layout with the three samples and a save sound.
struct FormFixture {
    ScratchFolder folder;
    ScriptedPrompts prompts;
    RecordingShell shell;
    RecordingSound sound;
    std::unique_ptr<TForm1> form;

    explicit FormFixture(bool withSamples = true);
    SIZE screen{1024, 768}; // the screen the window is scaled to
    // The program's folder as the program finds it, and where the files it writes go
    // when that folder cannot be written.
    bool appFolderWritable = true;
    std::wstring userDataFolder;
    ~FormFixture();
    void Start(); // creates the window, which runs the start-up sequence
    // Shows the window as the program does at start, lets it hide in the
    // notification area after its first activation, and brings it back from there.
    void ShowFromTheTray();
    // Puts the shipped default skin into the folder (皮肤), for the skin step to switch on.
    void AddDefaultSkin() const;
    HMENU Tray() const { return form->PopupMenu2(); }
    std::vector<std::wstring> MirrorCaptions() const;
    std::vector<std::wstring> ListTexts() const;
    std::vector<int> Checks() const; // item data of every list item
    // Mouse actions on list item `index` at `x` pixels from its left edge.
    LPARAM ItemPoint(int index, int x = 80) const;
    void Click(int index, int x = 80);
    void Drag(int from, int to);               // to = -1 drops below the last item
    void SetList(const std::string& gbkLines); // loads these lines as a list file
};

// The main window with the default skin switched on by its own skin step.
struct SkinnedForm : FormFixture {
    SkinnedForm() {
        AddDefaultSkin();
        Start();
        PumpMessages(400); // the skin is on a quarter of a second after the skin step
    }
};

} // namespace qf::test
