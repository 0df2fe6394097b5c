// Chinese texts must render with real glyphs in every face the program and
// the Windows dialogs ask for; a missing CJK font shows up as identical
// empty boxes, or as nothing at all. And the frames Wine draws need their
// symbol font.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kSize = 48;

// A white 32-bit DIB in a memory DC, with one font selected.
class TextCanvas {
  public:
    explicit TextCanvas(HFONT font) : font_(font) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kSize;
        info.bmiHeader.biHeight = -kSize; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                   nullptr, 0);
        old_bitmap_ = SelectObject(dc_, bitmap_);
        old_font_ = SelectObject(dc_, font_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
    }
    ~TextCanvas() {
        SelectObject(dc_, old_font_);
        SelectObject(dc_, old_bitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    HDC dc() const { return dc_; }

    // Draws one character alone and returns the picture.
    std::vector<std::uint32_t> draw(const wchar_t* text) {
        RECT all{0, 0, kSize, kSize};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        TextOutW(dc_, 4, 4, text, static_cast<int>(wcslen(text)));
        GdiFlush();
        return {bits_, bits_ + kSize * kSize};
    }

    std::wstring face() const {
        wchar_t name[LF_FACESIZE] = {};
        GetTextFaceW(dc_, LF_FACESIZE, name);
        return name;
    }

  private:
    HFONT font_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr;
    HGDIOBJ old_font_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

// Total darkness of a picture: small antialiased strokes count in part.
long ink(const std::vector<std::uint32_t>& picture) {
    long dark = 0;
    for (std::uint32_t pixel : picture)
        dark += 0xFF - static_cast<long>(pixel & 0xFF);
    return dark;
}

// "一" is a single stroke and "器" has many: real glyphs differ widely in ink,
// while the boxes drawn for missing glyphs are all alike.
void expect_real_glyphs(TextCanvas& canvas) {
    SCOPED_TRACE(testing::Message() << "selected face: " << canvas.face());
    const auto one = canvas.draw(L"一");
    const auto vessel = canvas.draw(L"器");
    EXPECT_GT(ink(one), 0) << "nothing drawn";
    EXPECT_GT(ink(vessel), 2 * ink(one)) << "as much ink for one stroke as for many: boxes";
    EXPECT_NE(canvas.draw(L"岚"), canvas.draw(L"舟"));
    SIZE extent{};
    const std::wstring title = L"岚舟快速打开文件夹";
    ASSERT_TRUE(
        GetTextExtentPoint32W(canvas.dc(), title.c_str(), static_cast<int>(title.size()), &extent));
    EXPECT_GT(extent.cx, 0);
}

class ChineseFace : public testing::TestWithParam<std::tuple<const wchar_t*, BYTE>> {};

TEST_P(ChineseFace, HasGlyphsForChineseText) {
    const auto [face, charset] = GetParam();
    HFONT font =
        CreateFontW(-32, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    ASSERT_NE(font, nullptr);
    {
        TextCanvas canvas(font);
        SCOPED_TRACE(testing::Message() << "asked for " << face << ", charset " << int{charset});
        const std::wstring title = L"岚舟快速打开文件夹";
        std::vector<WORD> glyphs(title.size());
        ASSERT_EQ(GetGlyphIndicesW(canvas.dc(), title.c_str(), static_cast<int>(title.size()),
                                   glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
                  title.size());
        for (WORD glyph : glyphs)
            EXPECT_NE(glyph, 0xFFFF) << "missing glyph";
        expect_real_glyphs(canvas);
    }
    DeleteObject(font);
}

// The faces that the program, its dialogs and Wine's own windows ask for,
// with the neutral and the Chinese character set.
INSTANTIATE_TEST_SUITE_P(
    Faces, ChineseFace,
    testing::Combine(testing::Values(L"宋体", L"SimSun", L"MS Shell Dlg", L"MS Shell Dlg 2",
                                     L"MS Sans Serif", L"Tahoma", L"Microsoft YaHei"),
                     testing::Values(BYTE{DEFAULT_CHARSET}, BYTE{GB2312_CHARSET})));

TEST(ChineseText, RendersInTheSystemMenuAndCaptionFonts) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    for (const LOGFONTW& logical :
         {metrics.lfMenuFont, metrics.lfCaptionFont, metrics.lfMessageFont}) {
        HFONT font = CreateFontIndirectW(&logical);
        ASSERT_NE(font, nullptr);
        {
            TextCanvas canvas(font);
            expect_real_glyphs(canvas);
        }
        DeleteObject(font);
    }
    TextCanvas gui(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    expect_real_glyphs(gui);
}

// Caption buttons, check marks and menu arrows are glyphs of Marlett; without
// it they come out as letters and digits.
TEST(SymbolFont, MarlettIsInstalled) {
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Marlett");
    ASSERT_NE(font, nullptr);
    {
        TextCanvas canvas(font);
        EXPECT_EQ(canvas.face(), L"Marlett");
    }
    DeleteObject(font);
}

} // namespace
