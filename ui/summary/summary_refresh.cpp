/*
 * Fills the summary window from the shared state and the loaded tasks. RefreshSummaryView picks
 * the steps by its kind and runs them from the captions to the list, ending with the title editor
 * laid over the current row and focused. The schedule step asks the model for totals without
 * naming a subproject, so the current one has to be loaded before a refresh. List rows come from
 * SubprojectListPosition, which turns a subproject number into its row, with row 0 kept for the
 * heading.
 */
#include "ui/summary/summary_refresh.h"

#include <array>
#include <string>

#include "app/quiet_changes.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "model/tasks/subproject_dates.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/task_date_text.h"

namespace kv {

namespace {

// The vertical scroll bar that shows beside a list longer than the grid takes this much of the
// title column.
constexpr int kScrollBarWidth = 310;

int16_t TaskCountOf(int16_t subproject) {
    return Shared().SubprojectTable[static_cast<size_t>(subproject)].NTasks;
}

// A number past the records gives a blank record, and so does a negative one, which turns into a
// huge index. The blank is static because the caller gets a reference that must outlive the call.
const SummaryRecord& RecordOf(int16_t subproject) {
    static const SummaryRecord blank;
    const std::vector<SummaryRecord>& records = Shared().SummaryRecords;
    const auto index = static_cast<size_t>(subproject);
    return index < records.size() ? records[index] : blank;
}

std::string LabelOrColon(const std::string& label) {
    const std::string trimmed = TrimBlanks(label);
    return trimmed.empty() ? ":" : trimmed;
}

void ShowCaptions() {
    const SharedState& shared = Shared();
    F_SummaryForm& form = F_Summary();
    form.SetCaption(shared.ProjectName + "  /  " + shared.ProductTitle + " Version " +
                    shared.VersionText + shared.VersionSuffix);
    form.Toolbar1.SetButtonVisible("outline", false);
    form.Toolbar1.SetButtonVisible("pert", false);
    form.m2_outline.SetVisible(false);
    form.m2_Contents.SetCaption(shared.ProductName + " Help");
}

void ShowFields() {
    const SharedState& shared = Shared();
    F_SummaryForm& form = F_Summary();
    const SummaryRecord& record = RecordOf(shared.CurrentSubproject);
    const SummaryRecord& first = RecordOf(1);
    // The labels are read from record 1 whichever subproject is current, so all subprojects share
    // the four names; only the values are their own.
    const std::array<const std::string*, 4> labels = {&first.FieldLabel1, &first.FieldLabel2,
                                                      &first.FieldLabel3, &first.FieldLabel4};
    const std::array<const std::string*, 4> values = {&record.FieldValue1, &record.FieldValue2,
                                                      &record.FieldValue3, &record.FieldValue4};
    form.Text1.SetText(TrimBlanks(record.Title));
    for (int i = 0; i < 4; ++i) {
        const std::string label = LabelOrColon(*labels[static_cast<size_t>(i)]);
        form.Label9(i).SetCaption(label);
        form.Text4(i).SetText(label);
        form.Text3(i).SetText(TrimBlanks(*values[static_cast<size_t>(i)]));
    }
    form.Text2.SetText(record.Comments);
}

void ShowSchedule() {
    F_SummaryForm& form = F_Summary();
    const double start = GetEarliestTaskStart();
    const double end = GetLatestTaskEnd();
    form.Text6.SetText(ShortDateText(start));
    form.Text8.SetText(ShortDateText(end));
    const int16_t milestones = AllTasksAreMilestones();
    const int16_t startUnit = GetEarliestStartHour();
    form.Text9.SetText(FormatTimeUnit(Calendar(), startUnit, start, 0, milestones));
    int16_t zeroDuration = 0;
    const int16_t endUnit = GetLatestEndHour(zeroDuration);
    // The latest end is formatted as an end (-1), except unit 0 with zeroDuration at -1, which is
    // formatted as a start (0). Unit 0 with zeroDuration at 0 still gives -1.
    const int16_t asEnd = endUnit == 0 && zeroDuration == -1 ? 0 : -1;
    form.Text10.SetText(FormatTimeUnit(Calendar(), endUnit, end, asEnd, milestones));
    // An end shown as 12:00 AM is the midnight that opens its date, so the duration is counted to
    // the working day before. The test reads Text10, which must be filled first.
    const double durationEnd =
        form.Text10.Text() == "12:00 AM" ? PreviousWorkingDate(Calendar(), end) : end;
    const bool hours = DefaultTimeUnitIsHours();
    int16_t units = 0;
    int16_t days = 0;
    form.Text7.SetText(ComputeWorkDurationText(Calendar(), start, startUnit, durationEnd, endUnit,
                                               milestones, hours ? 0 : -1, units, days));
    form.Label12.SetCaption(hours ? "Hours" : "Days");
}

void ShowPercentAndImportance() {
    SharedState& shared = Shared();
    F_SummaryForm& form = F_Summary();
    const int16_t subproject = shared.CurrentSubproject;
    const std::string percent = NumberTextTrimmed(ComputeSubprojectPercentComplete(subproject));
    form.Combo1.Clear();
    // One task's percent can be typed or picked; with two or more tasks it is computed from them,
    // so the box only shows it.
    if (TaskCountOf(subproject) <= 1) {
        form.Combo1.SetEnabled(true);
        for (const char* item : {"100", "75", "50", "25", "0"}) {
            form.Combo1.AddItem(item);
        }
        form.Combo1.SetText(percent);
        shared.CurrentPercentComplete = Work().current.resources.Read(1).PercentComplete;
    } else {
        form.Combo1.SetText(percent);
        form.Combo1.SetEnabled(false);
    }
    const int swatch = RecordOf(subproject).Important == -1 ? 4 : 1;
    form.Label3.SetBackColor(F_MAIN1().PicturePattern1(swatch).BackColor());
}

void ShowCommandStates() {
    F_SummaryForm& form = F_Summary();
    for (const char* key : {"open", "save", "print", "cost", "calendar", "outline", "timeline"}) {
        form.Toolbar1.SetButtonEnabled(key, true);
    }
    form.Toolbar1.SetButtonEnabled("summary", false);
    form.Toolbar1.SetButtonEnabled("pert", false);
    for (MenuItem* item : {&form.m2_Save, &form.m2_SaveAs, &form.m2_Export}) {
        item->SetEnabled(true);
    }
}

void FillList() {
    const SharedState& shared = Shared();
    F_SummaryForm& form = F_Summary();
    FlexGrid& grid = form.MSFlexGrid1;
    grid.Clear();
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, static_cast<int>(grid.Width()) - 600);
    grid.SetRows(shared.SubprojectCount + 1);
    grid.SetTextMatrix(0, 0, "");
    grid.SetTextMatrix(0, 1, "Project Name");
    const int16_t position =
        shared.SubprojectListPosition[static_cast<size_t>(shared.CurrentSubproject)];
    // The first entry has none above it and the last none below: at position 3 of 3 button 4 is on
    // and button 5 off, and a single subproject turns both off.
    form.Command2(4).SetEnabled(position > 1);
    form.Command2(5).SetEnabled(position < shared.SubprojectCount);
    for (int16_t s = 1; s <= shared.SubprojectCount; ++s) {
        // The loop runs in subproject order but fills rows by list position, so subproject 2 at
        // position 5 fills row 5.
        const int row = shared.SubprojectListPosition[static_cast<size_t>(s)];
        const bool detailed = TaskCountOf(s) >= 2;
        grid.SetCellBold(row, 0, s == shared.CurrentSubproject);
        grid.SetCellItalic(row, 0, detailed);
        grid.SetTextMatrix(row, 0, NumberTextTrimmed(row));
        grid.SetCellItalic(row, 1, detailed);
        grid.SetCellAlignment(row, 1, GridAlignment::LeftTop);
        grid.SetTextMatrix(row, 1, TrimBlanks(RecordOf(s).Title));
        if (s != shared.CurrentSubproject) {
            grid.SetCellBold(row, 1, false);
        }
    }
    // Comes last, as the editor copies its text from the cell filled above.
    PlaceTitleEditor();
}

void FocusTitleEditor() {
    TextBox& editor = F_Summary().Text5;
    editor.SetFocus();
    editor.SetSelStart(static_cast<int>(editor.Text().size()));
}

}  // namespace

void PlaceTitleEditor() {
    const SharedState& shared = Shared();
    F_SummaryForm& form = F_Summary();
    FlexGrid& grid = form.MSFlexGrid1;
    TextBox& editor = form.Text5;
    const int16_t subproject = shared.CurrentSubproject;
    // Without a valid current subproject the tables must not be indexed, and the editor stays as
    // it was.
    if (subproject < 1 || subproject > shared.SubprojectCount) {
        return;
    }
    const int row = shared.SubprojectListPosition[static_cast<size_t>(subproject)];
    const int top = grid.RowAxis().Start(row);
    const int left = grid.ColAxis().Start(1);
    int width = grid.ColWidth(1);
    // Room is needed for the heading, the entries and one row more. With 10 entries and rows 300
    // high that is 3600, so a grid 3000 high gets a scroll bar and the editor is made 310
    // narrower.
    if (grid.Height() < (shared.SubprojectCount + 2) * grid.RowHeight(0)) {
        width -= kScrollBarWidth;
    }
    editor.Move(grid.Left() + left, grid.Top() + top, width, grid.RowHeight(row));
    editor.SetText(grid.TextMatrix(row, 1));
    editor.SetFontItalic(TaskCountOf(subproject) > 1);
    editor.SetVisible(true);
}

void RefreshSummaryView(int16_t kind) {
    ShowCaptions();
    if (kind == 0 || kind == 1) {
        ShowFields();
        ShowSchedule();
    }
    ShowPercentAndImportance();
    // Kind 1 leaves the list and the focus alone, so a commit from a schedule box can put the
    // caret back in that box.
    if (kind == 1 || kind >= 3) {
        return;
    }
    // Held to the end of the function, so it spans the list, the editor's text and the focus.
    const QuietChanges quiet;
    ShowCommandStates();
    FillList();
    FocusTitleEditor();
}

}  // namespace kv
