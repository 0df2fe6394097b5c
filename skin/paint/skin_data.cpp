#include "skin/paint/skin_data.h"

#include <commctrl.h>

#include "skin/data/bmp_decode.h"
#include "skin/data/colour.h"
#include "skin/data/skin_limits.h"
#include "skin/paint/foreign_class_map.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/skin_forms.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/skin_messages_win.h"
#include "skin/paint/skin_stream.h"
#include "skin/paint/system_metrics_win.h"
#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/errors.h"
#include "toolkit/file_io.h"
#include "toolkit/prompts.h"
#include "toolkit/text.h"

namespace skin {
namespace {

constexpr int kGlyphSize = 16;
constexpr int kGlyphCount = 4;
constexpr COLORREF kMagentaRef = RGB(255, 0, 255);

// The first icon of the executable: the program's own icon as the shell shows it, at the
// given size (the system picks the best image and scales it).
HICON LoadAppIcon(int width, int height) {
    struct Search {
        int width, height;
        HICON icon = nullptr;
    } search{width, height};
    EnumResourceNamesW(
        GetModuleHandleW(nullptr), RT_GROUP_ICON,
        [](HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            // Loaded here: a name that is a string lives only during the enumeration.
            s->icon = static_cast<HICON>(
                LoadImageW(module, name, IMAGE_ICON, s->width, s->height, LR_DEFAULTCOLOR));
            return FALSE; // the first one is the program's icon
        },
        reinterpret_cast<LONG_PTR>(&search));
    return search.icon;
}

// The reader's message for a skin it cannot read, with the file it came from.
class NamingSkinMessages final : public ISkinMessages {
  public:
    NamingSkinMessages(ISkinMessages& inner, const std::wstring& file)
        : inner_(inner), file_(tk::ToUtf8(file)) {}
    void OlderSkin(std::string_view message) override {
        inner_.OlderSkin(std::string(message) + "\r" + file_);
    }

  private:
    ISkinMessages& inner_;
    std::string file_;
};

// Why a skin file is refused, as the user reads it.
std::wstring SkinRefusalReason(SkinReadStatus status) {
    switch (status) {
    case SkinReadStatus::TooLarge:
        return L"它比皮肤文件能有的大（文件最大 16 MiB，解压后最大 64 MiB，定义最大 1 MiB）。";
    case SkinReadStatus::BadCompression:
        return L"它的压缩数据已损坏。";
    case SkinReadStatus::ShortImage:
    case SkinReadStatus::BadNamesLength:
    case SkinReadStatus::TooManyEntries:
        return L"它的内容已损坏（目录或图片）。";
    default:
        return L"它不是能用的皮肤文件。";
    }
}

} // namespace

TSkinData::TSkinData(ISkinForm* owner, SkinDataServices services)
    : owner_(owner), metrics_(services.metrics ? services.metrics : &WinSystemMetrics::Instance()),
      messages_(services.messages ? services.messages : &PromptSkinMessages::Instance()),
      skin3rd_(DefaultForeignClassMap()) {
    MakeBackgroundBrush();
    LoadMenuGlyphs();
    RefreshCaptionFont();
    maxWidth_ = GetSystemMetrics(SM_CXMAXIMIZED);
    maxHeight_ = GetSystemMetrics(SM_CYMAXIMIZED);
    definition_.notReady = true;
}

TSkinData::~TSkinData() {
    HideCaptionHint();
    if (TSkinManage* manager = TSkinManage::Instance()) manager->RemoveSkinData(*this);
}

void TSkinData::SetActive(bool active) {
    if (active == active_) return;
    if (reading_) {
        active_ = active;
        return;
    }
    // A component made at run time, without a resource read, registers on first use.
    if (!TSkinManage::Instance()) Loaded();
    TSkinManage& manager = *TSkinManage::Instance();
    switch (formType_) {
    case TSkinFormType::sfMainform:
        // A skin that has not loaded cannot be switched on; Active stays false so that a
        // later, successful skin step can still switch it on.
        if (active && SkinNotReady()) return;
        active_ = active;
        manager.SetPendingSkinData(this);
        if (active) {
            manager.RequestAction(TSkinManage::kActionSwitchOn, kActionDelay);
            manager.SetEngineState(TSkinManage::kEngineRunning);
        } else {
            manager.RequestAction(TSkinManage::kActionSwitchOff, kActionDelay);
        }
        break;
    case TSkinFormType::sfOnlyThisForm:
        manager.SetPendingSkinData(this);
        if (active && SkinNotReady()) return;
        active_ = active;
        manager.RequestAction(active ? TSkinManage::kActionSwitchOn : TSkinManage::kActionSwitchOff,
                              kActionDelay);
        break;
    case TSkinFormType::sfDialog:
    case TSkinFormType::sfDLL:
        active_ = active;
        break;
    }
}

void TSkinData::SetSkinFile(const std::wstring& path) {
    definition_.notReady = true;
    skinFile_ = path;
    if (path.empty() || !tk::FileExists(path)) return;
    // Said once, naming the file: the reader's own message for an unknown version
    // (with the file added), else this one with the reason.
    auto refuse = [&path](const std::wstring& reason) {
        tk::Application& app = tk::Application::Instance();
        app.GetPrompts().Message(GetActiveWindow(),
                                 L"皮肤文件无法使用，程序将不用皮肤运行：\r\n" + path + L"\r\n" +
                                     reason,
                                 app.Title(), MB_OK | MB_ICONWARNING);
    };
    if (tk::StampOf(path).size > kMaxSkinFileBytes) {
        refuse(SkinRefusalReason(SkinReadStatus::TooLarge));
        return;
    }
    try {
        const std::string bytes = tk::ReadFileBytes(path);
        raw_.assign(bytes.begin(), bytes.end());
    } catch (const tk::Error& e) {
        refuse(L"无法读取：" + e.Message());
        return;
    }
    NamingSkinMessages messages(*messages_, path);
    SkinReadStatus why = SkinReadStatus::Ok;
    if (!Load(why, messages) && why != SkinReadStatus::UnknownVersion)
        refuse(SkinRefusalReason(why));
    AnnounceSkinChange();
}

void TSkinData::WriteSkinStreamValue(std::vector<std::uint8_t>& out) const {
    WriteSkinStream(raw_, out);
}

bool TSkinData::ReadSkinStreamValue(std::span<const std::uint8_t> stored) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSkinStream(stored, bytes)) return false;
    if (!bytes.empty()) {
        raw_ = std::move(bytes);
        Load();
    }
    return true;
}

bool TSkinData::Load() {
    SkinReadStatus why = SkinReadStatus::Ok;
    return Load(why, *messages_);
}

bool TSkinData::Load(SkinReadStatus& why, ISkinMessages& messages) {
    definition_.notReady = true;
    try {
        if (!LoadSkin(definition_, raw_, *metrics_, &messages, &why)) return false;
    } catch (const BmpDecodeError&) {
        why = SkinReadStatus::ShortImage; // an image entry that is no usable BMP
        return false;
    }
    MakeBackgroundBrush();
    return true;
}

void TSkinData::Loaded() {
    if (!OptionalFunctions().getScrollBarInfo) skinControls_ &= ~ControlBit(xcScrollbar);
    TSkinManage& manager = TSkinManage::Ensure();
    manager.AddSkinData(*this);
    RefreshCaptionFont();
    if (formType_ != TSkinFormType::sfMainform) {
        manager.SetSkinningOn(true);
        manager.CountEngineStart();
        if (owner_ && active_ && owner_->FormHwnd()) manager.SkinWindow(owner_->FormHwnd());
        return;
    }
    manager.InstallHook();
    if (active_) {
        if (SkinNotReady()) {
            active_ = false;
        } else {
            manager.SetPendingSkinData(this);
            manager.RequestAction(TSkinManage::kActionSwitchOn, kActionDelay);
        }
    }
    if (Has(skinControls_, xcMainMenu))
        skinControls_ &= ~ControlBit(xcMenuItem);
    else
        skinControls_ &= ~ControlBit(xcSystemMenu);
    BuildAppIconBitmap();
}

void TSkinData::AnnounceSkinChange() {
    if (reading_) return;
    if (!TSkinManage::Instance()) Loaded();
    TSkinManage& manager = *TSkinManage::Instance();
    manager.SetPendingSkinData(this);
    manager.DropCaptionButtons(*this);
    if (manager.EngineState() == TSkinManage::kEngineRunning)
        manager.RequestAction(TSkinManage::kActionSkinChanged, kActionDelay);
}

bool TSkinData::FormSkinQuery(HWND hwnd, std::string_view className, bool doSkin) {
    lastQueried_ = hwnd;
    if (OnFormSkin) {
        OnFormSkin(*this, className, doSkin);
        return doSkin;
    }
    SkinDataFacts facts = Facts();
    facts.onFormSkin = nullptr; // the built-in rules
    return skin::FormSkinQuery(facts, className, doSkin);
}

SkinDataFacts TSkinData::Facts() const {
    SkinDataFacts facts;
    facts.formType = formType_;
    const HWND ownerWindow = owner_ ? owner_->FormHwnd() : nullptr;
    facts.ownerWindow = reinterpret_cast<std::uintptr_t>(ownerWindow);
    facts.ready = !SkinNotReady();
    facts.skinControls = skinControls_;
    facts.options = options_;
    return facts;
}

void TSkinData::NotifySkinChanged() {
    if (OnSkinChanged) OnSkinChanged(*this);
}

void TSkinData::ShowCaptionHint(const RECT& at, const std::wstring& text) {
    if (!Has(options_, xoCaptionButtonHint) || hintShowing_) return;
    hint_.Show(at.left, at.top, text);
    hintShowing_ = true;
}

void TSkinData::HideCaptionHint() {
    if (!hintShowing_) return;
    hint_.Hide();
    hintShowing_ = false;
}

tk::Control* TSkinData::ControlOf(HWND hwnd) {
    return tk::Control::FromHwnd(hwnd);
}

void TSkinData::RefreshCaptionFont() {
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        captionFont_.Reset(CreateFontIndirectW(&metrics.lfCaptionFont));
}

void TSkinData::SystemChanged() {
    MakeBackgroundBrush();
    RefreshCaptionFont();
}

void TSkinData::MakeBackgroundBrush() {
    const Colour face = ResolveColour(definition_.backgroundBrushColour, *metrics_);
    backgroundBrush_.Reset(CreateSolidBrush(static_cast<COLORREF>(face & 0xFFFFFFu)));
}

void TSkinData::LoadMenuGlyphs() {
    menuGlyphs_.Reset(
        ImageList_Create(kGlyphSize, kGlyphSize, ILC_COLOR24 | ILC_MASK, kGlyphCount, 0));
    // A program without the picture keeps an empty list; the menu bar then draws no glyphs.
    tk::Bitmap strip(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), L"QUILLETMENU", IMAGE_BITMAP, 0, 0, 0)));
    if (menuGlyphs_ && strip)
        ImageList_AddMasked(menuGlyphs_.Get(), strip.Get(), RGB(255, 255, 255));
}

void TSkinData::BuildAppIconBitmap() {
    appIcon_.Reset();
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    tk::Icon icon(LoadAppIcon(width, height));
    if (!icon || width <= 0 || height <= 0) return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    tk::Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    tk::MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc) return;
    {
        tk::SelectObjectScope select(dc.Get(), bitmap.Get());
        tk::Brush magenta(CreateSolidBrush(kMagentaRef));
        RECT all{0, 0, width, height};
        FillRect(dc.Get(), &all, magenta.Get());
        DrawIconEx(dc.Get(), 0, 0, icon.Get(), width, height, 0, nullptr, DI_NORMAL);
    }
    appIcon_ = std::move(bitmap);
}

} // namespace skin
