#include "tools/skntool/definition_file.h"

#include "skin/data/bmp_decode.h"
#include "skin/data/skin_limits.h"
#include "tools/skntool/command.h"

namespace skntool {

bool LoadDefinitionFile(const std::filesystem::path& path, skin::TSkinDefinition& def) {
    // The steps of the program's skin load (skin::LoadSkin), each refusal with its reason.
    skin::TSkinReader reader;
    if (!LoadSkin(path, reader)) return false;
    try {
        if (!skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics())) {
            Fail(ShowPath(path) + ": the definition is over " +
                 std::to_string(skin::kMaxDefinitionBytes) + " bytes");
            return false;
        }
    } catch (const skin::BmpDecodeError& e) {
        Fail(ShowPath(path) + ": a bitmap of the skin cannot be loaded: " + e.what());
        return false;
    }
    return true;
}

} // namespace skntool
