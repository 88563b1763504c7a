#include "tests/support/ui_main_run.h"

#include "ui/main/main_handlers.h"

namespace kv::test {

UiMainRun::UiMainRun() {
    InstallMainHandlers();
    InstallMainServices(Services());
}

}  // namespace kv::test
