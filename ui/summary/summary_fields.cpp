/*
 * Moves texts from the summary window into the summary records. Field names are shared by the
 * whole project and kept in record 1, while title, values and comments belong to the current
 * subproject's record. Storing on a key also saves the settings, whereas committing before a
 * switch copies the current subproject into its slot instead. A title typed in the summary's
 * time-line takes another way: its row is turned into a subproject, which is made current before
 * the title is stored.
 */
#include "ui/summary/summary_fields.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "model/planning/subproject_rollup.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_slots.h"
#include "ui/summary/summary_list.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv {

namespace {

constexpr size_t kFieldWidth = 50;
constexpr size_t kShortLabelWidth = 25;

// Pointers into the record, so that the four separate members can be written in one loop with the
// index of the window's controls.
std::array<std::string*, 4> FieldLabels(SummaryRecord& record) {
    return {&record.FieldLabel1, &record.FieldLabel2, &record.FieldLabel3, &record.FieldLabel4};
}

std::array<std::string*, 4> FieldValues(SummaryRecord& record) {
    return {&record.FieldValue1, &record.FieldValue2, &record.FieldValue3, &record.FieldValue4};
}

void StoreWindowIntoRecords() {
    SharedState& shared = Shared();
    const F_SummaryForm& form = F_Summary();
    const auto current = static_cast<size_t>(shared.CurrentSubproject);
    // Record 0 is not used, and a number outside the records stores nothing.
    if (current < 1 || current >= shared.SummaryRecords.size()) {
        return;
    }
    SummaryRecord& record = shared.SummaryRecords[current];
    SummaryRecord& first = shared.SummaryRecords[1];
    record.Title = FixedLineText(TrimBlanks(form.Text5.Text()), 75);
    const std::array<std::string*, 4> labels = FieldLabels(first);
    const std::array<std::string*, 4> values = FieldValues(record);
    for (int i = 0; i < 4; ++i) {
        *labels[static_cast<size_t>(i)] = FixedText(form.Label9(i).Caption(), kFieldWidth);
        *values[static_cast<size_t>(i)] = FixedText(form.Text3(i).Text(), kFieldWidth);
    }
    record.Comments = FixedText(form.Text2.Text(), 2000);
    // The labels carried into the next new project; the fourth keeps only its start.
    shared.Options.ReportFieldLabels = {first.FieldLabel1, first.FieldLabel2, first.FieldLabel3,
                                        first.FieldLabel4.substr(0, kShortLabelWidth)};
}

}  // namespace

void StoreSummaryFields() {
    F_SummaryForm& form = F_Summary();
    // Runs before the store, so that an empty field name reaches the records as ":".
    for (int i = 0; i < 4; ++i) {
        if (form.Label9(i).Caption().empty()) {
            form.Label9(i).SetCaption(":");
        }
        if (form.Text4(i).Text().empty()) {
            form.Text4(i).SetText(":");
        }
    }
    StoreWindowIntoRecords();
    SaveSettings();
}

void CommitSummaryEdits() {
    // The records take the window's texts first; the slot is stored from the current state after
    // that.
    StoreWindowIntoRecords();
    StoreSubproject(Shared().CurrentSubproject);
}

void StoreSummaryRowTitle() {
    SharedState& shared = Shared();
    // Each row of this time-line stands for a subproject, so the current task is here a list
    // position. If subproject 5 is listed second, row 2 changes the title of record 5.
    const int16_t row = shared.CurrentTask;
    if (row < 1 || row > shared.SubprojectCount) {
        return;
    }
    const int16_t subproject = shared.SubprojectAtPosition[static_cast<size_t>(row)];
    MakeSubprojectCurrent(subproject);
    MakeSummaryTaskCurrent(1);
    shared.SummaryRecords[static_cast<size_t>(subproject)].Title =
        FixedText(TrimBlanks(F_MAIN1().Text4.Text()), 75);
    RollUpSubprojectSchedules();
    // Puts the cursor back on the typed row, since task 1 was made current above; the row name
    // read below needs it there.
    MakeSummaryTaskCurrent(row);
    int16_t inserted = 0;
    BuildTimeSheetRows(inserted);
    F_MAIN1().TextT1.SetText(CursorRowName());
}

}  // namespace kv
