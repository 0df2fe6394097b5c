// The about box content in a real window, and the JPEG decoder as built for Windows.
#include "image/jpeg_image.h"
#include "jpeg_test_encoder.h"
#include "shell/about_box_view.h"
#include "shell/clipboard.h"
#include "shell_test_support.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace qf {
namespace {

using test::PumpMessages;
using test::RecordingShell;

std::wstring WindowsPath(const char* unixPath) {
    std::wstring path = L"Z:" + tk::FromUtf8(unixPath);
    for (auto& c : path)
        if (c == L'/') c = L'\\';
    return path;
}

std::vector<std::uint8_t> AboutPictureFile() {
    std::string bytes = tk::ReadFileBytes(WindowsPath(QF_ABOUT_PICTURE));
    return {bytes.begin(), bytes.end()};
}

TEST(JpegOnWindows, DecodesTheAboutPictureAndRefusesDamage) {
    image::JpegResult r = image::DecodeJpeg(AboutPictureFile());
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.picture.width, 130);
    EXPECT_EQ(r.picture.height, 114);
    std::uint32_t sun = r.picture.At(91, 46);
    EXPECT_GT(static_cast<int>((sun >> 16) & 0xFF), 220) << std::hex << sun;
    EXPECT_EQ(sun >> 24, 0xFFu);

    // libjpeg's errors jump back out of the library built with this compiler.
    std::vector<std::uint8_t> good =
        image::testing::QuadrantJpeg(24, 16, image::testing::JpegKind::Progressive);
    for (size_t n : {size_t{1}, size_t{40}, good.size() / 2, good.size() - 2})
        EXPECT_EQ(image::DecodeJpeg(std::span(good.data(), n)).error, image::JpegError::Corrupt)
            << n;
    EXPECT_TRUE(image::DecodeJpeg(good).ok());
}

// A stand-in for the program's about box window: it hands its messages to the view.
class Box : public tk::Window {
  public:
    AboutBoxView view;
    void Create(std::span<const std::uint8_t> jpeg, ShellLauncher* shell) {
        RegisterClassOnce(L"QfTestAboutBox", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
        CreateHwnd(L"QfTestAboutBox", L"", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
                   0, 0, 100, 100, nullptr, nullptr);
        view.Create(Hwnd(), jpeg, shell);
    }

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        LRESULT result;
        if (view.HandleMessage(msg, wp, lp, &result)) return result;
        return DefaultProc(msg, wp, lp);
    }
};

// Clicks as the mouse makes them: the label itself tells its panel.
void Click(HWND label) {
    SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}
void DoubleClick(HWND label) {
    Click(label);
    SendMessageW(label, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

RECT BoundsIn(HWND w, HWND parent) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Saves what the screen shows of a window as a 24-bit BMP, for a person to look at.
void SaveScreenshot(HWND hwnd, const std::wstring& path) {
    RECT r;
    GetWindowRect(hwnd, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    DWORD stride = (static_cast<DWORD>(w) * 3 + 3) & ~3u, size = stride * static_cast<DWORD>(h);
    BITMAPFILEHEADER fh{0x4D42, static_cast<DWORD>(sizeof(fh) + sizeof(BITMAPINFOHEADER) + size), 0,
                        0, sizeof(fh) + sizeof(BITMAPINFOHEADER)};
    std::string file(reinterpret_cast<const char*>(&fh), sizeof(fh));
    file.append(reinterpret_cast<const char*>(&bi.bmiHeader), sizeof(BITMAPINFOHEADER));
    file.append(static_cast<const char*>(bits), size);
    tk::WriteFileAtomic(path, file);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
}

TEST(AboutBox, LayoutAndLabelCommands) {
    RecordingShell shell;
    std::vector<std::uint8_t> jpeg = AboutPictureFile();
    Box box;
    box.Create(jpeg, &shell);
    AboutBoxView& v = box.view;
    HWND hwnd = box.Hwnd();

    wchar_t caption[32];
    GetWindowTextW(hwnd, caption, 32);
    EXPECT_STREQ(caption, L"About");
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 369);
    EXPECT_EQ(client.bottom, 265);
    RECT panel = BoundsIn(v.Panel1.Hwnd(), hwnd);
    EXPECT_EQ(panel.left, 6);
    EXPECT_EQ(panel.top, 8);
    EXPECT_EQ(panel.right - panel.left, 355);
    EXPECT_EQ(panel.bottom - panel.top, 201);
    RECT icon = BoundsIn(v.ProgramIcon.Hwnd(), v.Panel1.Hwnd());
    EXPECT_EQ(icon.left, 8);
    EXPECT_EQ(icon.right - icon.left, 65);
    EXPECT_EQ(icon.bottom - icon.top, 57);
    EXPECT_TRUE(v.ProgramIcon.HasPicture());
    RECT ok = BoundsIn(v.OKButton.Hwnd(), hwnd);
    EXPECT_EQ(ok.left, 143);
    EXPECT_EQ(ok.top, 221);
    EXPECT_EQ(v.Hints.Get(v.ProductName.Hwnd()), L"双击复制");
    EXPECT_EQ(v.Hints.Get(v.Comments.Hwnd()), L"单击复制到剪切板");

    v.Show();
    PumpMessages(200);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    if (const char* shot = std::getenv("QF_ABOUT_SCREENSHOT"))
        SaveScreenshot(hwnd, WindowsPath(shot));

    DoubleClick(v.ProductName.Hwnd());
    EXPECT_EQ(ClipboardText(hwnd), L"岚舟快速打开文件夹2.1");
    DoubleClick(v.Version.Hwnd());
    EXPECT_EQ(ClipboardText(hwnd), kAboutVersionLine);

    Click(v.Comments.Hwnd());
    EXPECT_EQ(ClipboardText(hwnd), kAuthorMail) << "the bare address, without the label's words";
    EXPECT_TRUE(shell.calls.empty());
    DoubleClick(v.Comments.Hwnd());
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, std::wstring(L"mailto:") + kAuthorMail);
    EXPECT_EQ(shell.calls[0].show, SW_SHOWNORMAL);

    Click(v.Label1.Hwnd());
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(shell.calls[1].verb, L"open");
    EXPECT_EQ(shell.calls[1].file, kAuthorWebPage);

    // OK and the close box hide the box; it stays for the next time.
    SendMessageW(v.OKButton.Hwnd(), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    v.Show();
    v.Show();
    EXPECT_TRUE(IsWindowVisible(hwnd));
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST(AboutBox, APictureThatDoesNotDecodeLeavesTheBoxWorking) {
    Box box;
    const std::uint8_t junk[] = {0xFF, 0xD8, 0x00};
    box.Create(junk, nullptr);
    EXPECT_FALSE(box.view.ProgramIcon.HasPicture());
    EXPECT_TRUE(IsWindow(box.view.OKButton.Hwnd()));
    EXPECT_TRUE(ProgramResourceBytes(L"NoSuchPicture").empty());
}

} // namespace
} // namespace qf
