#include "skin/layout/window_filter.h"

#include "skin/layout/frame_facts.h"
#include "skin/layout/window_styles.h"

namespace skin {

namespace {

constexpr int kNeverSkinTag = 99; // a form with this Tag is never skinned, whatever DisableTag says

bool ChildWithoutMdi(const WindowCandidate& w) {
    return (w.style & kWsChild) != 0 && (w.exStyle & kWsExMdiChild) == 0 &&
           !EqualsNoCase(w.parentClassName, "mdiclient");
}

bool ExcludedClass(std::string_view className) {
    return className.find("TcxPopupEditPopupWindow") != std::string_view::npos ||
           className.find("TTERenderWindow") != std::string_view::npos ||
           className == "TApplication";
}

// The last entry for which `match` holds, or -1.
template <typename Match> int LastMatch(std::span<const SkinDataFacts> list, Match match) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (match(list[i])) return static_cast<int>(i);
    return -1;
}

} // namespace

int MainSkinData(std::span<const SkinDataFacts> skinData) {
    for (std::size_t i = 0; i < skinData.size(); ++i)
        if (skinData[i].formType == TSkinFormType::sfMainform) return static_cast<int>(i);
    return -1;
}

bool FormSkinQuery(const SkinDataFacts& data, std::string_view className, bool doSkin) {
    if (data.onFormSkin) {
        data.onFormSkin(className, doSkin);
        return doSkin;
    }
    if (className == "SysMonthCal32") return false;
    if (Has(data.skinControls, xcFastReport) && className.starts_with("Tfr")) return false;
    return doSkin;
}

bool PassesWindowFilter(std::string_view className, std::uint32_t style,
                        const SkinDataFacts* main) {
    if (main == nullptr) return true;
    bool doSkin = true;
    if (!Has(main->options, xoPreview) && ContainsNoCase(className, "preview")) doSkin = false;
    if (className == "#32770" && (style & kDsSetForeground) != 0) doSkin = false;
    if (EqualsNoCase(className, "tpopupdbtreeview")) doSkin = false;
    // The component's event sees the decision so far and may overturn it.
    return FormSkinQuery(*main, className, doSkin);
}

std::optional<int> ChooseSkinData(std::span<const SkinDataFacts> skinData, std::uintptr_t window,
                                  std::string_view className) {
    if (skinData.empty()) return std::nullopt;
    int found = LastMatch(skinData, [window](const SkinDataFacts& d) {
        return d.formType == TSkinFormType::sfOnlyThisForm && window != 0 &&
               d.ownerWindow == window;
    });
    if (found < 0 && (EqualsNoCase(className, "tmessageform") || className == "#32770"))
        found = LastMatch(
            skinData, [](const SkinDataFacts& d) { return d.formType == TSkinFormType::sfDialog; });
    if (found < 0)
        found = LastMatch(skinData, [](const SkinDataFacts& d) {
            return d.formType == TSkinFormType::sfMainform;
        });
    return found < 0 ? 0 : found;
}

SkinDecision DecideSkinWindow(const WindowCandidate& w, std::span<const SkinDataFacts> skinData) {
    const auto refuse = [](SkinRefusal r) { return SkinDecision{r, -1}; };
    if (!w.skinningOn) return refuse(SkinRefusal::SkinningOff);
    if (w.alreadySkinned) return refuse(SkinRefusal::AlreadySkinned);
    if (!w.activationSweep && ChildWithoutMdi(w)) return refuse(SkinRefusal::ChildWindow);
    if (!w.hasFormObject && !w.ownModule && w.className != "#32770")
        return refuse(SkinRefusal::ForeignWindow);
    if (w.emptyRect && (w.exStyle & kWsExMdiChild) == 0) return refuse(SkinRefusal::EmptyRect);
    if (w.hasFormObject && w.formTag == kNeverSkinTag) return refuse(SkinRefusal::Tag99);
    if (ExcludedClass(w.className)) return refuse(SkinRefusal::ExcludedClass);
    const int main = MainSkinData(skinData);
    if (!PassesWindowFilter(w.className, w.style,
                            main < 0 ? nullptr : &skinData[static_cast<std::size_t>(main)]))
        return refuse(SkinRefusal::Filtered);
    const std::optional<int> chosen = ChooseSkinData(skinData, w.window, w.className);
    if (!chosen) return refuse(SkinRefusal::NoSkinData);
    if (!skinData[static_cast<std::size_t>(*chosen)].ready)
        return refuse(SkinRefusal::SkinNotReady);
    return SkinDecision{SkinRefusal::None, *chosen};
}

std::optional<int> DecidePopupMenu(const PopupCandidate& popup,
                                   std::span<const SkinDataFacts> skinData) {
    if (!popup.skinningOn || popup.alreadySkinned) return std::nullopt;
    const std::optional<int> chosen = ChooseSkinData(skinData, popup.window, "#32768");
    if (!chosen) return std::nullopt;
    const SkinDataFacts& data = skinData[static_cast<std::size_t>(*chosen)];
    if (!data.ready) return std::nullopt;
    bool wanted = false;
    switch (popup.kind) {
    case MenuKind::Popup:
        wanted = Has(data.skinControls, xcPopupMenu);
        break;
    case MenuKind::MenuBarDropDown:
        wanted = Has(data.skinControls, xcMainMenu) || Has(data.skinControls, xcMenuItem);
        break;
    case MenuKind::SystemMenu:
        wanted = Has(data.skinControls, xcSystemMenu);
        break;
    }
    return wanted ? chosen : std::nullopt;
}

} // namespace skin
