/*
 * Installs the main window's handlers and services, and tells from the folder and the loaded forms
 * whether the program has ended.
 */
#include "tests/support/ui_main_run.h"

#include <algorithm>
#include <filesystem>

#include "forms/registry.h"
#include "ui/main/main_handlers.h"

namespace kv::test {

UiMainRun::UiMainRun() {
    InstallMainHandlers();
    InstallMainServices(Services());
}

bool ProgramEnded(const TestRun& run) {
    const std::vector<Form*>& forms = Forms().LoadedForms();
    // With no form loaded none_of is true, so the file alone decides.
    return std::filesystem::exists(run.Folder() / "new_proj.rsc") &&
           std::none_of(forms.begin(), forms.end(),
                        [](const Form* form) { return form->Visible(); });
}

}  // namespace kv::test
