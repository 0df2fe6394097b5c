#include "toolkit/file_io.h"

#include "toolkit/errors.h"
#include "toolkit/handles.h"

#include <windows.h>

namespace tk {

namespace {

unsigned long long Join(DWORD high, DWORD low) {
    return (static_cast<unsigned long long>(high) << 32) | low;
}

} // namespace

FileStamp StampOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return {true, Join(data.nFileSizeHigh, data.nFileSizeLow),
            Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

std::string ReadFileBytes(const std::wstring& path, FileStamp* stamp) {
    File f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) ThrowIoError(GetLastError());
    if (stamp) {
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(f.Get(), &info)) ThrowIoError(GetLastError());
        *stamp = {true, Join(info.nFileSizeHigh, info.nFileSizeLow),
                  Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)};
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(f.Get(), &size)) ThrowIoError(GetLastError());
    // List and settings files are small; anything past 256 MiB is not one.
    if (size.QuadPart > (256ll << 20)) ThrowIoError(ERROR_FILE_TOO_LARGE);
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        if (!ReadFile(f.Get(), bytes.data() + done, want, &got, nullptr))
            ThrowIoError(GetLastError());
        if (got == 0) break; // the file shrank while we read it
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

namespace {

// Writes and flushes a new file; returns 0 or the Windows error code.
DWORD WriteNewFile(const std::wstring& path, std::string_view bytes) {
    File f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) return GetLastError();
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        if (!WriteFile(f.Get(), bytes.data() + done, want, &wrote, nullptr)) return GetLastError();
        done += wrote;
    }
    if (!FlushFileBuffers(f.Get())) return GetLastError();
    return 0;
}

} // namespace

void WriteFileAtomic(const std::wstring& path, std::string_view bytes) {
    std::wstring temp = path + L".saving";
    DWORD error = WriteNewFile(temp, bytes);
    if (!error && !MoveFileExW(temp.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error) {
        DeleteFileW(temp.c_str());
        ThrowIoError(error);
    }
}

bool CanCreateFilesIn(const std::wstring& folder) {
    // A name of our own that no one else uses; the system removes it at close.
    std::wstring probe =
        folder + L"\\.quickfolder-write-test-" + std::to_wstring(GetCurrentProcessId());
    File f(CreateFileW(probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr));
    return static_cast<bool>(f);
}

void CopyMissingFiles(const std::wstring& from, const std::wstring& to) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((from + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        std::wstring name = found.cFileName;
        CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), TRUE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool FileExists(const std::wstring& path) {
    DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) {
    DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace tk
