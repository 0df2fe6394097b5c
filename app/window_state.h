#pragma once
// The program's shared variables, held by the main window for the whole run.
// Paths are kept as wide texts for the file API; entry texts stay the bytes of
// the list file (GBK, or UTF-8 for a UTF-8 list).
#include "toolkit/file_io.h"

#include <string>

namespace qf {

// The list file as the program loaded or last saved it: a file changed on disk
// since, or a list changed since, is told by comparing with this.
struct ListFileBaseline {
    std::wstring path;   // empty: no file
    tk::FileStamp stamp; // the file on disk then
    std::string image;   // the list's file bytes then
};

struct WindowState {
    std::wstring appFolder; // folder of the executable, no trailing backslash
    // Where the files the program writes live: appFolder, or a folder of the user's
    // own when appFolder cannot be written (installed under Program Files).
    std::wstring dataFolder;
    bool dataFolderMoved = false; // dataFolder is not appFolder
    std::wstring soundFolder;     // appFolder\音效
    std::wstring sampleFolder;    // dataFolder\样例文件夹
    std::wstring settingsFile;    // dataFolder\set
    std::wstring shortcutFolder;  // appFolder\程序快捷方式总集
    std::wstring sampleXp, sampleVista, sample7;

    std::wstring currentListFile; // list file last loaded or saved
    std::wstring saveFile;        // file that Save writes to
    ListFileBaseline listBaseline;
    std::string currentEntryText; // in the list's encoding
    std::wstring lastChosenFolder;
    std::wstring specialFolders[5]; // in the order of SpecialFolder

    int firstMirrorIndex = 6;
    int trayColumnOffset = 2;
    int trayRowsPerColumn = 0;
    int listLineLimit = 3000;
    int dragSource = -1, dropTarget = -1;

    int rightMargin = 0, bottomMargin = 0;
    bool layoutSuspended = true;
    bool firstActivationDone = false;
    bool closing = false;
    bool starting = true;
    bool trayIconWanted = true;

    int listFontSize = 14;
    std::wstring listFontName = L"宋体";
    unsigned listFontColour = 0xFF000008; // the system window-text colour
    std::wstring osVersionText;
};

} // namespace qf
