#pragma once
// TSkinData: the skin component. It holds one loaded skin (the raw skin file, the skin
// objects and colour tables made from it, and the bitmaps, font and brush the painters
// share) and switches skinning on, off or to a new skin by handing requests to the skin
// manager, which carries them out 250 ms later on its timer.
//
// The main window owns one, SkinData1, made inactive with the window (ConfigureSkinData1)
// and switched on by the start-up skin step:
//     SkinData1->SetSkinFile(appFolder + L"\\皮肤\\...skn");
//     SkinData1->SetActive(true);
#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/data/skin_definition.h"
#include "skin/data/skin_reader.h"
#include "skin/data/system_colours.h"
#include "skin/layout/skin_options.h"
#include "skin/layout/window_filter.h"
#include "skin/paint/caption_hint.h"
#include "toolkit/handles.h"

namespace tk {
class Control;
}

namespace skin {

class ISkinForm;
class TSkinControl; // a control skinner

// Where the component takes system colours and metrics from and where the skin reader's
// message goes. Null members mean the running desktop and a modal box through the
// application's prompts.
struct SkinDataServices {
    const ISystemMetrics* metrics = nullptr;
    ISkinMessages* messages = nullptr;
};

class TSkinData {
  public:
    static constexpr std::int32_t kDefaultDisableTag = 99;
    static constexpr const char* kVersion = "5.40.07.15";
    static constexpr unsigned kActionDelay = 250; // ms from a request to the manager's action

    // A new component with the defaults of its stored properties; `owner` is the form it
    // sits on (may be null).
    explicit TSkinData(ISkinForm* owner = nullptr, SkinDataServices services = {});
    TSkinData(const TSkinData&) = delete;
    TSkinData& operator=(const TSkinData&) = delete;
    ~TSkinData();

    ISkinForm* Owner() const { return owner_; }

    // Stored properties, in their stored order.
    bool Active() const { return active_; }
    void SetActive(bool active);
    std::int32_t DisableTag() const { return disableTag_; }
    void SetDisableTag(std::int32_t tag) { disableTag_ = tag; }
    SkinControlSet SkinControls() const { return skinControls_; }
    void SetSkinControls(SkinControlSet controls) { skinControls_ = controls; }
    SkinOptionSet Options() const { return options_; }
    void SetOptions(SkinOptionSet options) { options_ = options; }
    const std::vector<std::string>& Skin3rd() const { return skin3rd_; }
    void SetSkin3rd(const std::vector<std::string>& lines) { skin3rd_ = lines; }
    // Not stored; set at run time. Loads the file at once when it exists. A file that is
    // there but cannot be used (too large, damaged, of an unknown version, with a damaged
    // image) is refused with one message that names it and says why; the component then
    // stays not ready, so the program runs unskinned.
    const std::wstring& SkinFile() const { return skinFile_; }
    void SetSkinFile(const std::wstring& path);
    // Reads "(none)": there is no design mode in which a stored skin could show. Writing it
    // does nothing.
    std::string SkinStore() const { return "(none)"; }
    void SetSkinStore(std::string_view) {}
    TSkinFormType SkinFormtype() const { return formType_; }
    void SetSkinFormtype(TSkinFormType type) { formType_ = type; }
    std::string Version() const { return kVersion; }
    void SetVersion(std::string_view) {}
    bool MenuUpdate() const { return menuUpdate_; }
    void SetMenuUpdate(bool update) { menuUpdate_ = update; }
    bool MenuMerge() const { return menuMerge_; }
    void SetMenuMerge(bool merge) { menuMerge_ = merge; }

    // Events.
    // Asked for every window class before it is skinned; clears `doSkin` to refuse.
    std::function<void(TSkinData& sender, std::string_view className, bool& doSkin)> OnFormSkin;
    // Called after the manager has carried out an action for this component.
    std::function<void(TSkinData& sender)> OnSkinChanged;
    // Asked before a control gets a skinner; may supply its own in `skinnedControl`.
    std::function<void(TSkinData& sender, ISkinForm* form, HWND control,
                       std::string_view controlClass, TSkinControl*& skinnedControl)>
        OnSkinControl;
    // Called around the skinning of a window that has a form object.
    std::function<void(ISkinForm* form, HWND hwnd, std::string_view className)> OnBeforeSkinForm;
    std::function<void(ISkinForm* form, HWND hwnd, std::string_view className)> OnAfterSkinForm;

    // Reading the window's resource: between BeginResourceRead and EndResourceRead the
    // Active setter only stores and no skin change is announced; Loaded follows.
    void BeginResourceRead() { reading_ = true; }
    void EndResourceRead() { reading_ = false; }
    bool ReadingResource() const { return reading_; }
    // The stored "SkinStream" value (see skin_stream.h). Reading a count above 0 makes the
    // stored bytes the raw skin and loads them (without announcing a change); returns
    // false, changing nothing, for a malformed value.
    void WriteSkinStreamValue(std::vector<std::uint8_t>& out) const;
    bool ReadSkinStreamValue(std::span<const std::uint8_t> stored);
    // After the resource has been read: registers with the skin manager (making it when
    // there is none) and, for the main form's skin, installs the manager's window hook.
    void Loaded();

    // Turns the raw skin bytes into the skin. Returns whether a definition was loaded; on
    // false (the archive refused, or an image entry that is no usable BMP) the component
    // is not ready.
    bool Load();
    // Load, telling why on false: the reader's status, or TooLarge / ShortImage for a
    // definition or image refused while the definition was made.
    bool Load(SkinReadStatus& why, ISkinMessages& messages);

    // Set from construction and every SkinFile or load until a definition loaded completely.
    bool SkinNotReady() const { return definition_.notReady; }
    // The window skinners paint frames only while this is set.
    bool FramePainting() const { return framePainting_; }
    void SetFramePainting(bool painting) { framePainting_ = painting; }

    const std::vector<std::uint8_t>& RawSkin() const { return raw_; }
    // The skin objects, colour tables and caption buttons.
    const TSkinDefinition& Definition() const { return definition_; }
    TSkinDefinition& Definition() { return definition_; }
    const std::string& SkinName() const { return definition_.skinName; }
    // A solid brush in ButtonFace of the colour table, made again after every load.
    HBRUSH BackgroundBrush() const { return backgroundBrush_.Get(); }
    // Restore, maximise, minimise and close glyphs, 16 x 16, white masked.
    HIMAGELIST MenuGlyphs() const { return menuGlyphs_.Get(); }
    HFONT CaptionFont() const { return captionFont_.Get(); }
    // The application's icon at small-icon size on magenta (the transparent colour),
    // 24 bits per pixel; null when the application has no icon.
    HBITMAP AppIconBitmap() const { return appIcon_.Get(); }
    int MaxWidth() const { return maxWidth_; }
    int MaxHeight() const { return maxHeight_; }
    const ISystemMetrics& Metrics() const { return *metrics_; }

    // The form-skin query: remembers `hwnd`; OnFormSkin, when set, decides alone,
    // otherwise the built-in rules apply. Returns the decision.
    bool FormSkinQuery(HWND hwnd, std::string_view className, bool doSkin);
    // What the manager's decisions need to know of this component.
    SkinDataFacts Facts() const;
    HWND LastQueriedWindow() const { return lastQueried_; }
    // Tells the host that an action was carried out (OnSkinChanged).
    void NotifySkinChanged();

    // Caption button hints: shown at the rectangle's top-left corner, only with Options
    // xoCaptionButtonHint and while no hint is showing.
    void ShowCaptionHint(const RECT& at, const std::wstring& text);
    void HideCaptionHint();
    bool CaptionHintShowing() const { return hintShowing_; }
    const TCaptionHint& CaptionHint() const { return hint_; }
    // How long the mouse has rested on a caption button (the frame's hint timer counts).
    int captionHintTime = 0;

    // The toolkit control object behind a window, or null (also for a null handle).
    static tk::Control* ControlOf(HWND hwnd);

    // System colours, fonts or metrics changed (a skinned window heard of it): the brush
    // of the skin's ButtonFace (which may stand for a system colour) and the caption font
    // are made again.
    void SystemChanged();

  private:
    void AnnounceSkinChange();
    void RefreshCaptionFont();
    void BuildAppIconBitmap();
    void LoadMenuGlyphs();
    void MakeBackgroundBrush();

    ISkinForm* owner_;
    const ISystemMetrics* metrics_;
    ISkinMessages* messages_;

    bool active_ = false;
    std::int32_t disableTag_ = kDefaultDisableTag;
    SkinControlSet skinControls_ = kDefaultSkinControls;
    SkinOptionSet options_ = kDefaultSkinOptions;
    std::vector<std::string> skin3rd_;
    std::wstring skinFile_;
    TSkinFormType formType_ = TSkinFormType::sfMainform;
    bool menuUpdate_ = true;
    bool menuMerge_ = false;

    bool reading_ = false;
    bool framePainting_ = true;
    std::vector<std::uint8_t> raw_;
    TSkinDefinition definition_;
    tk::Brush backgroundBrush_;
    tk::ImageList menuGlyphs_;
    tk::Font captionFont_;
    tk::Bitmap appIcon_;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
    TCaptionHint hint_;
    bool hintShowing_ = false;
    HWND lastQueried_ = nullptr;
};

// Configures `data` as the main window's resource does for SkinData1 (inactive, DisableTag
// 99, every control kind but xcMenuItem, xcScrollbar and xcFastReport, the default options
// and foreign class map, sfMainform, an empty stored skin), then calls Loaded, which
// installs the skin manager's window hook.
void ConfigureSkinData1(TSkinData& data);

} // namespace skin
