/*
 * Builds the row header from one number label and one title box per visible row, fills them from
 * the label records, and changes outline levels. Control index i stands for row FirstVisibleRow +
 * i + 1, so scrolling changes the texts and not the controls. BuildLabelRowControls leaves the
 * items blank, and DrawLabelRows has to run after it to fill them. PromoteDemoteRow changes the
 * records first and then redraws the view that shows them.
 */
#include "ui/planning/row_header.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/task_details.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

// The highest index a rebuild unloads. Item 0 is never unloaded, because the others are loaded
// from it and take their widths from it.
constexpr int kMostRowItems = 50;
// The number column is 825 twips wide, and 30 % of a narrower pane.
constexpr double kNarrowPaneTwips = 2750;
constexpr double kNumberColumnUnits = 30;
constexpr double kPaneUnits = 100;
constexpr double kLeastTitleUnits = 80;

// The title as shown: blanks around it removed and a final DEL (a typed blank) a blank again.
std::string ShownTitle(const std::string& label) {
    // Trimming comes first, so the blank that replaces the DEL is not trimmed away itself.
    std::string text = TrimLeadingBlanks(TrimTrailingBlanks(label));
    if (!text.empty() && text.back() == '\x7f') {
        text.back() = ' ';
    }
    return text;
}

const char* const kPromoteDemoteHints[] = {
    "Promote - Outdent the outline for selected row of tasks",
    "Demote - Indent the outline for selected row of tasks. Max depth = 4"};

}  // namespace

void BuildLabelRowControls() {
    F_MAIN1Form& form = F_MAIN1();
    for (int index = 1; index <= kMostRowItems; ++index) {
        form.Label11.Unload(index);
        form.Text2.Unload(index);
    }
    const double paneTwips = std::max<double>(form.Picture4.Width(), kNarrowPaneTwips);
    // A pane of 5500 twips gives the number 2750 / 5500 * 30 = 15 units and the title 85. At 2750
    // twips or less the number gets 30, and the title is held at its least width of 80 instead of
    // 70.
    const double numberWidth = kNarrowPaneTwips / paneTwips * kNumberColumnUnits;
    const double titleWidth = std::max(std::nearbyint(kPaneUnits - numberWidth), kLeastTitleUnits);
    Label& number = form.Label11(0);
    number.Move(0, 0, numberWidth, 1);
    TextBox& title = form.Text2(0);
    title.Move(number.Left() + number.Width(), 0, titleWidth, 1);

    const int16_t rows = Shared().VisibleRows;
    for (int index = 1; index < rows; ++index) {
        form.Label11.Load(index);
        form.Text2.Load(index);
        form.Text2(index).SetHeight(1);
        form.Label11(index).SetWidth(number.Width());
        form.Text2(index).SetWidth(title.Width());
        form.Text2(index).SetLeft(title.Left());
    }
    for (int index = 0; index < rows; ++index) {
        if (!form.Label11.Exists(index) || !form.Text2.Exists(index)) {
            continue;
        }
        Label& rowNumber = form.Label11(index);
        rowNumber.SetLeft(0);
        // Items are one unit high, so the index is also the top position.
        rowNumber.SetTop(index);
        rowNumber.SetCaption("");
        rowNumber.SetVisible(true);
        TextBox& rowTitle = form.Text2(index);
        rowTitle.SetTop(index);
        rowTitle.SetText("");
        rowTitle.SetVisible(true);
    }
}

void DrawLabelRows() {
    // Has to come before the records are read below, since the captions are made from the numbers
    // it assigns.
    RenumberLabelRows();
    const SharedState& shared = Shared();
    const PlanningState& planning = Planning();
    // The larger of the two, so a row that holds tasks but has no label still counts. Rows past it
    // are blanked without reading a record.
    const int16_t used = std::max(LastLabelRow(), MaxTaskRow());
    F_MAIN1Form& form = F_MAIN1();
    for (int visible = 1; visible <= shared.VisibleRows; ++visible) {
        const int index = visible - 1;
        if (!form.Label11.Exists(index) || !form.Text2.Exists(index)) {
            continue;
        }
        Label& number = form.Label11(index);
        TextBox& title = form.Text2(index);
        const int16_t row = static_cast<int16_t>(shared.FirstVisibleRow + visible);
        if (row > used) {
            number.SetCaption("");
            title.SetText("");
            continue;
        }
        LabelRecord record = ReadLabelRecord(row);
        // A cleared range is 0 to 0, which matches no row, so nothing is bold then.
        const bool inMoveRange = planning.MoveRangeStart <= row && row <= planning.MoveRangeEnd;
        number.SetFontBold(inMoveRange);
        title.SetFontBold(inMoveRange);
        // Drawing also writes: an unused row's level is set to 0 in the stored record, not just on
        // the screen. Its label text is kept, and level 0 leaves the number caption empty.
        if (IsRowUsed(row) == 0) {
            record.level = 0;
            Work().current.labels.Write(row, record);
        }
        number.SetCaption(record.level != 0 ? FormatOutlineNumber(record) : "");
        title.SetText(ShownTitle(record.label));
    }
}

void PromoteDemoteRow(int16_t direction) {
    // Any direction other than 0 demotes. When the level did not change, nothing is redrawn.
    if (!ChangeRowLevel(direction == 0 ? LevelChange::Promote : LevelChange::Demote)) {
        return;
    }
    const std::string view = ToLowerCp1252(Shared().ViewKey);
    if (view == ViewKeys::Entry) {
        DrawLabelRows();
        // The field bar names the current task and its predecessors by outline numbers, which
        // the level changed.
        const int16_t task = Shared().CurrentTask;
        if (task > 0) {
            ShowTaskDetails(task);
        }
    } else if (view == ViewKeys::Pert) {
        // DrawLabelRows, which renumbers for the entry view, is not called here, so the numbers
        // are brought up to date before the chart is drawn.
        RenumberLabelRows();
        ChartViewOf(MainView::Pert).redraw();
    } else if (IsTimeSheetView()) {
        TimeSheetView().rebuildRows(0);
        ChartViewOf(MainView::TimeLine).redraw();
    }
}

void InstallRowHeaderHandlers() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    // Both button arrays share the click, with the button's index as the direction; only Command12
    // gets the hints below.
    for (ControlArray<CommandButton>* buttons : {&form.Command12, &form.Command1}) {
        buttons->Wire([](CommandButton& button) {
            button.onClick = [&button] {
                RunUnlessBusy(
                    [&button] { PromoteDemoteRow(static_cast<int16_t>(button.Index())); });
            };
        });
    }
    form.Command12.Wire([](CommandButton& button) {
        button.onMouseMove = [&button](int, int, double, double) {
            const int index = button.Index();
            if (index == 0 || index == 1) {
                SetHintBar(kPromoteDemoteHints[index], "");
            }
        };
    });
}

}  // namespace kv
