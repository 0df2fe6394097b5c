// Shared pieces of the skntool commands. A command receives the arguments
// after its name and returns the process exit status: 0, or 1 after one line
// on stderr (see Fail).
//
// Arguments arrive as bytes on Linux and as UTF-8 on Windows (taken from the
// wide command line); turn them into paths with ArgPath. Entry names inside
// archives are bytes (GBK on Windows); the helpers below map them to and from
// file names.
#pragma once

#include "skin/data/skin_reader.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skntool {

using Args = std::span<const std::string>;

struct Command {
    const char* name;
    const char* usage; // the arguments, e.g. "IN OUT"
    size_t minArgs;
    size_t maxArgs;
    int (*run)(Args args);
};

// The program's arguments after the program name (see above for encoding).
std::vector<std::string> CommandLineArgs(int argc, char** argv);

// Prints "skntool: MESSAGE" on stderr and returns 1.
int Fail(std::string_view message);

std::filesystem::path ArgPath(const std::string& arg);
// A path as text for messages (bytes on Linux, UTF-8 on Windows).
std::string ShowPath(const std::filesystem::path& path);

// Larger inputs are refused rather than read into memory.
inline constexpr uintmax_t kMaxInputFile = uintmax_t{256} << 20;
// lzh-decode refuses streams announcing more decoded bytes than this (skin files have
// the tighter limits of the skin reader).
inline constexpr int64_t kMaxDecodedSize = int64_t{1} << 30;

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out,
                   std::string& error);
bool WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    std::string& error);
// Writes a file that must not exist yet: an existing file or link is refused, never
// followed or replaced, unless `replace`, which removes it (a link itself, not its
// target) and writes a new file in its place.
bool WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, bool replace,
                  std::string& error);

// A name as text for messages and listings: control bytes (which could retitle or
// clear a terminal, or break columns) and backslashes shown as \xNN and \\.
std::string Printable(std::string_view name);

// The archive entry name of a file (its bare name as bytes; GBK on Windows),
// or nullopt when it cannot be expressed.
std::optional<std::string> EntryNameFromFileName(const std::filesystem::path& fileName);
// The file name for an archive entry, or nullopt when the name is not a plain file name
// that every system can hold: empty, ".", "..", holding a separator, a control byte or a
// character Windows refuses, longer than 255 bytes, ending in a dot or blank, a device
// name of Windows (con, nul.bmp, com1, ...), or not convertible.
std::optional<std::filesystem::path> FileNameFromEntryName(std::string_view entry);
// An entry name given on the command line, as archive bytes.
std::optional<std::string> EntryNameFromArg(const std::string& arg);

// Reads and opens a skin file; on failure prints the reason and returns false.
bool LoadSkin(const std::filesystem::path& path, skin::TSkinReader& reader);

// Archive and codec commands (cmd_lzh.cpp, cmd_archive.cpp).
int CmdLzhEncode(Args args);
int CmdLzhDecode(Args args);
int CmdList(Args args);
int CmdExtract(Args args);
int CmdPack(Args args);
int CmdUnpack(Args args);

// Skin definition commands (cmd_info.cpp, cmd_render.cpp).
int CmdInfo(Args args);
int CmdRender(Args args);

} // namespace skntool
