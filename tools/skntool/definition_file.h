// Loading a skin file's definition for the skntool definition commands.
#pragma once

#include <filesystem>

#include "skin/data/skin_definition.h"

namespace skntool {

// Reads the skin file at `path` and loads its definition with the classic system colours
// and metrics, as the program loads a skin. A skin the program refuses (the archive, a
// definition over its limit, an image that is no usable BMP) prints the reason (see Fail)
// and returns false; the program would run unskinned.
bool LoadDefinitionFile(const std::filesystem::path& path, skin::TSkinDefinition& def);

} // namespace skntool
