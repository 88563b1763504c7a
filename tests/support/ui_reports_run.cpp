#include "tests/support/ui_reports_run.h"

#include "ui/reports/reports_handlers.h"

namespace kv::test {

UiReportsRun::UiReportsRun() {
    InstallReportsHandlers();
}

}  // namespace kv::test
