// Loading a skin file's definition for the skntool definition commands.
#pragma once

#include <filesystem>

#include "skin/data/skin_definition.h"

namespace skntool {

// Reads the skin file at `path` and loads its definition with the classic system colours
// and metrics. On failure prints the reason (see Fail) and returns false.
bool LoadDefinitionFile(const std::filesystem::path& path, skin::TSkinDefinition& def);

} // namespace skntool
