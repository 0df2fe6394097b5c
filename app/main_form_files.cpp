// List files: load, save, save as, the samples, reload, edit and show name.
#include "app/main_form.h"

#include "app/model/list_file.h"
#include "toolkit/errors.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

namespace qf {

void TForm1::menuopenmy() {
    SetListHint(L"");
    Memo1.Clear();
    state_.saveFile = state_.currentListFile;
    list_.Clear();

    std::string bytes;
    try {
        bytes = tk::ReadFileBytes(state_.currentListFile);
    } catch (const tk::Error&) {
        // A list file that exists but cannot be read must not be overwritten
        // with the empty list by the next save.
        if (tk::FileExists(state_.currentListFile)) state_.saveFile.clear();
        throw;
    }
    ParsedListFile parsed = ParseListFile(bytes, static_cast<size_t>(state_.listLineLimit) + 1);
    if (!parsed.lines.empty()) state_.currentEntryText = parsed.lines.back();
    list_.Assign(std::move(parsed.lines));
    if (!list_.Empty()) CheckListBox1.Select(0);
    CheckListBox1.Select(-1);
    if (parsed.truncated) {
        // Saving the shorter list over the user's longer file would lose lines.
        state_.saveFile.clear();
        ShowInfo(L"文本太多>3000，装不下,建议立刻清空或部分删除");
    }
}

void TForm1::mybaocun(const std::wstring& path) {
    tk::WriteFileAtomic(path, FormatListFile(list_.Texts()));
}

void TForm1::menuopenClick() {
    OpenDialog1.initialFolder = state_.appFolder + L"\\保存";
    auto chosen = services_.prompts->OpenFileName(Hwnd(), OpenDialog1);
    if (!chosen) return;
    state_.currentListFile = *chosen;
    menuopenmy();
}

void TForm1::menusaveClick() {
    if (state_.saveFile.empty()) {
        auto chosen = services_.prompts->SaveFileName(Hwnd(), SaveDialog1);
        if (!chosen) return;
        state_.saveFile = state_.currentListFile = *chosen;
        wodesujuhedongtaiClick(); // the new file may lie in the data box
    }
    mybaocun(state_.saveFile);
    if (!state_.closing) PlaySoundFile(state_.soundFolder + L"\\保存.wav");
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

} // namespace qf
