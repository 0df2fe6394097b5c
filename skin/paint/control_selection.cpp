#include "skin/paint/control_selection.h"

#include <algorithm>
#include <string>

#include "skin/paint/foreign_class_map.h"
#include "skin/paint/skin_bit_button.h"
#include "skin/paint/skin_box.h"
#include "skin/paint/skin_button.h"
#include "skin/paint/skin_check_box.h"
#include "skin/paint/skin_combo.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_date_time.h"
#include "skin/paint/skin_edit.h"
#include "skin/paint/skin_header.h"
#include "skin/paint/skin_list_view.h"
#include "skin/paint/skin_menu_button.h"
#include "skin/paint/skin_progress.h"
#include "skin/paint/skin_scrollbar.h"
#include "skin/paint/skin_status_bar.h"
#include "skin/paint/skin_tab.h"
#include "skin/paint/skin_tool_bar.h"
#include "skin/paint/skin_track_bar.h"
#include "skin/paint/skin_up_down.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/control.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

std::string ClassOf(HWND hwnd) {
    char name[256] = {};
    const int length = GetClassNameA(hwnd, name, static_cast<int>(sizeof(name)));
    return std::string(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return text;
}

} // namespace

ControlSkinnerPtr MakeControlSkinner(const ControlChoice& choice) {
    switch (choice.skinner) {
    case ControlSkinner::Button:
        return MakeControlSkinnerOf<TSkinButton>();
    case ControlSkinner::BitButton:
        return MakeControlSkinnerOf<TSkinBitButton>();
    case ControlSkinner::Box:
        // A tool bar: a box whose buttons the skin draws.
        if (choice.flat) return MakeControlSkinnerOf<TSkinToolBar>();
        return MakeControlSkinnerOf<TSkinBox>();
    case ControlSkinner::CheckBox:
        return MakeControlSkinnerOf<TSkinCheckBox>();
    case ControlSkinner::RadioButton:
        return MakeControlSkinnerOf<TSkinRadioButton>();
    case ControlSkinner::GroupBox:
        return MakeControlSkinnerOf<TSkinGroupBox>();
    case ControlSkinner::Edit:
        return MakeControlSkinnerOf<TSkinEdit>();
    case ControlSkinner::BoxH:
        return MakeControlSkinnerOf<TSkinBoxH>();
    case ControlSkinner::Sizer:
        return MakeControlSkinnerOf<TSkinSizer>();
    case ControlSkinner::TabSheet:
        return MakeControlSkinnerOf<TSkinTabSheet>();
    case ControlSkinner::Tab:
        return MakeControlSkinnerOf<TSkinTab>();
    case ControlSkinner::TabButtons:
        return MakeControlSkinnerOf<TSkinTabBtn>();
    case ControlSkinner::TrackBar:
        return MakeControlSkinnerOf<TSkinTrackBar>();
    case ControlSkinner::UpDown:
        return MakeControlSkinnerOf<TSkinUpDown>();
    case ControlSkinner::Progress:
        return MakeControlSkinnerOf<TSkinProgress>();
    case ControlSkinner::Header:
        return MakeControlSkinnerOf<TSkinHeader>();
    case ControlSkinner::StatusBar:
        return MakeControlSkinnerOf<TSkinStatusBar>();
    case ControlSkinner::ListView:
        return MakeControlSkinnerOf<TSkinListView>();
    case ControlSkinner::DateTime:
        return MakeControlSkinnerOf<TSkinDateTime>();
    case ControlSkinner::MenuButton:
        return MakeControlSkinnerOf<TSkinMenuButton>();
    // SpeedButton: the toolkit has no window kind for it (a speed button is a graphic control
    // drawn on its parent, without a window); no member is made.
    case ControlSkinner::ComboBox:
        return MakeControlSkinnerOf<TSkinComBox>();
    case ControlSkinner::Scrollbar:
        return MakeControlSkinnerOf<TSkinScrollbar>();
    case ControlSkinner::ComboList:
        return MakeControlSkinnerOf<TComboxScrollBar>();
    default:
        return nullptr;
    }
}

SelectionSkin SelectionSkinOf(const TSkinData& data) {
    SelectionSkin skin;
    skin.controls = data.SkinControls();
    skin.options = data.Options();
    skin.disableTag = data.DisableTag();
    skin.hasTabs = data.Definition().tabs && !data.Definition().tabs->bitmap.IsEmpty();
    return skin;
}

void ControlSelection::Run(TWinSkinForm& form, TSkinData& data) {
    form_ = &form;
    data_ = &data;
    skin_ = SelectionSkinOf(data);
    form.FreeDeadControls();
    WalkChildren(form.Hwnd(), false);
}

void ControlSelection::AttachOne(TWinSkinForm& form, TSkinData& data, HWND child) {
    form_ = &form;
    data_ = &data;
    skin_ = SelectionSkinOf(data);
    if (form.ControlSkinned(child)) return;
    Attach(child, ChooseForeignSkinner(ClassOf(child), tk::StyleOf(child), skin_));
}

void ControlSelection::Undo() {
    for (const auto& [hwnd, tag] : tags_)
        if (tk::Control* control = tk::Control::FromHwnd(hwnd)) control->SetTag(tag);
    tags_.clear();
}

void ControlSelection::WalkChildren(HWND parent, bool toolkitOnly) {
    // The children in their order (the tab order); collected first, since attaching may
    // make windows.
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        if (!IsWindow(child)) continue;
        if (toolkitOnly && !tk::Control::FromHwnd(child)) continue;
        Visit(child);
    }
}

void ControlSelection::PassDisableTag(HWND group) {
    for (HWND child = GetWindow(group, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        tk::Control* control = tk::Control::FromHwnd(child);
        if (!control || control->Tag() == skin_.disableTag) continue;
        tags_.emplace_back(child, control->Tag());
        control->SetTag(skin_.disableTag);
    }
}

void ControlSelection::Visit(HWND hwnd) {
    tk::Control* control = tk::Control::FromHwnd(hwnd);
    if (!control) {
        const ControlChoice choice = ChooseForeignSkinner(ClassOf(hwnd), tk::StyleOf(hwnd), skin_);
        if (choice.children == ChildWalk::Before) WalkChildren(hwnd, false);
        Attach(hwnd, choice);
        if (choice.children == ChildWalk::After) WalkChildren(hwnd, false);
        return;
    }

    const std::string className = control->ClassName();
    ToolkitControlFacts facts;
    facts.className = className;
    facts.tag = control->Tag();
    facts.hasParent = GetParent(hwnd) != nullptr;
    facts.skinned = form_->ControlSkinned(hwnd);
    facts.style = tk::StyleOf(hwnd);
    const std::string kind = ForeignClassKind(data_->Skin3rd(), className);
    facts.foreignKind = kind;

    if (facts.tag != skin_.disableTag && facts.hasParent && !facts.skinned &&
        data_->OnSkinControl) {
        // The program may supply a skinner of its own.
        TSkinControl* supplied = nullptr;
        data_->OnSkinControl(*data_, nullptr, hwnd, Upper(className), supplied);
        if (supplied) {
            ControlSkinnerPtr owned(supplied);
            if (!form_->FindControl(hwnd) && owned->AttachToControl(*control, form_, *data_, false))
                form_->AddControl(std::move(owned));
            WalkChildren(hwnd, true);
            return;
        }
    }

    bool passTag = false;
    const ControlChoice choice = ChooseToolkitSkinner(facts, skin_, &passTag);
    if (passTag) PassDisableTag(hwnd);
    // Every toolkit control inside the window is visited, as a form's components are: the
    // children after their container unless the rule wants them first.
    if (choice.children == ChildWalk::Before) WalkChildren(hwnd, true);
    if (choice.childSkinner != ControlSkinner::None) {
        ControlChoice childChoice;
        childChoice.skinner = choice.childSkinner;
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            tk::Control* item = tk::Control::FromHwnd(child);
            if (item && item->Tag() != skin_.disableTag && !form_->ControlSkinned(child))
                Attach(child, childChoice);
        }
    }
    Attach(hwnd, choice);
    if (choice.children != ChildWalk::Before) WalkChildren(hwnd, true);
}

void ControlSelection::Attach(HWND hwnd, const ControlChoice& choice) {
    if (choice.skinner == ControlSkinner::None) return;
    HWND target = hwnd;
    if (choice.innerCombo) target = FindWindowExW(hwnd, nullptr, L"ComboBox", nullptr);
    if (!target || form_->ControlSkinned(target)) return;
    ControlSkinnerPtr skinner = MakeControlSkinner(choice);
    if (!skinner) return;
    tk::Control* control = tk::Control::FromHwnd(target);
    const bool attached = control
                              ? skinner->AttachToControl(*control, form_, *data_, choice.setColour)
                              : skinner->AttachToWindow(target, form_, *data_);
    if (attached) form_->AddControl(std::move(skinner));
}

} // namespace skin
