#pragma once
// The program's shared variables, held by the main window for the whole run.
// Paths are kept as wide texts for the file API; entry texts stay GBK bytes.
#include <string>

namespace qf {

struct WindowState {
    std::wstring appFolder;       // folder of the executable, no trailing backslash
    std::wstring soundFolder;     // appFolder\音效
    std::wstring sampleFolder;    // appFolder\样例文件夹
    std::wstring settingsFile;    // appFolder\set
    std::wstring shortcutFolder;  // appFolder\程序快捷方式总集
    std::wstring sampleXp, sampleVista, sample7;

    std::wstring currentListFile; // list file last loaded or saved
    std::wstring saveFile;        // file that Save writes to
    std::string currentEntryText; // GBK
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
