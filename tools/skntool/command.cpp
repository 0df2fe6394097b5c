#include "tools/skntool/command.h"

#include "skin/data/lzh.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace skntool {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenFile(const std::filesystem::path& path, bool write) {
#ifdef _WIN32
    return File(_wfopen(path.c_str(), write ? L"wb" : L"rb"));
#else
    return File(std::fopen(path.c_str(), write ? "wb" : "rb"));
#endif
}

#ifdef _WIN32
std::wstring Widen(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), length);
    return wide;
}

// Empty when the text has characters the code page cannot hold.
std::string Narrow(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    BOOL lossy = FALSE;
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length =
        WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0,
                            nullptr, utf8 ? nullptr : &lossy);
    if (length <= 0 || lossy) return {};
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

constexpr UINT kGbk = 936;
#endif

} // namespace

std::vector<std::string> CommandLineArgs(int argc, char** argv) {
    std::vector<std::string> args;
#ifdef _WIN32
    // The narrow argv is in the ANSI code page and loses other characters.
    (void)argc;
    (void)argv;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            args.push_back(Narrow(wide[i], CP_UTF8));
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
#endif
    return args;
}

int Fail(std::string_view message) {
    std::fprintf(stderr, "skntool: %.*s\n", static_cast<int>(message.size()), message.data());
    return 1;
}

std::filesystem::path ArgPath(const std::string& arg) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(arg.begin(), arg.end()));
#else
    return std::filesystem::path(arg);
#endif
}

std::string ShowPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.native();
#endif
}

std::string Printable(std::string_view name) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out,
                   std::string& error) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = ShowPath(path) + ": not a readable file";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ShowPath(path) + ": " + ec.message();
        return false;
    }
    if (size > kMaxInputFile) {
        error = ShowPath(path) + ": file too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    const File file = OpenFile(path, false);
    if (!file) {
        error = ShowPath(path) + ": " + std::strerror(errno);
        return false;
    }
    out.resize(static_cast<size_t>(size));
    const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), file.get());
    if (got != out.size()) {
        error = ShowPath(path) + ": read error";
        out.clear();
        return false;
    }
    return true;
}

namespace {

// Writes `bytes` to an open file and closes it.
bool WriteAndClose(File file, const std::filesystem::path& path, std::span<const uint8_t> bytes,
                   std::string& error) {
    if (!file) {
        error = "cannot write " + ShowPath(path) + ": " + std::strerror(errno);
        return false;
    }
    const size_t put = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    const bool closed = std::fclose(file.release()) == 0;
    if (put != bytes.size() || !closed) {
        error = "cannot write " + ShowPath(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Opens a new file for writing, failing when anything (a link included) is at the name.
File OpenNewFile(const std::filesystem::path& path, std::string& error) {
#ifdef _WIN32
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = std::system_category().message(static_cast<int>(GetLastError()));
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    File file(_fdopen(fd, "wb"));
    if (!file) _close(fd);
#else
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    File file(fdopen(fd, "wb"));
    if (!file) close(fd);
#endif
    if (!file) error = std::strerror(errno);
    return file;
}

} // namespace

bool WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    std::string& error) {
    return WriteAndClose(OpenFile(path, true), path, bytes, error);
}

bool WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, bool replace,
                  std::string& error) {
    std::error_code ec;
    if (replace) std::filesystem::remove(path, ec); // a link itself, never what it names
    // Made exclusively: whatever appears at the name meanwhile (a link planted after the
    // check) makes the open fail instead of being followed.
    std::string reason;
    File file = OpenNewFile(path, reason);
    if (!file) {
        error = "cannot write " + ShowPath(path) + ": " + reason;
        return false;
    }
    return WriteAndClose(std::move(file), path, bytes, error);
}

std::optional<std::string> EntryNameFromFileName(const std::filesystem::path& fileName) {
#ifdef _WIN32
    std::string name = Narrow(fileName.native(), kGbk);
#else
    std::string name = fileName.native();
#endif
    if (name.empty()) return std::nullopt;
    return name;
}

namespace {

// Windows' reserved device names, with or without an extension ("nul.bmp" is the device).
bool IsDeviceName(std::string_view name) {
    const std::string base = skin::AsciiLower(name.substr(0, name.find('.')));
    static constexpr std::string_view kDevices[] = {"con",    "prn",     "aux",   "nul",
                                                    "conin$", "conout$", "clock$"};
    for (std::string_view device : kDevices)
        if (base == device) return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) &&
           base[3] >= '0' && base[3] <= '9';
}

} // namespace

std::optional<std::filesystem::path> FileNameFromEntryName(std::string_view entry) {
    // The same rules everywhere, so an archive unpacks alike on Linux and on Windows.
    if (entry.empty() || entry.size() > 255 || entry == "." || entry == "..") return std::nullopt;
    for (char c : entry) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    }
    // Windows takes none of these in a name, and drops a trailing dot or blank (so that
    // "a.bmp." would land on "a.bmp").
    if (entry.find_first_of("/\\:*?\"<>|") != std::string_view::npos) return std::nullopt;
    if (entry.back() == '.' || entry.back() == ' ') return std::nullopt;
    if (IsDeviceName(entry)) return std::nullopt;
#ifdef _WIN32
    const std::wstring name = Widen(entry, kGbk);
    if (name.empty()) return std::nullopt;
#else
    const std::string name(entry);
#endif
    return std::filesystem::path(name);
}

std::optional<std::string> EntryNameFromArg(const std::string& arg) {
#ifdef _WIN32
    std::string name = Narrow(Widen(arg, CP_UTF8), kGbk);
    if (name.empty() && !arg.empty()) return std::nullopt;
    return name;
#else
    return arg;
#endif
}

bool LoadSkin(const std::filesystem::path& path, skin::TSkinReader& reader) {
    std::vector<uint8_t> raw;
    std::string error;
    if (!ReadFileBytes(path, raw, error)) {
        Fail(error);
        return false;
    }
    if (reader.ReadSkin(raw)) return true;

    std::string reason = skin::SkinReadStatusText(reader.Status());
    if (reader.Status() == skin::SkinReadStatus::BadCompression) {
        std::vector<uint8_t> unused;
        reason += std::string(" (") + skin::LzhStatusText(skin::TLZH::Decode(raw, unused)) + ")";
    } else if (reader.Status() == skin::SkinReadStatus::UnknownVersion) {
        reason += ' ';
        reason += std::to_string(reader.Version());
    }
    Fail(ShowPath(path) + ": " + reason);
    return false;
}

} // namespace skntool
