// Writes the fuzz targets' generated seeds, one folder per target, beside the committed ones:
//   make_seeds OUT_DIR [SKIN_DIR]
// Long LZH streams and their plain texts, made with the project's own encoder: the adaptive
// Huffman tree is rebuilt only after some 32 000 symbols and the encoder deletes nodes from
// its match tree only past the 4 KB ring, which short seeds never reach and libFuzzer's
// slowly growing length limit reaches late. Small skins of every archive version. And, when
// SKIN_DIR (the default skin the native build packs) is given, each .skn there as a skin file,
// as a decoded skin image and its definition text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/data/lzh.h"
#include "skin/data/skin_reader.h"
#include "skin_archive.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fixed pseudo-random sequence, so that the seeds are the same on every machine.
class Random {
  public:
    std::uint32_t Next(std::uint32_t bound) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }

  private:
    std::uint64_t state_ = 0x5EED;
};

// Words of a small vocabulary: many matches of every length and distance.
Bytes Words(std::size_t size) {
    static const char* const kWords[] = {
        "skin ",      "folder ", "Personality\r\n", "Left=", "bmp ",  "window ",
        "0,128,255 ", "[Button", "TopHeight=",      "] ",    "打开 ", "文件夹 "};
    Random random;
    Bytes out;
    while (out.size() < size) {
        const std::string word = kWords[random.Next(std::size(kWords))];
        out.insert(out.end(), word.begin(), word.end());
    }
    out.resize(size);
    return out;
}

// Letters of a 16-letter alphabet: short matches and literals in equal measure.
Bytes Letters(std::size_t size) {
    Random random;
    Bytes out(size);
    for (auto& b : out)
        b = static_cast<std::uint8_t>('a' + random.Next(16));
    return out;
}

// Any byte value, mostly literals: the longest runs of symbols per stream byte.
Bytes Noise(std::size_t size) {
    Random random;
    Bytes out(size);
    for (auto& b : out)
        b = static_cast<std::uint8_t>(random.Next(256));
    return out;
}

// Runs of one byte: the longest matches, overlapping their own output.
Bytes Runs(std::size_t size) {
    Random random;
    Bytes out;
    while (out.size() < size)
        out.insert(out.end(), 1 + random.Next(200), static_cast<std::uint8_t>(random.Next(4)));
    out.resize(size);
    return out;
}

Bytes Encoded(const Bytes& plain) {
    Bytes stream;
    if (skin::TLZH::Encode(plain, stream) != skin::LzhStatus::Ok) std::abort();
    return stream;
}

void Write(const fs::path& dir, const std::string& name, const Bytes& bytes) {
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make_seeds: cannot write %s\n", (dir / name).c_str());
        std::exit(1);
    }
}

Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_seeds OUT_DIR [SKIN_DIR]\n");
        return 2;
    }
    const fs::path out = argv[1];

    const struct {
        const char* name;
        Bytes plain;
    } texts[] = {
        {"words-48k", Words(48 << 10)}, {"letters-40k", Letters(40 << 10)},
        {"noise-40k", Noise(40 << 10)}, {"runs-60k", Runs(60 << 10)},
        {"words-6k", Words(6 << 10)},
    };
    for (const auto& t : texts) {
        Write(out / "lzh_roundtrip_fuzz", t.name, t.plain);
        Write(out / "lzh_decode_fuzz", std::string(t.name) + ".lzh", Encoded(t.plain));
    }

    // One small skin of every version: the version blocks differ in size.
    const std::string ini = "[Personality]\r\nLeft=a.bmp\r\nTop=c.bmp\r\n[Button1]\r\n"
                            "Action=0\r\nAlign=1\r\nXcoord=20\r\nButtonImage=a.bmp\r\n";
    for (std::uint32_t version : {20000u, 30000u, 40000u, 50000u, 60000u, 70000u}) {
        std::vector<skin::SkinArchiveEntry> entries = {{"skin.ini", Bytes(ini.begin(), ini.end())},
                                                       fuzz::TargetImages()[0],
                                                       fuzz::TargetImages()[2]};
        Bytes image, file;
        if (skin::BuildSkinImage(version, entries, image) != skin::SkinWriteStatus::Ok ||
            skin::BuildSkinFile(version, entries, file) != skin::SkinWriteStatus::Ok)
            std::abort();
        const std::string name = "v" + std::to_string(version);
        Write(out / "skin_image_fuzz", name, image);
        Write(out / "skin_file_fuzz", name + ".skn", file);
    }

    if (argc < 3) return 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[2], ec)) {
        if (entry.path().extension() != ".skn") continue;
        const Bytes file = Read(entry.path());
        skin::TSkinReader reader;
        Bytes image;
        if (!reader.ReadSkin(file) || skin::TLZH::Decode(file, image) != skin::LzhStatus::Ok) {
            std::fprintf(stderr, "make_seeds: %s is no skin file\n", entry.path().c_str());
            return 1;
        }
        Bytes definition;
        std::string definitionName;
        reader.ExtractFirstContaining(".ini", definition, definitionName);
        // Plain names: the skins' own may hold any bytes.
        const std::string name = "default-skin-" + std::to_string(file.size());
        for (const char* target : {"skin_file_fuzz", "skin_layout_fuzz", "lzh_decode_fuzz"})
            Write(out / target, name + ".skn", file);
        Write(out / "skin_image_fuzz", name + ".image", image);
        for (const char* target : {"skin_definition_fuzz", "skin_layout_fuzz", "ini_fuzz"})
            Write(out / target, name + ".ini", definition);
    }
    if (ec) {
        std::fprintf(stderr, "make_seeds: %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
