// info: a skin's loaded definition as JSON.
#include "tools/skntool/command.h"
#include "tools/skntool/definition_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace skntool {

namespace {

using nlohmann::ordered_json;

std::string Hex(skin::Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return text;
}

ordered_json Size(const skin::PixelBuffer& bitmap) {
    return {{"width", bitmap.Width()}, {"height", bitmap.Height()}};
}

ordered_json ObjectJson(const skin::TDataSkinObject& object) {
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
    j["bitmap"] = Size(object.bitmap);
    j["normalColour"] = object.normalColour;
    j["mouseOverColour"] = object.mouseOverColour;
    j["pressedColour"] = object.pressedColour;
    j["normalColour2"] = Hex(object.normalColour2);
    j["mouseOverColour2"] = Hex(object.mouseOverColour2);
    j["pressedColour2"] = Hex(object.pressedColour2);

    if (auto* border = dynamic_cast<const skin::TDataSkinBorder*>(&object)) {
        j["bitmap2"] = Size(border->bitmap2);
    } else if (auto* button = dynamic_cast<const skin::TDataSkinButton*>(&object)) {
        j["checkBitmap"] = Size(button->checkBitmap);
        j["radioBitmap"] = Size(button->radioBitmap);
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
    return j;
}

} // namespace

int CmdInfo(Args args) {
    skin::TSkinDefinition def;
    if (!LoadDefinitionFile(ArgPath(args[0]), def)) return 1;

    ordered_json j;
    j["skinName"] = def.skinName;
    ordered_json colours = ordered_json::array();
    for (int i = 0; i < skin::kSkinColourCount; ++i) {
        colours.push_back({{"index", i},
                           {"key", skin::SkinColourKey(i)},
                           {"value", Hex(def.colours[static_cast<size_t>(i)])},
                           {"defined", def.colourDefined[static_cast<size_t>(i)]}});
    }
    j["colours"] = colours;
    j["sectionColours"] = ordered_json::array();
    for (skin::Colour c : def.sectionColours)
        j["sectionColours"].push_back(Hex(c));
    j["customColours"] = ordered_json::array();
    for (skin::Colour c : def.customColours)
        j["customColours"].push_back(Hex(c));
    j["backgroundBrushColour"] = Hex(def.backgroundBrushColour);
    j["objects"] = ordered_json::array();
    for (const skin::TDataSkinObject* object : def.Objects())
        j["objects"].push_back(ObjectJson(*object));
    j["captionButtons"] = ordered_json::array();
    for (const auto& button : def.captionButtons)
        j["captionButtons"].push_back(ObjectJson(*button));

    // Names and texts of a skin are bytes (often GBK); bytes that are not UTF-8 are shown
    // as replacement characters rather than refused.
    const std::string text = j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace skntool
