#include "tools/skntool/definition_file.h"

#include "skin/data/bmp_decode.h"
#include "tools/skntool/command.h"

namespace skntool {

bool LoadDefinitionFile(const std::filesystem::path& path, skin::TSkinDefinition& def) {
    skin::TSkinReader reader;
    if (!LoadSkin(path, reader)) return false;
    try {
        skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics());
    } catch (const skin::BmpDecodeError& e) {
        Fail(ShowPath(path) + ": a bitmap of the skin cannot be loaded: " + e.what());
        return false;
    }
    return true;
}

} // namespace skntool
