#include "skin/paint/foreign_class_map.h"

#include <cstddef>

#include "skin/data/skin_reader.h"

namespace skin {
namespace {

struct KindGroup {
    const char* kind; // written as stored, letter case included
    std::vector<const char*> classes;
};

std::vector<std::string> BuildMap() {
    const KindGroup groups[] = {
        {"scrollbar",
         {"TCategoryButtons", "TVirtualStringTree", "TVirtualDrawTree", "TAdvPanelGroup",
          "THTMLViewer", "TDBCtrlGrid", "TImageEnMView", "TImageEnView", "TAdvMemo", "TDBAdvMemo"}},
        {"pngspeedbutton", {"TPngSpeedbutton"}},
        {"pngbitbtn", {"TPngBitBtn"}},
        {"Panel",
         {"TTBXDockablePanel", "TControlBar", "TTBDock", "TTBToolbar", "TLMDGROUPBOX",
          "TLMDSIMPLEPANEL", "TLMDDBCalendar", "TLMDButtonPanel", "TLMDLMDCalculator",
          "TLMDHeaderPanel", "TLMDTechnicalLine", "TLMDLMDClock"}},
        {"panel", {"TRzGroup", "TLMDCalculator", "TLMDTrackbar"}},
        {"combobox", {"TComboboxex",          "TcxDBLookupComboBox",    "TcxDBComboBox",
                      "TcxDBDateEdit",        "TcxDBImageComboBox",     "TcxDBCalcEdit",
                      "TcxDBBlobEdit",        "TcxDBPopupEdit",         "TcxDBFontNameComboBox",
                      "TcxDBShellComboBox",   "TRxLookupEdit",          "TRxDBLookupCombo",
                      "TRzDateTimeEdit",      "TRzColorEdit",           "TRzDateTimePicker",
                      "TRzDBDateTimeEdit",    "TRzDbColorEdit",         "TRzDBDateTimePicker",
                      "TLMDListCombobox",     "TLMDCheckListCombobox",  "TLMDHeaderListCombobox",
                      "TLMDImageCombobox",    "TLMDColorCombobox",      "TLMDFontCombobox",
                      "TLMDFontSizeCombobox", "TLMDFontSizeCombobox",   "TLMDPrinterCombobox",
                      "TLMDDriveCombobox",    "TLMDCalculatorComboBox", "TLMDTrackBarComboBox",
                      "TLMDCalendarComboBox", "TLMDTreeComboBox",       "TWWTempKeyCombo"}},
        {"Combobox",
         {"TDBLookupCombobox", "TWWDBCombobox", "TWWDBCombobox", "TWWDBLookupCombo", "TWWKeyCombo",
          "TWWDBDateTimePicker"}},
        {"speedbutton", {"TRxSpeedButton", "TfrSpeedButton", "TfrTBButton"}},
        {"button", {"TRzButton"}},
        {"bitbtn", {"TRzBitbtn", "TLMDButton", "TcxButton"}},
        {"menubtn", {"TRzMenuButton"}},
        {"CheckGroup", {"TRzCheckGroup", "TLMDCheckGroup", "TLMDDBCheckGroup"}},
        {"Radiogroup", {"TRzRadioGroup", "TRzDBRadioGroup"}},
        {"radiogroup",
         {"TLMDRADIOGROUP", "TLMDDBRADIOGROUP", "TWWRADIOGROUP", "TcxDBRadioGroup",
          "TcxRadioGroup"}},
        {"Edit",
         {"TRzButtonEdit",     "TLMDEDIT",           "TLMDMASKEDIT",     "TLMDBROWSEEDIT",
          "TLMDEXTSPINEDIT",   "TLMDCALENDAREDIT",   "TLMDFILEOPENEDIT", "TLMDFILESAVEEDIT",
          "TLMDCOLOREDIT",     "TLMDDBEDIT",         "TLMDDBMASKEDIT",   "TLMDDBEXTSPINEDIT",
          "TLMDDBSPINEDIT",    "TLMDDBEDITDBLookup", "TLMDEDITDBLookup", "TWWDBEDIT",
          "TOVCPICTUREFIELD",  "TOVCDBPICTUREFIELD", "TOVCSLIDEREDIT",   "TOVCDBSLIDEREDIT",
          "TOVCSIMPLEFIELD",   "TOVCDBSIMPLEFIELD",  "TO32DBFLEXEDIT",   "TOVCNUMERICFIELD",
          "TOVCDBNUMERICFIELD"}},
        {"edit", {"TLMDCalculatorEdit"}},
        {"Radiobutton", {"TRzDBRadioButton", "TLMDRadiobutton"}},
        {"Groupbox", {"TLMDGroupBox"}},
        {"groupbox", {"TcxGroupbox"}},
        {"Checkbox", {"TDBCheckboxEh", "TDBCheckboxEh", "TLMDCHECKBOX", "TLMDDBCHECKBOX"}},
    };
    std::vector<std::string> lines;
    for (const KindGroup& group : groups)
        for (const char* name : group.classes)
            lines.push_back(std::string(name) + "=" + group.kind);
    return lines;
}

} // namespace

const std::vector<std::string>& DefaultForeignClassMap() {
    static const std::vector<std::string> lines = BuildMap();
    return lines;
}

std::string ForeignClassKind(const std::vector<std::string>& lines, std::string_view className) {
    const std::string key = AsciiLower(className) + "=";
    for (const std::string& line : lines) {
        if (line.size() < key.size() ||
            AsciiLower(std::string_view(line).substr(0, key.size())) != key)
            continue;
        constexpr std::size_t kMaxKindLength = 50;
        return AsciiLower(std::string_view(line).substr(key.size(), kMaxKindLength));
    }
    return {};
}

} // namespace skin
