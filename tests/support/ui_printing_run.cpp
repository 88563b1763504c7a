/*
 * Installs the printing handlers with the printing state already in scope.
 */
#include "tests/support/ui_printing_run.h"

#include "ui/printing/printing_handlers.h"

namespace kv::test {

UiPrintingRun::UiPrintingRun() {
    InstallPrintingHandlers();
}

}  // namespace kv::test
