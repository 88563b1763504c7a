#include "tests/support/ui_timeline_run.h"

#include "ui/costs/costs_handlers.h"

namespace kv::test {

UiTimelineRun::UiTimelineRun() {
    InstallCostsHandlers();
}

}  // namespace kv::test
