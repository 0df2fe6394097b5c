// info: a skin's loaded definition as JSON, and with --bitmaps DIR every bitmap of it as a
// 32-bit BMP file.
#include "tools/skntool/bmp_encode.h"
#include "tools/skntool/command.h"
#include "tools/skntool/definition_file.h"

#include "skin/layout/caption_button_rules.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace skntool {

namespace {

using nlohmann::ordered_json;

std::string Hex(skin::Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return text;
}

// The length of the UTF-8 character that `text` starts with, or 0 when it starts with
// none (a stray byte, a cut or overlong sequence, a surrogate).
size_t Utf8Length(std::string_view text) {
    const auto at = [&](size_t i) -> unsigned {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned lead = at(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return length;
}

// The file names of --bitmaps: "<section>.<key>.bmp". Sections come from skins, so the
// section is made a plain name on every system first: a control character, one of
// / \ : * ? " < > | and a byte that is no UTF-8 become "_", it is cut to 200 bytes, and a
// Windows device name gets a leading "_". A name given already, in any ASCII letter case
// (Windows and macOS do not tell them apart), gets "-2", "-3", ... before ".bmp".
class BitmapFileNames {
  public:
    std::string Next(std::string_view section, std::string_view key) {
        const std::string base = PlainSection(section) + "." + std::string(key);
        std::string name = base + ".bmp";
        for (int n = 2; !taken_.insert(skin::AsciiLower(name)).second; ++n)
            name = base + "-" + std::to_string(n) + ".bmp";
        return name;
    }

  private:
    static constexpr size_t kMaxSectionBytes = 200;

    static std::string PlainSection(std::string_view section) {
        std::string out;
        for (size_t i = 0; i < section.size();) {
            const size_t length = Utf8Length(section.substr(i));
            const std::string_view character = section.substr(i, length ? length : 1);
            const auto lead = static_cast<unsigned char>(character[0]);
            // C0 and C1 controls, and DEL.
            const bool control =
                lead < 0x20 || lead == 0x7F ||
                (length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
            const bool refused =
                length == 1 &&
                std::string_view("/\\:*?\"<>|").find(character[0]) != std::string_view::npos;
            const std::string_view put = length == 0 || control || refused ? "_" : character;
            if (out.size() + put.size() > kMaxSectionBytes) break;
            out += put;
            i += character.size();
        }
        if (out.empty() || IsWindowsDeviceName(out)) out = "_" + out;
        return out;
    }

    std::set<std::string> taken_; // lower-cased
};

struct BitmapFile {
    std::string name; // UTF-8
    const skin::PixelBuffer* bitmap;
};

std::filesystem::path PathOf(const std::filesystem::path& dir, const BitmapFile& file) {
    return dir / ArgPath(file.name); // a UTF-8 name, as an argument is on Windows
}

constexpr const char* kRightButton = "a combo box with its drop-down button at the right";
constexpr const char* kLeftButton =
    "a combo box with its drop-down button at the left (right-to-left layout)";

// The JSON of a loaded definition; with `withFiles` each non-empty bitmap also gets the
// name of its file, and Files() lists them.
class InfoJson {
  public:
    InfoJson(const skin::TSkinDefinition& def, bool withFiles) : def_(def), withFiles_(withFiles) {}

    ordered_json Build();
    const std::vector<BitmapFile>& Files() const { return files_; }

  private:
    ordered_json Object(const skin::TDataSkinObject& object);
    ordered_json Bitmap(const skin::TDataSkinObject& object, const char* key,
                        const skin::PixelBuffer& bitmap);
    std::string UsedWhen(const skin::TDataSkinObject& object, std::string_view key) const;

    const skin::TSkinDefinition& def_;
    bool withFiles_;
    BitmapFileNames names_;
    std::vector<BitmapFile> files_;
};

// The case a bitmap is drawn in, for one that is drawn only in some: as the frame painting
// decides it, or, for the combo box images that the definition derives, as they are made
// for (skin_derived.h). Empty for a bitmap drawn whenever its element is.
std::string InfoJson::UsedWhen(const skin::TDataSkinObject& object, std::string_view key) const {
    const bool composite = def_.comboButton && def_.sunkEdge; // see BuildComboButton
    if (key == "bitmap" &&
        (&object == &def_.left || &object == &def_.right || &object == &def_.bottom))
        return "the window is not maximised (a maximised window shows only Top)";
    if (auto* button = dynamic_cast<const skin::TDataSkinSysButton*>(&object);
        button && button->visibility == skin::kVisibilityMdi) {
        return std::string("an MDI frame window with a menu bar whose active child is maximised") +
               (button->align == 100 ? " (drawn in the menu bar)" : "");
    }
    if (&object == def_.comboButton.get()) {
        if (key == "bitmap2") return std::string(kLeftButton) + ": the button alone, mirrored";
        return composite ? std::string(kRightButton) + ": the whole box" : kRightButton;
    }
    if (&object == def_.sunkEdge.get() && composite)
        return std::string(kLeftButton) + ": the whole box, mirrored";
    if (&object == def_.comboxArrow.get()) {
        return std::string("a combo box's drop-down button is drawn on its own (") +
               (composite ? "cut from the whole box" : "ComboButton on ButtonFace") + ")";
    }
    return {};
}

ordered_json InfoJson::Bitmap(const skin::TDataSkinObject& object, const char* key,
                              const skin::PixelBuffer& bitmap) {
    ordered_json j = {{"width", bitmap.Width()}, {"height", bitmap.Height()}};
    if (bitmap.IsEmpty()) return j;
    if (withFiles_) {
        files_.push_back({names_.Next(object.name, key), &bitmap});
        j["file"] = files_.back().name;
    }
    if (std::string when = UsedWhen(object, key); !when.empty()) j["usedWhen"] = when;
    return j;
}

ordered_json InfoJson::Object(const skin::TDataSkinObject& object) {
    ordered_json j;
    j["section"] = object.name;
    j["class"] = object.ClassName();
    j["margins"] = {{"left", object.margins.left},
                    {"top", object.margins.top},
                    {"right", object.margins.right},
                    {"bottom", object.margins.bottom}};
    j["trans"] = object.trans;
    j["tile"] = object.tile;
    j["frameCount"] = object.frameCount;
    j["style"] = object.style;
    j["bitmap"] = Bitmap(object, "bitmap", object.bitmap);
    j["normalColour"] = object.normalColour;
    j["mouseOverColour"] = object.mouseOverColour;
    j["pressedColour"] = object.pressedColour;
    j["normalColour2"] = Hex(object.normalColour2);
    j["mouseOverColour2"] = Hex(object.mouseOverColour2);
    j["pressedColour2"] = Hex(object.pressedColour2);

    if (auto* border = dynamic_cast<const skin::TDataSkinBorder*>(&object)) {
        j["bitmap2"] = Bitmap(object, "bitmap2", border->bitmap2);
    } else if (auto* button = dynamic_cast<const skin::TDataSkinButton*>(&object)) {
        j["checkBitmap"] = Bitmap(object, "checkBitmap", button->checkBitmap);
        j["radioBitmap"] = Bitmap(object, "radioBitmap", button->radioBitmap);
        j["checkFrameCount"] = button->checkFrameCount;
        j["radioFrameCount"] = button->radioFrameCount;
        j["normalColour2Given"] = button->normalColour2Given;
        j["mouseOverColour2Given"] = button->mouseOverColour2Given;
        j["pressedColour2Given"] = button->pressedColour2Given;
    } else if (auto* title = dynamic_cast<const skin::TDataSkinTitle*>(&object)) {
        j["textAlignment"] = title->textAlignment;
        j["textBackground"] = title->textBackground;
        j["fontHeight"] = title->fontHeight;
        j["textBackLeft"] = title->textBackLeft;
        j["textBackRight"] = title->textBackRight;
        j["activeTextColour"] = Hex(title->activeTextColour);
        j["inactiveTextColour"] = Hex(title->inactiveTextColour);
    } else if (auto* sys = dynamic_cast<const skin::TDataSkinSysButton*>(&object)) {
        j["action"] = sys->action;
        j["align"] = sys->align;
        j["xcoord"] = sys->xcoord;
        j["ycoord"] = sys->ycoord;
        j["combineOp"] = sys->combineOp;
        j["visibility"] = sys->visibility;
        j["visibility1"] = sys->visibility1;
    } else if (auto* box = dynamic_cast<const skin::TDataSkinBoxLabel*>(&object)) {
        j["backgroundAlignment"] = box->backgroundAlignment;
        j["backgroundLeftShift"] = box->backgroundLeftShift;
        j["backgroundRightShift"] = box->backgroundRightShift;
    }
    if (&object == def_.toolbar.get()) {
        j["gradientTop"] = Hex(def_.toolbarGradientTop);
        j["gradientBottom"] = Hex(def_.toolbarGradientBottom);
    }
    return j;
}

ordered_json InfoJson::Build() {
    ordered_json j;
    j["skinName"] = def_.skinName;
    j["ready"] = !def_.notReady;
    ordered_json colours = ordered_json::array();
    for (int i = 0; i < skin::kSkinColourCount; ++i) {
        colours.push_back({{"index", i},
                           {"key", skin::SkinColourKey(i)},
                           {"value", Hex(def_.colours[static_cast<size_t>(i)])},
                           {"defined", def_.colourDefined[static_cast<size_t>(i)]}});
    }
    j["colours"] = colours;
    j["sectionColours"] = ordered_json::array();
    for (skin::Colour c : def_.sectionColours)
        j["sectionColours"].push_back(Hex(c));
    j["customColours"] = ordered_json::array();
    for (skin::Colour c : def_.customColours)
        j["customColours"].push_back(Hex(c));
    j["backgroundBrushColour"] = Hex(def_.backgroundBrushColour);
    j["objects"] = ordered_json::array();
    for (const skin::TDataSkinObject* object : def_.Objects())
        j["objects"].push_back(Object(*object));
    j["captionButtons"] = ordered_json::array();
    for (const auto& button : def_.captionButtons)
        j["captionButtons"].push_back(Object(*button));
    return j;
}

// Writes the files into `dir`, made when missing. Files and links already there under
// these names are removed first (a link itself, never what it names) and every file is
// then made new: nothing is written through a link, and a name the system takes for
// another of the same run fails rather than replace it. A folder under one of the names
// refuses the whole set before anything changes.
bool WriteBitmapFiles(const std::filesystem::path& dir, const std::vector<BitmapFile>& files,
                      std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "cannot make the folder " + ShowPath(dir) + (ec ? ": " + ec.message() : "");
        return false;
    }
    for (const BitmapFile& file : files) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(PathOf(dir, file), ec))) {
            error = ShowPath(PathOf(dir, file)) + " is a folder; nothing written";
            return false;
        }
    }
    for (const BitmapFile& file : files)
        std::filesystem::remove(PathOf(dir, file), ec);
    for (const BitmapFile& file : files) {
        if (!WriteNewFile(PathOf(dir, file), EncodeBmp(*file.bitmap, 32), false, error))
            return false;
    }
    return true;
}

} // namespace

int CmdInfo(Args args) {
    std::optional<std::filesystem::path> bitmapDir;
    if (args.size() > 1) {
        if (args.size() != 3 || args[1] != "--bitmaps")
            return Fail("usage: skntool info FILE.skn [--bitmaps DIR]");
        bitmapDir = ArgPath(args[2]);
    }
    skin::TSkinDefinition def;
    if (!LoadDefinitionFile(ArgPath(args[0]), def)) return 1;

    InfoJson info(def, bitmapDir.has_value());
    const ordered_json j = info.Build();
    if (bitmapDir) {
        std::string error;
        if (!WriteBitmapFiles(*bitmapDir, info.Files(), error)) return Fail(error);
    }
    // Names and texts of a skin are bytes (often GBK); bytes that are not UTF-8 are shown
    // as replacement characters rather than refused.
    const std::string text = j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace skntool
