#pragma once
// The foreign class map of the skin component (its Skin3rd lines): window classes of
// third-party control libraries and the kind of skinner each one gets, as lines
// "ClassName=Kind".
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// The 118 lines a new skin component starts with, in their fixed order. Three lines occur
// twice, as the stored map has them.
const std::vector<std::string>& DefaultForeignClassMap();

// The kind name for `className`: the first line that begins with the lower-case class name
// followed by "=" (compared lower-case) gives the text after "=", at most 50 characters,
// lower-cased. Empty when no line matches.
std::string ForeignClassKind(const std::vector<std::string>& lines, std::string_view className);

} // namespace skin
