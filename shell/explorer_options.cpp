#include "shell/explorer_options.h"

#include <memory>

namespace qf {
namespace {

// Two tries, so that one passing failure does not stop the switch.
std::unique_ptr<RegistryKey> OpenForWriting(ExplorerRegistry& registry) {
    auto key = registry.OpenAdvanced(KEY_ALL_ACCESS);
    if (!key) key = registry.OpenAdvanced(KEY_ALL_ACCESS);
    return key;
}

} // namespace

ExplorerStartRead ReadExplorerMarks(ExplorerRegistry& registry, const ExplorerMarks& current) {
    ExplorerStartRead result{current, false};
    // First with full access, as the switches open it; then read-only, which a user whose
    // rights to the key are restricted still has.
    if (auto key = registry.OpenAdvanced(KEY_ALL_ACCESS)) {
        result.keyOpened = true;
        auto hideExt = key->ReadDword(L"HideFileExt");
        auto superHidden = hideExt ? key->ReadDword(L"ShowSuperHidden") : std::nullopt;
        if (hideExt && superHidden) {
            result.marks.showExtensions = result.marks.showExtensions2 = *hideExt == 0;
            result.marks.showHidden = result.marks.showHidden2 = *superHidden != 0;
        }
    } else if (auto readOnly = registry.OpenAdvanced(KEY_READ)) {
        result.keyOpened = true;
        auto hideExt = readOnly->ReadDword(L"HideFileExt");
        auto hidden = hideExt ? readOnly->ReadDword(L"Hidden") : std::nullopt;
        if (hideExt && hidden) {
            result.marks.showExtensions = result.marks.showExtensions2 = *hideExt == 0;
            result.marks.showHidden = result.marks.showHidden2 = *hidden != 2;
        }
    }
    return result;
}

ExplorerSwitchResult SwitchShowExtensions(ExplorerRegistry& registry, bool show) {
    auto key = OpenForWriting(registry);
    if (!key) return {false, kShowExtensionsOpenFailed};
    key->WriteDword(L"HideFileExt", show ? 0 : 1);
    return {true, {}};
}

ExplorerSwitchResult SwitchShowHidden(ExplorerRegistry& registry, bool show) {
    auto key = OpenForWriting(registry);
    if (!key) return {false, kShowHiddenOpenFailed};
    key->WriteDword(L"Hidden", show ? 1 : 2);
    key->WriteDword(L"ShowSuperHidden", show ? 1 : 0);
    return {true, {}};
}

} // namespace qf
