/*
 * Gives the timeline window's buttons, percent box, label and chart their event handlers. The
 * button arrays are bound in loops in which each handler keeps its own index, and small lambdas
 * adapt the controls' event signatures to commands that take fewer arguments. One tool button is
 * bound a second time after its loop, so the order of those statements matters.
 */
#include "program/timeline_window_buttons.h"

#include <cstdint>

#include "forms/f_timeline2.h"
#include "ui/printing/timeline_window_printing.h"
#include "ui/summary/summary_views.h"
#include "ui/timeline/timeline_chart_mouse.h"
#include "ui/timeline/timeline_menu_commands.h"
#include "ui/timeline/timeline_navigation.h"
#include "ui/timeline/timeline_tool_strip.h"

namespace kv {

namespace {

// An index into PB1, whose buttons count from 1, unlike Command1 and Command4, which count from 0.
constexpr int16_t kTimelinePrintButton = 3;

}  // namespace

void InstallTimelineWindowButtons() {
    F_Timeline2Form& timeline = Forms().Instance<F_Timeline2Form>();
    for (int16_t index = 0; index < 12; ++index) {
        timeline.Command1(index).onClick = [index] { StepTimelineView(index); };
    }
    for (int16_t index = 1; index <= 12; ++index) {
        timeline.PB1(index).onClick = [index] { PressTimelineToolButton(index); };
    }
    // Must follow the loop above, which gave button 3 the general handler too; the later
    // assignment replaces it.
    timeline.PB1(kTimelinePrintButton).onClick = PrintTimelineWindow;
    for (int16_t index = 0; index < 4; ++index) {
        timeline.Command4(index).onClick = [index] { PressTimelineOutlineButton(index); };
    }
    timeline.Command5.onClick = [] { ReturnFromTimelineToSummary(ShowSummaryView); };
    timeline.Combo2.onClick = ChooseTimelinePercent;
    timeline.Combo2.onKeyUp = [](int& keyCode, int shift) { TypeTimelinePercent(keyCode, shift); };
    timeline.Combo2.onGotFocus = EnterTimelinePercentBox;
    timeline.Combo2.onLostFocus = StoreTimelinePercentEdit;
    timeline.Label2.onClick = ToggleTimelineImportant;
    // The chart's mouse handlers drop the first two arguments and pass on only the position.
    timeline.Picture4.onMouseDown = [](int, int, double x, double y) { PressTimelineChart(x, y); };
    timeline.Picture4.onMouseMove = [](int, int, double x, double y) {
        MoveOverTimelineChart(x, y);
    };
    timeline.Picture4.onMouseUp = [](int, int, double x, double y) { ReleaseTimelineChart(x, y); };
}

}  // namespace kv
