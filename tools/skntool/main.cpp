// skntool: packs, unpacks and inspects skin files (.skn) and their LZH layer.
#include "tools/skntool/command.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace skntool {
namespace {

// One line per command. A new command is one line here and one file with its
// function (declared in command.h).
const Command kCommands[] = {
    {"lzh-encode", "IN OUT", 2, 2, CmdLzhEncode},
    {"lzh-decode", "IN OUT", 2, 2, CmdLzhDecode},
    {"list", "FILE.skn", 1, 1, CmdList},
    {"extract", "FILE.skn NAME OUT", 3, 3, CmdExtract},
    {"pack", "DIR OUT.skn [--version N]", 2, 4, CmdPack},
    {"unpack", "FILE.skn DIR [--force]", 2, 3, CmdUnpack},
    // Skin definition commands:
    {"info", "FILE.skn", 1, 1, CmdInfo},
    {"render", "FILE.skn OUT.bmp --width W --height H [--inactive]", 6, 7, CmdRender},
};

void PrintUsage() {
    std::printf("usage:\n");
    for (const Command& command : kCommands)
        std::printf("  skntool %s %s\n", command.name, command.usage);
}

int Run(const std::vector<std::string>& args) {
    if (args.empty()) return Fail("no command given (skntool --help lists them)");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage();
        return 0;
    }
    for (const Command& command : kCommands) {
        if (args[0] != command.name) continue;
        const Args rest = Args(args).subspan(1);
        if (rest.size() < command.minArgs || rest.size() > command.maxArgs) {
            return Fail(std::string("usage: skntool ") + command.name + " " + command.usage);
        }
        return command.run(rest);
    }
    return Fail("unknown command '" + args[0] + "' (skntool --help lists them)");
}

} // namespace
} // namespace skntool

int main(int argc, char** argv) {
    try {
        return skntool::Run(skntool::CommandLineArgs(argc, argv));
    } catch (const std::bad_alloc&) {
        return skntool::Fail("out of memory");
    } catch (const std::exception& e) {
        return skntool::Fail(e.what());
    }
}
