/*
 * Keeps the list of loaded windows current from the load and unload calls it receives as their
 * listener, and answers searches and control listings from it. One pointer holds the installed
 * registry; a scope object sets it and later restores the old one, so scopes must end in the
 * reverse order of their making.
 */
#include "forms/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
FormsRegistry* installed = nullptr;
}

FormsRegistry::~FormsRegistry() {
    // The list of loaded windows is destroyed before the windows are, so none may report to this
    // listener any more.
    for (auto& [type, form] : forms_) {
        form->SetListener(nullptr);
    }
}

Form* FormsRegistry::FindLoaded(std::string_view name) const {
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        if ((*it)->Name() == name) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<ControlEntry> FormsRegistry::Entries() const {
    std::vector<ControlEntry> entries;
    for (Form* form : loaded_) {
        for (Control* control : form->Controls()) {
            const auto* captioned = dynamic_cast<const CaptionedControl*>(control);
            entries.push_back({form, control, ControlKindName(control->Kind()), control->Name(),
                               control->Index(), captioned ? captioned->Caption() : std::string(),
                               control->ToolTipText()});
        }
    }
    return entries;
}

void FormsRegistry::FormLoaded(Form& form) {
    // Erasing first keeps one entry per window and moves a reloaded one to the end.
    std::erase(loaded_, &form);
    loaded_.push_back(&form);
}

void FormsRegistry::FormUnloaded(Form& form) {
    std::erase(loaded_, &form);
}

FormsRegistry& Forms() {
    if (installed == nullptr) {
        std::fputs("kestrovan: windows used before the program installed them\n", stderr);
        std::abort();
    }
    return *installed;
}

FormsScope::FormsScope(FormsRegistry& registry) : previous_(installed) {
    installed = &registry;
}

FormsScope::~FormsScope() {
    installed = previous_;
}

}  // namespace kv
