/*
 * Installs the summary window's handlers, then its services, over the printing run.
 */
#include "tests/support/ui_summary_run.h"

#include "ui/summary/summary_handlers.h"

namespace kv::test {

UiSummaryRun::UiSummaryRun() {
    InstallSummaryHandlers();
    InstallSummaryServices();
}

}  // namespace kv::test
