// List files: load, save, save as, the samples, reload, edit and show name; the
// list file changed on disk while the program runs; the save at the end of a
// Windows session.
#include "app/main_form.h"

#include "app/model/list_file.h"
#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

namespace qf {
namespace {

// Beside a list file whose outside changes won at log-off: "winxp.txt.未保存.txt".
constexpr const wchar_t* kSideFileSuffix = L".未保存.txt";
// In the save folder, for a list that never had a file when the session ended.
constexpr const wchar_t* kUnnamedListFile = L"未保存的列表.txt";

constexpr const wchar_t* kBothChangedQuestion =
    L"列表文件在程序外被修改过，窗口中的列表也有改动：\r\n"
    L"%FILE%\r\n\r\n"
    L"是：保存窗口中的列表（文件中的改动将丢失）\r\n"
    L"否：放弃窗口中的改动，使用文件中的列表\r\n"
    L"取消：什么也不做";

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

std::string TForm1::ListImage() const {
    return FormatListFile(list_.Texts(), list_.Encoding());
}

void TForm1::RememberListFile(const std::wstring& path, const tk::FileStamp& stamp) {
    state_.listBaseline = {path, stamp, ListImage()};
}

bool TForm1::ListChangedSinceBaseline() const {
    return ListImage() != state_.listBaseline.image;
}

bool TForm1::FileChangedOnDisk(const std::wstring& path) const {
    const ListFileBaseline& b = state_.listBaseline;
    if (b.path.empty() || !SamePath(b.path, path)) return false; // not the file we know
    tk::FileStamp now = tk::StampOf(path);
    // A file deleted outside holds nothing to lose: it is written again.
    return now.exists && now != b.stamp;
}

void TForm1::menuopenmy() {
    SetListHint(L"");
    Memo1.Clear();
    state_.saveFile = state_.currentListFile;
    list_.Clear();
    RememberListFile({}, {});

    std::string bytes;
    tk::FileStamp stamp;
    try {
        bytes = tk::ReadFileBytes(state_.currentListFile, &stamp);
    } catch (const tk::Error&) {
        // A list file that exists but cannot be read must not be overwritten
        // with the empty list by the next save.
        if (tk::FileExists(state_.currentListFile)) state_.saveFile.clear();
        throw;
    }
    ParsedListFile parsed = ParseListFile(bytes, static_cast<size_t>(state_.listLineLimit) + 1);
    if (!parsed.lines.empty()) state_.currentEntryText = parsed.lines.back();
    list_.Load(std::move(parsed.lines), parsed.encoding);
    RememberListFile(state_.currentListFile, stamp);
    if (!list_.Empty()) CheckListBox1.Select(0);
    CheckListBox1.Select(-1);
    if (parsed.truncated) {
        // Saving the shorter list over the user's longer file would lose lines.
        state_.saveFile.clear();
        ShowInfo(L"文本太多>3000，装不下,建议立刻清空或部分删除");
    }
}

void TForm1::ReloadListFileIfChangedOutside() {
    const std::wstring path = state_.listBaseline.path;
    if (path.empty() || !SamePath(path, state_.currentListFile) || !SamePath(path, state_.saveFile))
        return;
    if (FileChangedOnDisk(path) && !ListChangedSinceBaseline()) ReadListFileAgain(path);
}

void TForm1::ReadListFileAgain(const std::wstring& path) {
    std::string bytes;
    tk::FileStamp stamp;
    try {
        bytes = tk::ReadFileBytes(path, &stamp);
    } catch (const tk::Error&) {
        return; // being written this moment, perhaps: the next look finds it
    }
    ParsedListFile parsed = ParseListFile(bytes, static_cast<size_t>(state_.listLineLimit) + 1);
    if (parsed.truncated) {
        menuopenmy(); // too long now: loaded as any such file, with its message
        return;
    }
    // The user's check marks and selection survive an outside edit.
    int selected = CheckListBox1.Selected();
    std::string selectedText = selected >= 0 ? list_.At(static_cast<size_t>(selected)).text : "";
    list_.Load(std::move(parsed.lines), parsed.encoding, true);
    RememberListFile(path, stamp);
    for (size_t i = 0; selected >= 0 && i < list_.Count(); ++i)
        if (list_.At(i).text == selectedText) {
            CheckListBox1.Select(static_cast<int>(i));
            break;
        }
}

void TForm1::mybaocun(const std::wstring& path) {
    tk::WriteFileAtomic(path, ListImage());
    RememberListFile(path, tk::StampOf(path));
}

void TForm1::menuopenClick() {
    OpenDialog1.initialFolder = state_.dataFolder + L"\\保存";
    auto chosen = services_.prompts->OpenFileName(Hwnd(), OpenDialog1);
    if (!chosen) return;
    state_.currentListFile = *chosen;
    menuopenmy();
}

bool TForm1::SaveList(SaveOccasion occasion) {
    if (state_.saveFile.empty()) {
        if (occasion == SaveOccasion::SessionEnd) {
            // No dialog can ask for a name now; a list the user made goes to the save folder.
            if (!list_.Empty() && ListChangedSinceBaseline()) {
                std::wstring folder = state_.dataFolder + L"\\保存";
                CreateDirectoryW(folder.c_str(), nullptr);
                tk::WriteFileAtomic(folder + L"\\" + kUnnamedListFile, ListImage());
            }
            return true;
        }
        auto chosen = services_.prompts->SaveFileName(Hwnd(), SaveDialog1);
        if (!chosen) return true; // no file, no save; closing goes on
        state_.saveFile = state_.currentListFile = *chosen;
        wodesujuhedongtaiClick(); // the new file may lie in the data box
    }
    const std::wstring path = state_.saveFile;
    switch (PlanListSave(FileChangedOnDisk(path), ListChangedSinceBaseline(), occasion)) {
    case ListSaveAction::Write:
        break;
    case ListSaveAction::KeepFile:
        if (occasion == SaveOccasion::Command) ReloadListFileIfChangedOutside();
        return true; // otherwise read again when the window is next shown
    case ListSaveAction::WriteSideFile:
        tk::WriteFileAtomic(path + kSideFileSuffix, ListImage());
        return true;
    case ListSaveAction::Ask: {
        std::wstring question = kBothChangedQuestion;
        question.replace(question.find(L"%FILE%"), 6, path);
        int answer =
            services_.prompts->Message(Hwnd(), question, kTitle, MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDCANCEL) return false;
        if (answer == IDNO) {
            // The file's list wins: the file stays, and the window shows it.
            if (occasion == SaveOccasion::Command) ReadListFileAgain(path);
            return true;
        }
        break;
    }
    }
    mybaocun(path);
    if (!state_.closing) PlaySoundFile(state_.soundFolder + L"\\保存.wav");
    return true;
}

void TForm1::menusaveClick() {
    SaveList(SaveOccasion::Command);
}

void TForm1::menulincunClick() {
    auto chosen = services_.prompts->SaveFileName(Hwnd(), SaveDialog1);
    if (!chosen) return;
    state_.saveFile = *chosen;
    mybaocun(state_.saveFile);
    state_.currentListFile = *chosen;
    wodesujuhedongtaiClick();
}

void TForm1::mu_dakaiyangliClick() {
    state_.currentListFile = state_.sampleXp;
    menuopenmy();
}

void TForm1::menudakaiwenjianjiaClick() {
    state_.currentListFile = state_.sampleVista;
    menuopenmy();
}

void TForm1::menuopen3Click() {
    state_.currentListFile = state_.sample7;
    menuopenmy();
}

void TForm1::genxinzairuClick() {
    if (!state_.currentListFile.empty()) menuopenmy();
    SetListHint(L"");
}

void TForm1::bianjidangqianClick() {
    const std::wstring& file = state_.currentListFile;
    if (file.empty()) {
        ShowInfo(L"文件未保存，请先保存");
    } else if (tk::FileExists(file)) {
        services_.shell->Execute(Hwnd(), L"open", file, L"", L"", SW_SHOWMAXIMIZED);
    } else {
        ShowInfo(L"文件不存在  " + file);
    }
}

void TForm1::xiansiwenjianminClick() {
    if (!state_.currentListFile.empty())
        ShowInfo(L"当前文件名为    " + state_.currentListFile);
    else
        ShowInfo(L"当前文件名为空，请先保存");
}

bool TForm1::FormClose() {
    state_.closing = true;
    // A list or settings file that cannot be written is reported, and the
    // program still ends; only "cancel" in the changed-on-disk question keeps it.
    bool goOn = true;
    tk::Application::Guard([this, &goOn] { goOn = SaveList(SaveOccasion::Close); });
    if (!goOn) {
        state_.closing = false;
        return false;
    }
    tk::Application::Guard([this] { mu_savesuxinClick(); });
    CnTrayIcon1.reset(); // removes the icon from the notification area
    return true;
}

void TForm1::FormEndSession() {
    // Windows is logging off or shutting down, and ends the process once this
    // returns. A dialog now would hold up the session or be killed with it, so
    // nothing asks and nothing reports: what can be saved is saved.
    state_.closing = true;
    auto quietly = [](auto&& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    quietly([this] { SaveList(SaveOccasion::SessionEnd); });
    quietly([this] { mu_savesuxinClick(); });
    CnTrayIcon1.reset();
}

} // namespace qf
