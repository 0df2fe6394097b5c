#pragma once
// Whole-file reads and atomic writes. Failures throw tk::Error with the
// system's text.
#include <string>
#include <string_view>

namespace tk {

std::string ReadFileBytes(const std::wstring& path);

// Writes `bytes` to a temporary file beside `path`, flushes it, and moves it
// over `path` in one step, so the old file stays whole if anything fails.
void WriteFileAtomic(const std::wstring& path, std::string_view bytes);

bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

// The folder of the running executable, without trailing backslash.
std::wstring ExecutableFolder();

} // namespace tk
