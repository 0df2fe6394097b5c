#pragma once
// The links menu "友情链接" and the other web addresses of the program, as data.
#include <span>

namespace qf {

// Items of the links menu (youqinlianjie) after the submenu my1, in menu order. An item
// with a help file opens that text file of the help folder (OpenHelpFile); the others
// open their web page (OpenWebPage).
struct LinkItem {
    const char* item;
    const wchar_t* caption;
    const wchar_t* address;  // web page, or null for a help file item
    const wchar_t* helpFile; // file in the help folder, or null
    int image;               // picture in ImageList2, -1 for none
};
std::span<const LinkItem> LinkItems();

// Items of the submenu my1 "岚舟软件": other programs of the same maker, each opening its
// download page. None are published yet.
std::span<const LinkItem> MakerPrograms();

inline constexpr const wchar_t* kMakerProgramsCaption = L"岚舟软件"; // my1, image 20
// The page where new versions are published (N70 "本软升级页面").
inline constexpr const wchar_t* kUpgradePage = L"https://lanzhou-soft.example.com/quickfolder/";

} // namespace qf
