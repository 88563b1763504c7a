/*
 * Installs the generator's handlers after textReports_ has installed the text reports and the
 * generator's state is in scope.
 */
#include "tests/support/ui_report_generator_run.h"

#include "ui/report_generator/report_generator_handlers.h"

namespace kv::test {

UiReportGeneratorRun::UiReportGeneratorRun() {
    InstallReportGeneratorHandlers();
}

}  // namespace kv::test
