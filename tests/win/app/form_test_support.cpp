#include "app/form_test_support.h"

#include "shell/com_apartment.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/application.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <shellapi.h>

#include <utility>

#include <gtest/gtest.h>

namespace qf::test {

int ScriptedPrompts::Message(HWND, const std::wstring& text, const std::wstring& caption,
                             UINT type) {
    messages.push_back({text, caption, type});
    if (messageAnswers.empty()) return IDOK;
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<std::wstring> ScriptedPrompts::NextFile(const tk::FileDialogRequest& r) {
    fileRequests.push_back(r);
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::wstring> ScriptedPrompts::OpenFileName(HWND, const tk::FileDialogRequest& r) {
    return NextFile(r);
}
std::optional<std::wstring> ScriptedPrompts::SaveFileName(HWND, const tk::FileDialogRequest& r) {
    return NextFile(r);
}

std::wstring ScriptedPrompts::BrowseForFolder(HWND owner, const std::wstring& title,
                                              const std::wstring& initial) {
    folderRequests.emplace_back(title, initial);
    folderOwners.push_back(owner);
    if (auto whileUp = std::exchange(whilePickerIsUp, nullptr)) whileUp();
    if (folderAnswers.empty()) return {};
    std::wstring answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::PickFont(HWND, LOGFONTW& font, COLORREF& colour) {
    fontRequests.emplace_back(font, colour);
    if (!fontAnswer) return false;
    font = fontAnswer->first;
    colour = fontAnswer->second;
    return true;
}

bool RecordingShell::Execute(HWND, const std::wstring& verb, const std::wstring& file,
                             const std::wstring& parameters, const std::wstring& folder, int show) {
    calls.push_back({verb, file, parameters, folder, show});
    return answer;
}

std::string ReadBytes(const std::wstring& path) {
    return tk::ReadFileBytes(path);
}

void PumpAsTheProgram(int milliseconds) {
    DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_QUIT) tk::Application::Deliver(msg);
        if (milliseconds) Sleep(10);
    } while (static_cast<int>(end - GetTickCount()) > 0);
}

void PressKey(WPARAM key, bool shift, bool ctrl) {
    BYTE saved[256], held[256];
    GetKeyboardState(saved);
    GetKeyboardState(held);
    held[VK_SHIFT] = held[VK_LSHIFT] = shift ? 0x80 : 0;
    held[VK_CONTROL] = held[VK_LCONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(held);
    HWND to = GetFocus();
    LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC))
                  << 16;
    PostMessageW(to, WM_KEYDOWN, key, scan | 1);
    PostMessageW(to, WM_KEYUP, key, scan | 0xC0000001);
    PumpAsTheProgram();
    SetKeyboardState(saved);
}

void Type(const std::wstring& text) {
    for (wchar_t c : text)
        PostMessageW(GetFocus(), WM_CHAR, c, 1);
    PumpAsTheProgram();
}

FormFixture::FormFixture(bool withSamples) {
    folder.MakeFolder(L"样例文件夹");
    folder.MakeFolder(L"音效");
    folder.MakeFolder(L"保存");
    folder.Write(L"音效\\保存.wav", "RIFF");
    if (withSamples) {
        folder.Write(L"样例文件夹\\winxp.txt",
                     "C:\\\r\nC:\\windows\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\n");
        folder.Write(L"样例文件夹\\vista.txt", "C:\\Users\r\n");
        folder.Write(L"样例文件夹\\win7.txt", "C:\\ProgramData\r\nC:\\Users\r\n");
    }
    skin::InstallWinSkinForms(); // as the program does before it makes its windows
    tk::Application::Instance().Initialize();
    tk::Application::Instance().SetTitle(TForm1::kTitle);
    tk::Application::Instance().SetPrompts(&prompts);
}

FormFixture::~FormFixture() {
    form.reset();
    PumpMessages();
    tk::Application::Instance().SetPrompts(nullptr);
}

void FormFixture::AddDefaultSkin() const {
    folder.MakeFolder(L"皮肤");
    const wchar_t* name = L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn";
    std::wstring dist = L"Z:" + tk::FromUtf8(QF_DIST_DIR);
    for (auto& c : dist)
        if (c == L'/') c = L'\\';
    ASSERT_TRUE(CopyFileW((dist + name).c_str(), (folder.Path() + name).c_str(), FALSE));
}

void FormFixture::Start() {
    FormServices services;
    services.prompts = &prompts;
    services.shell = &shell;
    services.sound = &sound;
    services.appFolder = folder.Path();
    services.screenSize = [this] { return screen; };
    services.folderWritable = [this](const std::wstring&) { return appFolderWritable; };
    services.userDataFolder = userDataFolder;
    form = std::make_unique<TForm1>(services);
    form->Create();
    PumpMessages();
}

void FormFixture::ShowFromTheTray() {
    form->Show();
    for (int i = 0; i < 50 && IsWindowVisible(form->Hwnd()); ++i)
        PumpAsTheProgram(20);
    form->CnTrayIcon1->ShowApplication();
    PumpAsTheProgram(100);
}

std::vector<std::wstring> FormFixture::MirrorCaptions() const {
    std::vector<std::wstring> captions;
    int n = GetMenuItemCount(Tray());
    for (int i = form->State().firstMirrorIndex; i < n; ++i)
        captions.push_back(tk::MenuCaptionAt(Tray(), i));
    return captions;
}

std::vector<std::wstring> FormFixture::ListTexts() const {
    std::vector<std::wstring> texts;
    for (int i = 0; i < form->CheckListBox1.Count(); ++i)
        texts.push_back(form->CheckListBox1.Text(i));
    return texts;
}

std::vector<int> FormFixture::Checks() const {
    std::vector<int> checks;
    for (int i = 0; i < form->CheckListBox1.Count(); ++i)
        checks.push_back(
            static_cast<int>(SendMessageW(form->CheckListBox1.Hwnd(), LB_GETITEMDATA, i, 0)));
    return checks;
}

LPARAM FormFixture::ItemPoint(int index, int x) const {
    RECT r{};
    HWND box = form->CheckListBox1.Hwnd();
    if (index >= 0) {
        SendMessageW(box, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    } else { // below the last item
        RECT client;
        GetClientRect(box, &client);
        r.top = client.bottom - 20;
    }
    return MAKELPARAM(r.left + x, r.top + 8);
}

void FormFixture::Click(int index, int x) {
    HWND box = form->CheckListBox1.Hwnd();
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, ItemPoint(index, x));
    SendMessageW(box, WM_LBUTTONUP, 0, ItemPoint(index, x));
}

void FormFixture::Drag(int from, int to) {
    HWND box = form->CheckListBox1.Hwnd();
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, ItemPoint(from));
    SendMessageW(box, WM_MOUSEMOVE, MK_LBUTTON, ItemPoint(from, 100));
    SendMessageW(box, WM_MOUSEMOVE, MK_LBUTTON, ItemPoint(to, 100));
    SendMessageW(box, WM_LBUTTONUP, 0, ItemPoint(to, 100));
}

void FormFixture::SetList(const std::string& gbkLines) {
    form->State().currentListFile = folder.Write(L"list.txt", gbkLines);
    form->menuopenmy();
}

// COM for the test thread, as the program has it for its user-interface thread.
class ComEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { com_ = std::make_unique<ComApartment>(); }
    void TearDown() override { com_.reset(); }

  private:
    std::unique_ptr<ComApartment> com_;
};
const auto* const kComEnvironment = ::testing::AddGlobalTestEnvironment(new ComEnvironment);

} // namespace qf::test
