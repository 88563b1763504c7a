/*
 * Wires the mouse-move handlers of the task field bar and its neighbours to the hint bar and the
 * tooltip box. Command3 and the percent label go through ArmTooltip, which chooses between the
 * hint bar and a delayed box; the other controls go through ShowHint, mainly from a table of rows.
 * The hint of Label34 is worked out at each move, so it can follow the current task.
 */
#include "ui/planning/field_bar_hints.h"

#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/planning/hint_bar.h"

namespace kv {

namespace {

constexpr const char* kAddRemoveHint =
    "+Task = Add Task at selected point. -Task = Delete Selected Task.";
constexpr const char* kInsertHint = "Insert Task After Selected Task";
constexpr const char* kPercentHint = "Set Percent Complete for Task = 0-100";

// How a control's MouseMove treats the tooltip box.
enum class Tooltip { Keep, Dismiss, HideBoxOnly };

// One control's reaction to the mouse. The actions are independent, so a row may hide the tooltip
// and write no hint.
struct HintRow {
    Control* control;
    Tooltip tooltip;
    bool hidesInfoBox;
    // Nothing keeps the hint bar's text.
    const char* hint;
};

// Dismiss also clears the tooltip's anchor, so the next move over a task button arms it afresh,
// while HideBoxOnly leaves the anchor and the running timer alone.
void ShowHint(Tooltip tooltip, bool hidesInfoBox, const char* hint) {
    F_MAIN1Form& main = F_MAIN1();
    if (tooltip == Tooltip::Dismiss) {
        HideTooltip();
    } else if (tooltip == Tooltip::HideBoxOnly) {
        main.Text1.SetVisible(false);
    }
    if (hidesInfoBox) {
        main.Label19.SetVisible(false);
    }
    if (hint != nullptr) {
        SetHintBar(hint, "");
    }
}

void WireHint(const HintRow& row) {
    // The row is captured by value because the table is a local array of InstallFieldBarHints and
    // is gone when the handler runs.
    row.control->onMouseMove = [row](int, int, double, double) {
        ShowHint(row.tooltip, row.hidesInfoBox, row.hint);
    };
}

}  // namespace

const char* ImportantToggleHint() {
    return Shared().CurrentTask > 0 ? "Click/Toggle To Select A Task as 'Important'. Use "
                                      "Options+Overall+CriticalPath to Display on Chart Also."
                                    : "";
}

void InstallFieldBarHints() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.Command3(0).onMouseMove = [](int, int, double, double) {
        ArmTooltip(F_MAIN1().Command3(0), 0, kAddRemoveHint);
    };
    main.Command3(1).onMouseMove = [](int, int, double, double) {
        ArmTooltip(F_MAIN1().Command3(1), 1, kInsertHint);
    };
    // The percent label shares the add button's place and owner number.
    main.Label32.onMouseMove = [](int, int, double, double) {
        // Both controls use owner number 0, so moving between label and button does not restart a
        // tooltip that has passed its fifth tick; the text and width are replaced all the same.
        ArmTooltip(F_MAIN1().Command3(0), 0, kPercentHint);
    };

    // A null hint leaves the bar's text, whereas the single blank of Label7 overwrites it.
    const HintRow rows[] = {
        {&main.Command4(0), Tooltip::Dismiss, false, nullptr},
        {&main.Command4(1), Tooltip::Dismiss, false,
         "Use Links to Create or Remove dependencies between tasks"},
        {&main.Command4(2), Tooltip::Dismiss, false, "Edit Resources or Expenditure for this task"},
        {&main.Label12, Tooltip::Dismiss, false, "List of predecessors of this task"},
        {&main.Label15, Tooltip::Dismiss, false, "Outline number of selected task."},
        {&main.Label16, Tooltip::Dismiss, false, "Total cost of this task"},
        {&main.Label7, Tooltip::Dismiss, false, " "},
        {&main.Label4, Tooltip::Keep, true,
         "This is used to provide a top-level outline of the work"},
        {&main.Label5, Tooltip::Keep, true,
         "Each box below can represent a task. RED=Critical Path. BLUE = Non-Critical."},
        {&main.Text3, Tooltip::Keep, false,
         "Click for a clock to select start time. NOTE: Cannot set Start Time for tasks with "
         "predecessors."},
        {&main.Text4, Tooltip::Keep, false,
         "Enter a description for this task up to 40 Characters long."},
        {&main.Text5, Tooltip::Dismiss, false,
         "Task duration in days or hours. Include the 'd' or 'h' to change from current 'h' or "
         "'d'"},
        {&main.Text6, Tooltip::Dismiss, false,
         "Click for calendar to select start date. NOTE: Cannot set Start Date for tasks with "
         "predecessors. "},
        {&main.Text7, Tooltip::Dismiss, false, nullptr},
        {&main.Text8, Tooltip::Dismiss, false, nullptr},
    };
    for (const HintRow& row : rows) {
        WireHint(row);
    }
    // Label34 is left out of the table because its hint depends on the current task at the moment
    // of the move; a row would fix the text at installation.
    main.Label34.onMouseMove = [](int, int, double, double) {
        ShowHint(Tooltip::HideBoxOnly, true, ImportantToggleHint());
    };
    main.Text2.Wire([](TextBox& title) {
        title.onMouseMove = [](int, int, double, double) {
            ShowHint(Tooltip::HideBoxOnly, true,
                     "You can enter here a title for all the activities in this row");
        };
    });
}

}  // namespace kv
