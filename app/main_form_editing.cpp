// List editing: check marks, Shift ranges, deleting, clearing, sorting,
// the entry click and moving entries by drag and drop.
#include "app/main_form.h"

#include "toolkit/text.h"

namespace qf {

namespace {

// The system's chimes, from the Windows folder wherever the system put it.
std::wstring ChimesSound() {
    wchar_t windows[MAX_PATH] = {};
    UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return L"C:\\WINDOWS\\MEDIA\\chimes.wav";
    return std::wstring(windows) + L"\\Media\\chimes.wav";
}

} // namespace

std::wstring TForm1::EntryToWide(std::string_view text) const {
    return tk::FromCodePage(CodePageOf(list_.Encoding()), text);
}

void TForm1::ClearHintAndMemo() {
    SetListHint(L"");
    Memo1.Clear();
}

void TForm1::mu_quanzeClick() {
    CheckAll(list_);
}
void TForm1::mu_fanzeClick() {
    InvertChecks(list_);
}
void TForm1::N55Click() {
    UncheckAll(list_);
}

void TForm1::N28Click() {
    int i = CheckListBox1.Selected();
    if (list_.Empty() || i < 0) return;
    ClearHintAndMemo();
    list_.Remove(static_cast<size_t>(i));
    // The entry that followed takes the selection; after the last, nothing does.
    CheckListBox1.Select(i < static_cast<int>(list_.Count()) ? i : -1);
}

void TForm1::N27Click() {
    ClearHintAndMemo();
    if (list_.Empty()) return;
    CheckListBox1.BeginUpdate();
    DeleteUnchecked(list_);
    CheckListBox1.EndUpdate();
}

void TForm1::qinkongliebiaoClick() {
    if (list_.Empty()) return;
    if (services_.prompts->Message(nullptr, L"你确信全部删除吗?", L"全部删除",
                                   MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL) != IDOK)
        return;
    ClearHintAndMemo();
    PlaySoundFile(ChimesSound());
    list_.Clear();
    state_.saveFile.clear();
    state_.currentListFile.clear();
    RememberListFile({}, {}); // an empty list without a file: nothing to lose yet
}

void TForm1::N42Click() {
    // The system's case-insensitive text order, as a sorted list box uses.
    SortEntries(list_, [this](const std::string& a, const std::string& b) {
        std::wstring wa = EntryToWide(a), wb = EntryToWide(b);
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.c_str(),
                              static_cast<int>(wa.size()), wb.c_str(),
                              static_cast<int>(wb.size())) == CSTR_LESS_THAN;
    });
}

void TForm1::CheckListBox1Click() {
    int i = CheckListBox1.Selected();
    if (i < 0) return;
    state_.currentEntryText = list_.At(static_cast<size_t>(i)).text;
    std::wstring text = EntryToWide(state_.currentEntryText);
    SetListHint(text);
    Memo1.SetText(text);
}

void TForm1::CheckListBox1ClickCheck() {
    rangeCheck_.Toggled(list_, CheckListBox1.Selected());
}

void TForm1::CheckListBox1KeyDown(WPARAM key) {
    auto down = [](int k) { return GetKeyState(k) < 0; };
    bool exactlyShift = down(VK_SHIFT) && !down(VK_CONTROL) && !down(VK_MENU) &&
                        !down(VK_LBUTTON) && !down(VK_RBUTTON) && !down(VK_MBUTTON);
    rangeCheck_.KeyDown(exactlyShift);
    // The keyboard's ways to the list's commands.
    bool onlyCtrl = down(VK_CONTROL) && !down(VK_SHIFT) && !down(VK_MENU);
    if (key == VK_RETURN)
        CheckListBox1DblClick();
    else if (key == VK_DELETE)
        N28Click();
    else if (key == 'A' && onlyCtrl)
        mu_quanzeClick();
}

void TForm1::CheckListBox1KeyUp(WPARAM) {
    rangeCheck_.KeyUp();
}

void TForm1::CheckListBox1StartDrag(int indexAtPointer) {
    state_.dragSource = indexAtPointer;
}

void TForm1::CheckListBox1DragDrop(int targetIndex) {
    if (state_.dragSource == -1) return;
    state_.dropTarget = targetIndex;
    int final = MoveEntry(list_, CheckListBox1.Selected(), targetIndex);
    if (final >= 0) CheckListBox1.Select(final);
}

void TForm1::Button2Click() {
    Memo1.Clear();
}

} // namespace qf
