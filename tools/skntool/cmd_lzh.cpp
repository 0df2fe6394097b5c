// lzh-encode / lzh-decode: the codec alone, on whole files.
#include "tools/skntool/command.h"

#include "skin/data/lzh.h"

namespace skntool {

int CmdLzhEncode(Args args) {
    std::vector<uint8_t> input;
    std::vector<uint8_t> output;
    std::string error;
    if (!ReadFileBytes(ArgPath(args[0]), input, error)) return Fail(error);
    const skin::LzhStatus status = skin::TLZH::Encode(input, output);
    if (status != skin::LzhStatus::Ok) return Fail(args[0] + ": " + skin::LzhStatusText(status));
    if (!WriteFileBytes(ArgPath(args[1]), output, error)) return Fail(error);
    return 0;
}

int CmdLzhDecode(Args args) {
    std::vector<uint8_t> input;
    std::vector<uint8_t> output;
    std::string error;
    if (!ReadFileBytes(ArgPath(args[0]), input, error)) return Fail(error);
    skin::LzhDecodeLimits limits;
    limits.maxDecodedSize = kMaxDecodedSize;
    const skin::LzhStatus status = skin::TLZH::Decode(input, output, limits);
    if (status != skin::LzhStatus::Ok) return Fail(args[0] + ": " + skin::LzhStatusText(status));
    if (!WriteFileBytes(ArgPath(args[1]), output, error)) return Fail(error);
    return 0;
}

} // namespace skntool
