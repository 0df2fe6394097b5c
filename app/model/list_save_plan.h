#pragma once
// What a save of the list does when the list file may have changed on disk since
// the program loaded or last saved it (edited in Notepad through "编辑 当前列表框文件",
// or by another copy of the list). Nothing the user made is lost: not the lines
// added outside, not the entries added in the program.
namespace qf {

enum class SaveOccasion {
    Command,    // 保存, chosen by the user
    Close,      // the window closes
    SessionEnd, // Windows logs off or shuts down: no dialog may appear
};

enum class ListSaveAction {
    Write,         // write the list over the file
    KeepFile,      // leave the file; read it again when the window is next shown
    Ask,           // ask: keep mine (Write), take the file's (KeepFile), or cancel
    WriteSideFile, // leave the file; write the list to a side file beside it
};

// `fileChanged`: the file exists and is not as loaded or last saved.
// `listChanged`: the list is not as loaded or last saved.
constexpr ListSaveAction PlanListSave(bool fileChanged, bool listChanged, SaveOccasion occasion) {
    if (!fileChanged) return ListSaveAction::Write;
    if (!listChanged) return ListSaveAction::KeepFile;
    return occasion == SaveOccasion::SessionEnd ? ListSaveAction::WriteSideFile
                                                : ListSaveAction::Ask;
}

} // namespace qf
