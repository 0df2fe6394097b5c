#pragma once
// Whole-file reads and atomic writes. Failures throw tk::Error with the
// system's text.
#include <string>
#include <string_view>

namespace tk {

// How a file looked on disk: enough to tell that someone else wrote it since.
struct FileStamp {
    bool exists = false;
    unsigned long long size = 0;
    unsigned long long writeTime = 0; // FILETIME, 100 ns since 1601
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::wstring& path);

// `stamp` (when given) is taken from the open file, so it belongs to the bytes read.
std::string ReadFileBytes(const std::wstring& path, FileStamp* stamp = nullptr);

// Writes `bytes` to a temporary file beside `path`, flushes it, and moves it
// over `path` in one step, so the old file stays whole if anything fails.
void WriteFileAtomic(const std::wstring& path, std::string_view bytes);

// True when a new file can be made in `folder` (it is tried, and removed again).
bool CanCreateFilesIn(const std::wstring& folder);

// Copies the files (not folders) of `from` into `to` that `to` does not hold yet.
void CopyMissingFiles(const std::wstring& from, const std::wstring& to);

bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

// The folder of the running executable, without trailing backslash.
std::wstring ExecutableFolder();

} // namespace tk
