#include "skin/paint/skin_forms.h"

#include <algorithm>

namespace skin {
namespace {

std::vector<ISkinForm*>& Forms() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* forms = new std::vector<ISkinForm*>;
    return *forms;
}

} // namespace

void TSkinForms::Add(ISkinForm* form) {
    auto& forms = Forms();
    if (form && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
}

void TSkinForms::Remove(ISkinForm* form) {
    auto& forms = Forms();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

const std::vector<ISkinForm*>& TSkinForms::All() {
    return Forms();
}

ISkinForm* TSkinForms::FromHwnd(HWND hwnd) {
    if (!hwnd) return nullptr;
    for (ISkinForm* form : Forms())
        if (form->FormHwnd() == hwnd) return form;
    return nullptr;
}

} // namespace skin
