/*
 * Installs the text reports' handlers as a member object, so runs with different bases can share
 * it.
 */
#include "tests/support/ui_reports_run.h"

#include "ui/reports/reports_handlers.h"

namespace kv::test {

ReportsInstalled::ReportsInstalled() {
    InstallReportsHandlers();
}

}  // namespace kv::test
