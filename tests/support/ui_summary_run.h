#pragma once
// The run of the tests of ui/summary: the run of ui/printing with the summary window's events
// and services.

#include "tests/support/ui_printing_run.h"

namespace kv::test {

class UiSummaryRun : public UiPrintingRun {
  public:
    static constexpr Level kLevel = Level::UiSummary;

    UiSummaryRun();
};

}  // namespace kv::test
