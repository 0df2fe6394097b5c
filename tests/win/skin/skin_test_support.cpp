#include "skin_test_support.h"

#include <gtest/gtest.h>

#include "skin/data/lzh.h"
#include "skin/data/skin_reader.h"
#include "skin/paint/private_messages.h"

namespace qf::test {

void Pump(int milliseconds) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (milliseconds) Sleep(5);
    } while (static_cast<int>(end - GetTickCount()) > 0);
}

std::vector<std::uint8_t> SolidBmp(int width, int height, std::uint32_t rgb) {
    const int stride = (width * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * height);
    std::vector<std::uint8_t> out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    out.push_back('B');
    out.push_back('M');
    put(54 + dataSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(dataSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            put(rgb, 3); // B, G, R
        for (int pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t>
MakeSkinFile(const std::string& ini,
             const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries,
             std::uint32_t version) {
    std::vector<skin::SkinArchiveEntry> archive{{"skin.ini", {ini.begin(), ini.end()}}};
    for (const auto& [name, bytes] : entries)
        archive.push_back({name, bytes});
    std::vector<std::uint8_t> image;
    EXPECT_EQ(skin::BuildSkinImage(20000, archive, image), skin::SkinWriteStatus::Ok);
    for (int i = 0; i < 4; ++i) // the version is the image's first field
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(version >> (8 * i));
    std::vector<std::uint8_t> file;
    EXPECT_EQ(skin::TLZH::Encode(image, file), skin::LzhStatus::Ok);
    return file;
}

std::vector<std::uint8_t> GoodSkin(const std::string& name) {
    return MakeSkinFile("[TitlebarSkin]\r\nSkinName=" + name +
                            "\r\n[Personality]\r\nTop=top.bmp\r\nTopFrame=1\r\n",
                        {{"top.bmp", SolidBmp(12, 6, 0x3366AA)}});
}

TempFile::TempFile(const std::wstring& name, const std::vector<std::uint8_t>& bytes) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    folder_ = std::wstring(temp) + L"qfskin" + std::to_wstring(GetCurrentProcessId()) + L"_" +
              std::to_wstring(++serial);
    CreateDirectoryW(folder_.c_str(), nullptr);
    path_ = folder_ + L"\\" + name;
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

TempFile::~TempFile() {
    DeleteFileW(path_.c_str());
    RemoveDirectoryW(folder_.c_str());
}

TestForm::TestForm(int tag, const wchar_t* title, bool show) : tag_(tag) {
    RegisterClassOnce(L"QfSkinTestForm", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    CreateHwnd(L"QfSkinTestForm", title, WS_OVERLAPPEDWINDOW, 0, 120, 120, 320, 220, nullptr,
               nullptr);
    skin::TSkinForms::Add(this);
    if (show) ShowWindow(Hwnd(), SW_SHOW);
}

TestForm::~TestForm() {
    skin::TSkinForms::Remove(this);
}

LRESULT TestForm::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == skin::kSkinStartMessage) {
        skinStarts.push_back(static_cast<UINT>(lp));
        return 0;
    }
    if (msg == skin::kSkinnedQueryMessage && answerSkinnedQuery) return 1;
    return DefaultProc(msg, wp, lp);
}

int SkinnerLog::Count(const std::string& what, HWND hwnd) const {
    int n = 0;
    for (const SkinnerEvent& e : events)
        if (e.what == what && (!hwnd || e.hwnd == hwnd)) ++n;
    return n;
}

RecordingSkinner::RecordingSkinner(SkinnerLog& log) : log_(log) {
    ++log_.live;
}

RecordingSkinner::~RecordingSkinner() {
    Note("free");
    --log_.live;
}

void RecordingSkinner::Setup(const skin::WindowSkinnerSetup& setup) {
    setup_ = setup;
    log_.events.push_back({"setup", setup.hwnd, setup.className});
}

void RecordingPopupSkinner::Attach(HWND hwnd, skin::TSkinData& data) {
    hwnd_ = hwnd;
    data_ = &data;
    log_.events.push_back({"popup-attach", hwnd});
}

GuiCounts CountGuiObjects() {
    GuiCounts counts;
    counts.gdi = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    counts.user = static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    if (counts.gdi != 0 || counts.user != 0) return counts;
    counts.probed = true;
    const DWORD self = GetCurrentProcessId();
    for (ULONG_PTR index = 1; index < 0x10000; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++counts.gdi;
        const auto hwnd = reinterpret_cast<HWND>(index);
        DWORD owner = 0;
        if (IsWindow(hwnd) && GetWindowThreadProcessId(hwnd, &owner) && owner == self)
            ++counts.user;
        if (IsMenu(reinterpret_cast<HMENU>(index))) ++counts.user;
    }
    return counts;
}

GuiCounts ExpectNoGuiObjectsLeft(const std::function<void(int)>& cycle, int times) {
    cycle(0);
    const GuiCounts before = CountGuiObjects();
    for (int i = 1; i <= times; ++i)
        cycle(i);
    const GuiCounts after = CountGuiObjects();
    const char* how = before.probed ? "probed" : "GetGuiResources";
    EXPECT_EQ(after.gdi, before.gdi) << how;
    EXPECT_EQ(after.user, before.user) << how;
    return before;
}

} // namespace qf::test
