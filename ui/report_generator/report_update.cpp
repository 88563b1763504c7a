/*
 * Rebuilds the chosen report into the line store and draws the screenful that the preview shows.
 * UpdateReport passes its guards, has the usage factors computed, lets BuildChosenReport set up
 * the window and run the builder, then sets the scroll range and renders. ScrollReportPreview
 * builds nothing: it moves the first visible line and renders again from the lines in the store.
 * Both work on the ReportGenerator() state, and ControlUpdateFlag keeps the scroll handler quiet
 * while the range is being set.
 */
#include "ui/report_generator/report_update.h"

#include <algorithm>

#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "model/tasks/task_costs.h"
#include "platform/platform.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_preview.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/report_store_access.h"
#include "ui/report_generator/report_window_layout.h"

namespace kv {

namespace {

constexpr int32_t kPreviewLineLimit = 30000;
constexpr int kLastReportIndex = 7;

void ShowFilterFrame(bool summary) {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    window.Label12.SetVisible(!summary);
    window.Label8.SetCaption(summary ? "Show;" : "Tasks To Report On;");
    window.Check4(0).SetCaption(summary ? TranslateText("All Projects") : "All Tasks");
    for (int index : {0, 2, 8}) {
        window.Check2(index).SetVisible(!summary);
    }
}

// The mask needs at least nine characters, one for each box in index order; a character other than
// 'Y' disables its box.
void EnableDataBoxes(const char* mask) {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    for (int index = 0; index < 9; ++index) {
        window.Check1(index).SetEnabled(mask[index] == 'Y');
    }
}

bool IsReminders(bool summary, int index) {
    return index == (summary ? 5 : 7);
}

void BuildChosenReport() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    const bool summary = SummaryFlavour();
    const int index = window.Combo1.ListIndex();
    const PleaseWait box(&window, window.Combo1.Text(), TranslateText("Updating Report"));
    window.Text1.SetText("");
    DoEvents();
    window.Picture6.SetVisible(false);
    LayoutReportWindow();
    ShowFilterFrame(summary);
    if (IsReminders(summary, index)) {
        // The filters tab is laid out by whether Picture6 is visible, so the layout has to run
        // again after this change.
        window.Picture6.SetVisible(true);
        LayoutReportWindow();
    }
    if (ReportGenerator().Store.IsOpen()) {
        RunReportBuilder(index);
        FlushReportStore();
    }
    EnableDataBoxes(DataBoxMask(summary, index));
}

void ResetPreviewScroll(int32_t count) {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    SharedState& shared = Shared();
    // Setting the bar's range or value can run ScrollReportPreview, which returns at once while
    // this is -1 and so does not render from a half-set range.
    shared.ControlUpdateFlag = -1;
    window.VScroll1.SetMin(1);
    window.VScroll1.SetMax(std::max(count, int32_t{1}));
    window.VScroll1.SetValue(1);
    // A scroll bar takes no page step of 0 (reports of fewer than 3 lines).
    window.VScroll1.SetLargeChange(std::max(1, static_cast<int>(RoundHalfEven(count / 5.0))));
    shared.ControlUpdateFlag = 0;
    ReportGenerator().FirstVisibleReportLine = 1;
    // The preview counts 25 lines for a height of 5325, fractions dropped: a height of 8000 gives
    // 37.
    ReportGenerator().ReportLinesPerScreen =
        static_cast<int16_t>(Int(window.Text1.Height() / 5325 * 25));
}

}  // namespace

void UpdateReport() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    const int index = window.Combo1.ListIndex();
    if (Shared().ReportUpdateHold == -1 || index < 0 || index > kLastReportIndex ||
        ReportGenerator().ReportListReady == 0) {
        return;
    }
    ComputeAllUsageFactors();
    BuildChosenReport();
    DoEvents();
    int32_t count = ReportGenerator().Store.LineCount();
    // Only the scroll range is capped; the store keeps all its lines for filing and printing.
    if (count > kPreviewLineLimit) {
        ShowMessage(
            "Report is larger tha screen display can accomodate.\r\nFull Report can be filed or "
            "printed.",
            0, "");
        count = kPreviewLineLimit;
    }
    ResetPreviewScroll(count);
    RenderReportOnScreen();
}

void ScrollReportPreview() {
    if (Shared().ControlUpdateFlag == -1) {
        return;
    }
    ReportGeneratorState& reports = ReportGenerator();
    const int32_t count = reports.Store.LineCount();
    int32_t top = F_ReportGenerator().VScroll1.Value();
    // Keeps the last screen full: with 60 lines and 25 to a screen, a top of 50 becomes 36. A
    // report of 10 lines would give -14, which the lower limit below turns into 1.
    if (top + reports.ReportLinesPerScreen - 1 > count) {
        top = count - reports.ReportLinesPerScreen + 1;
    }
    reports.FirstVisibleReportLine = std::max(top, int32_t{1});
    RenderReportOnScreen();
}

}  // namespace kv
