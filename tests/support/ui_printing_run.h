#pragma once
// The run of the tests of ui/printing: the run of ui/subprojects with the printing state and the
// preview's and print dialog's events.

#include "tests/support/ui_subprojects_run.h"
#include "ui/printing/printing_state.h"

namespace kv::test {

class UiPrintingRun : public UiSubprojectsRun {
  public:
    static constexpr Level kLevel = Level::UiPrinting;

    UiPrintingRun();

  private:
    PrintingState printing_;
    PrintingScope printingScope_{printing_};
};

}  // namespace kv::test
