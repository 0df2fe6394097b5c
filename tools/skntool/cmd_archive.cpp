// list / extract / pack / unpack: skin archives as a whole.
#include "tools/skntool/command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <system_error>

namespace skntool {

namespace {

constexpr uint32_t kDefaultVersion = 20000;

std::string Extension(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : skin::AsciiLower(name.substr(dot));
}

struct PackFile {
    std::string name; // entry name
    std::filesystem::path path;
};

bool ParseVersion(const std::string& text, uint32_t& version) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, version);
    return ec == std::errc() && at == end && skin::SkinVersionBlockSize(version).has_value();
}

} // namespace

int CmdList(Args args) {
    skin::TSkinReader reader;
    if (!LoadSkin(ArgPath(args[0]), reader)) return 1;
    std::string text = "version ";
    text += std::to_string(reader.Version());
    text += '\n';
    for (size_t i = 0; i < reader.EntryCount(); ++i) {
        text += Printable(reader.Names()[i]);
        text += '\t';
        text += std::to_string(reader.EntrySize(i));
        text += '\n';
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int CmdExtract(Args args) {
    skin::TSkinReader reader;
    if (!LoadSkin(ArgPath(args[0]), reader)) return 1;
    const std::optional<std::string> name = EntryNameFromArg(args[1]);
    if (!name) return Fail("entry name '" + args[1] + "' cannot be written in GBK");
    const std::optional<size_t> index = reader.FindEntry(*name);
    if (!index) return Fail(args[0] + ": no entry named '" + Printable(args[1]) + "'");
    if (!reader.Entry(*index)) {
        return Fail(args[0] + ": entry '" + Printable(args[1]) + "' lies outside the archive data");
    }
    std::vector<uint8_t> bytes;
    reader.ExtractByName(*name, bytes);
    std::string error;
    if (!WriteFileBytes(ArgPath(args[2]), bytes, error)) return Fail(error);
    return 0;
}

int CmdPack(Args args) {
    uint32_t version = kDefaultVersion;
    if (args.size() > 2) {
        if (args.size() != 4 || args[2] != "--version") {
            return Fail("usage: skntool pack DIR OUT.skn [--version N]");
        }
        if (!ParseVersion(args[3], version)) {
            return Fail("unknown skin version '" + args[3] +
                        "' (known: 20000, 30000, 40000, 50000, 60000, 70000)");
        }
    }

    const std::filesystem::path dir = ArgPath(args[0]);
    std::vector<PackFile> inis;
    std::vector<PackFile> bitmaps;
    uintmax_t total = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return Fail(ShowPath(dir) + ": " + ec.message());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::path fileName = it->path().filename();
        const std::optional<std::string> name = EntryNameFromFileName(fileName);
        if (!name) return Fail(ShowPath(it->path()) + ": name cannot be stored in a skin archive");
        const std::string extension = Extension(*name);
        if (extension != ".ini" && extension != ".bmp") continue;
        total += it->file_size(ec);
        (extension == ".ini" ? inis : bitmaps).push_back({*name, it->path()});
    }
    if (ec) return Fail(ShowPath(dir) + ": " + ec.message());
    if (inis.empty()) return Fail(ShowPath(dir) + ": no .ini file");
    if (inis.size() > 1) {
        return Fail(ShowPath(dir) + ": more than one .ini file (" + inis[0].name + ", " +
                    inis[1].name + ")");
    }
    if (total > kMaxInputFile) return Fail(ShowPath(dir) + ": files too large for one skin");

    std::sort(bitmaps.begin(), bitmaps.end(),
              [](const PackFile& a, const PackFile& b) { return a.name < b.name; });
    std::vector<PackFile> files = inis;
    files.insert(files.end(), bitmaps.begin(), bitmaps.end());

    // The reader lower-cases names and the first of equal names wins, so two
    // files differing only in case would hide one another.
    std::set<std::string> seen;
    std::vector<skin::SkinArchiveEntry> entries;
    for (const PackFile& file : files) {
        if (!seen.insert(skin::AsciiLower(file.name)).second) {
            return Fail(ShowPath(file.path) + ": another file has the same name in lower case");
        }
        skin::SkinArchiveEntry entry{file.name, {}};
        std::string error;
        if (!ReadFileBytes(file.path, entry.data, error)) return Fail(error);
        entries.push_back(std::move(entry));
    }

    std::vector<uint8_t> skn;
    const skin::SkinWriteStatus status = skin::BuildSkinFile(version, entries, skn);
    if (status != skin::SkinWriteStatus::Ok) {
        return Fail(ShowPath(dir) + ": " + skin::SkinWriteStatusText(status));
    }
    std::string error;
    if (!WriteFileBytes(ArgPath(args[1]), skn, error)) return Fail(error);
    return 0;
}

int CmdUnpack(Args args) {
    bool force = false;
    if (args.size() == 3) {
        if (args[2] != "--force") return Fail("usage: skntool unpack FILE.skn DIR [--force]");
        force = true;
    }
    skin::TSkinReader reader;
    if (!LoadSkin(ArgPath(args[0]), reader)) return 1;
    const std::filesystem::path dir = ArgPath(args[1]);

    // Every entry is checked before anything is written: a name that is no plain file
    // name, an entry outside the archive data, or (without --force) a file or link that
    // is already there refuses the whole archive.
    struct Output {
        std::filesystem::path fileName;
        std::span<const uint8_t> bytes;
    };
    std::vector<Output> outputs;
    std::set<std::string> seen;
    for (size_t i = 0; i < reader.EntryCount(); ++i) {
        const std::string& name = reader.Names()[i];
        const std::optional<std::filesystem::path> fileName = FileNameFromEntryName(name);
        if (!fileName) {
            return Fail(args[0] + ": entry name '" + Printable(name) +
                        "' is not a plain file name; nothing written");
        }
        const auto bytes = reader.Entry(i);
        if (!bytes) {
            return Fail(args[0] + ": entry '" + Printable(name) +
                        "' lies outside the archive data; nothing written");
        }
        // Only the first of equal names is ever read from a skin.
        if (!seen.insert(name).second) continue;
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(dir / *fileName, ec);
        if (!force && std::filesystem::exists(status)) {
            return Fail(ShowPath(dir / *fileName) +
                        " is already there (--force replaces it); nothing written");
        }
        if (std::filesystem::is_directory(status))
            return Fail(ShowPath(dir / *fileName) + " is a folder; nothing written");
        outputs.push_back({*fileName, *bytes});
    }

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Fail(ShowPath(dir) + ": " + ec.message());
    for (const Output& output : outputs) {
        std::string error;
        if (!WriteNewFile(dir / output.fileName, output.bytes, force, error)) return Fail(error);
    }
    return 0;
}

} // namespace skntool
