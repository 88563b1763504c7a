/*
 * Walks the listed subprojects and writes a block for each one that passes the project filter: the
 * schedule figures and title, then the data fields and comments if their boxes are ticked. The
 * schedule figures come from calls that take no subproject, so a block relies on the walk having
 * made its subproject current first. The title, field values and comments are looked up by
 * subproject number in the summary records instead. The parts share one store, so column stops are
 * set again before each part.
 */
#include "ui/report_generator/project_list_schedule_report.h"

#include <array>
#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/tasks/subproject_dates.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr size_t kCommentLineShown = 58;

void WriteSchedule(ReportLineStore& store, int16_t subproject, bool showHours) {
    // This one flag goes into the duration and both times, so the three texts are formed on the
    // same view of whether the schedule has any length.
    const int16_t zero = AllTasksAreMilestones();
    const double startDay = GetEarliestTaskStart();
    const double endDay = GetLatestTaskEnd();
    const int16_t startUnit = GetEarliestStartHour();
    int16_t latestEndZeroDuration = 0;
    const int16_t endUnit = GetLatestEndHour(latestEndZeroDuration);
    int16_t units = 0;
    int16_t days = 0;
    const std::string duration =
        ComputeWorkDurationText(Calendar(), startDay, startUnit, endDay, endUnit, zero,
                                DefaultTimeUnitIsHours() ? 0 : -1, units, days);
    // Widths 6, 10 and 10 at columns 41, 48 and 59 fill 41-46, 48-57 and 59-68, the spans of the
    // dashes in the report heading; a wider text would break that alignment.
    store.WriteLine(LineOf({{41, RightAlignText(duration, 6)},
                            {48, RightAlignText(ShortDateText(startDay), 10)},
                            {59, RightAlignText(ShortDateText(endDay), 10)}}));
    store.WriteCodedLine(TrimBlanks(Shared().SummaryRecords[subproject].Title), 2);
    if (showHours) {
        store.WriteLine(LineOf(
            {{48, RightAlignText(FormatTimeUnit(Calendar(), startUnit, startDay, 0, zero), 10)},
             {59, RightAlignText(FormatTimeUnit(Calendar(), endUnit, endDay, -1, zero), 10)}}));
    }
}

void WriteDataFields(ReportLineStore& store, int16_t subproject) {
    // The labels come from record 1 whichever subproject is reported; only the values belong to
    // the subproject itself.
    const SummaryRecord& labels = Shared().SummaryRecords[1];
    const SummaryRecord& values = Shared().SummaryRecords[subproject];
    const std::array<const std::string*, 4> labelTexts = {&labels.FieldLabel1, &labels.FieldLabel2,
                                                          &labels.FieldLabel3, &labels.FieldLabel4};
    const std::array<const std::string*, 4> valueTexts = {&values.FieldValue1, &values.FieldValue2,
                                                          &values.FieldValue3, &values.FieldValue4};
    store.WriteLine("");
    for (size_t k = 0; k < 4; ++k) {
        // Cutting a label to 15 characters before aligning it keeps it in columns 2-16, clear of
        // the equals sign at 17.
        store.WriteLine(LineOf({{2, RightAlignText(TrimBlanks(*labelTexts[k]).substr(0, 15), 15)},
                                {17, "="},
                                {19, TrimBlanks(*valueTexts[k]), 50}}));
    }
    store.WriteLine("");
}

void WriteComments(ReportLineStore& store, int16_t subproject) {
    // The heading waits for the first line, so a subproject without comment lines gets no heading,
    // only the closing blank line.
    bool first = true;
    for (const std::string& line : NoteLines(Shared().SummaryRecords[subproject].Comments)) {
        store.WriteColumnStops({1, 12, 67});
        if (first) {
            store.WriteLine(LineOf({{12, "Notes/Comments :"}}));
            first = false;
        }
        store.WriteLine(LineOf({{12, line, static_cast<int>(kCommentLineShown)}}));
    }
    store.WriteLine("");
}

}  // namespace

void BuildProjectListScheduleReport() {
    ReportLineStore& store = ReportGenerator().Store;
    F_ReportGeneratorForm& window = F_ReportGenerator();
    const bool allProjects = Ticked(window.Check5(1));
    const bool notes = Ticked(window.Check1(1));
    const bool showHours = Ticked(window.Check1(5));
    const bool dataFields = Ticked(window.Check1(6));
    store.BeginReport();
    store.WriteColumnStops({1, 2, 40, 50, 62});
    store.WriteLine(" ");
    store.WriteLine(LineOf({{2, "Project"},
                            {41, DefaultTimeUnitIsHours() ? "Dur(h)" : "Dur(d)"},
                            {51, "Start"},
                            {63, "End"}}));
    store.WriteColumnStops({1, 2, 41, 48, 59});
    store.WriteLine(" -------------------------------------- ------ ---------- ----------");
    {
        // The inner block ends the life of kept before FinishReport runs; one object serves the
        // whole walk.
        const KeptSubproject kept(CallerStoring());
        kept.ForEach(ListedSubprojects(allProjects), [&](int16_t subproject) {
            // Returning here leaves only this visit, so the walk goes on with the next subproject.
            if (PassesProjectFilter(subproject) == 0) {
                return;
            }
            store.WriteColumnStops({1, 2, 41, 48, 59});
            WriteSchedule(store, subproject, showHours);
            store.WriteColumnStops({1, 2, 17, 19, 41, 48, 59});
            if (dataFields) {
                WriteDataFields(store, subproject);
            }
            store.WriteColumnStops({1, 2});
            if (notes) {
                WriteComments(store, subproject);
            }
        });
    }
    store.FinishReport();
}

}  // namespace kv
