/*
 * Writes up to three lists of tasks, those starting, ending or in progress within the window's
 * date range. For each chosen section the writer walks the listed subprojects afresh, writes a
 * heading block, and then tests the tasks in ID order against the task filter and the range. The
 * window's choices are read when the writer is constructed and stay fixed while it builds. Both
 * the filter and the task index rely on the visited subproject being the loaded one.
 */
#include "ui/report_generator/reminders_report.h"

#include <array>
#include <string>
#include <vector>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/work_files.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

// The values serve as indexes into kSectionLabels, the chosen_ flags and the Check9 boxes, so all
// of them must keep the same order.
enum Section { kStarting = 0, kEnding = 1, kInProgress = 2 };

constexpr std::array<const char*, 3> kSectionLabels = {"Starting tasks", "Ending tasks",
                                                       "In Progress tasks"};

// Both limits are included. The sections are not exclusive: a task that starts and ends within the
// range fits all three.
struct ReminderRange {
    double from;
    double to;

    bool Holds(Section section, const TaskRecord& task) const {
        switch (section) {
            case kStarting:
                return from <= task.Start && task.Start <= to;
            case kEnding:
                return from <= task.End && task.End <= to;
            case kInProgress:
                // This tests for overlap: with a range of 10 to 20, a task from 5 to 12 counts, as
                // does one from 5 to 30, but one from 21 to 30 does not.
                return task.End >= from && task.Start <= to;
        }
        return false;
    }
};

class RemindersWriter {
  public:
    // Members are initialised in the order they are declared, and the later initialisers read
    // window_, so window_ must stay declared ahead of them.
    RemindersWriter()
        : window_(F_ReportGenerator()),
          store_(ReportGenerator().Store),
          range_{window_.DTPicker1.Value(), window_.DTPicker2.Value()},
          allProjects_(Ticked(window_.Check5(1))),
          showHours_(Ticked(window_.Check1(5))) {
        for (int section = 0; section < 3; ++section) {
            chosen_[section] = Ticked(window_.Check9(section));
        }
    }

    void Build() {
        store_.BeginReport();
        {
            const KeptSubproject kept(CallerStoring());
            bool first = true;
            for (int section = 0; section < 3; ++section) {
                // With no box ticked, the starting section still runs, but only for its headings:
                // the chosen_ tests in WriteSection hold back both the label and the tasks.
                const bool noneChosen = !chosen_[0] && !chosen_[1] && !chosen_[2];
                if (!chosen_[section] && !(section == kStarting && noneChosen)) {
                    continue;
                }
                if (!first) {
                    store_.WriteLine(" ");
                }
                first = false;
                WriteSection(kept, static_cast<Section>(section));
            }
        }
        store_.FinishReport();
    }

  private:
    void WriteSection(const KeptSubproject& kept, Section section) {
        const SharedState& shared = Shared();
        kept.ForEach(ListedSubprojects(allProjects_), [&](int16_t subproject) {
            WriteBlockHeading(subproject);
            store_.WriteColumnStops({1, 22, 36, 43, 51});
            if (chosen_[section]) {
                store_.WriteLine(kSectionLabels[section]);
            }
            // The index is rebuilt at each visit, because every section loads the subprojects
            // again and the task numbers hold only for the loaded one.
            const std::vector<int16_t> byId = TasksById(shared.TaskCount);
            TaskRecord task;
            for (int16_t id = 1; id <= shared.TaskCount; ++id) {
                const int16_t number = byId[id];
                // ID gaps and filtered tasks are dropped before the record is read.
                if (number == 0 || PassesTaskFilter(number) == 0) {
                    continue;
                }
                Work().current.tasks.ReadInto(number, task);
                if (chosen_[section] && range_.Holds(section, task)) {
                    WriteTask(number, task);
                }
            }
        });
    }

    void WriteBlockHeading(int16_t subproject) {
        store_.WriteColumnStops({1, 12, 36, 43, 51});
        // The blank line follows the subproject's number, so a block for subproject 1 never gets
        // one here; Build separates the sections itself.
        if (subproject > 1) {
            store_.WriteLine(" ");
        }
        store_.WriteLine(LineOf({{12, "Activity /"}}));
        store_.WriteLine(LineOf({{2, "Level"},
                                 {12, "Description"},
                                 {36, DefaultTimeUnitIsHours() ? "Dur(h)" : "Dur(d)"},
                                 {43, "Start"},
                                 {51, "End"}}));
        store_.WriteLine(LineOf({{2, Dashes(57)}}));
        if (allProjects_) {
            store_.WriteColumnStops({1, 2});
            store_.WriteLine(LineOf(
                {{2, "Project:"}, {11, TrimBlanks(Shared().SubprojectTable[subproject].Name)}}));
            store_.WriteColumnStops({1, 11});
            store_.WriteLine(LineOf({{11, Dashes(23)}}));
            store_.WriteLine(" ");
        }
    }

    void WriteTask(int16_t number, const TaskRecord& task) {
        // A critical task gets the star even when its Asap is 0, as the first test wins.
        const char* mark = task.Critical == -1 ? "*" : task.Asap == 0 ? ">" : " ";
        store_.WriteColumnStops({1, 2, 35, 42, 51});
        store_.WriteLine(
            LineOf({{1, mark},
                    {2, GetOutlineNumber(number), 8},
                    {35, RightAlignText(FormatDuration(task.Duration, task.DurationUnits), 6)},
                    {42, RightAlignText(FormatReportDate(task.Start), 9)},
                    {51, RightAlignText(FormatReportDate(ShownEndDate(task)), 9)}}));
        store_.WriteColumnStops({1, 12, 35, 42, 51});
        store_.WriteCodedLine(TrimBlanks(task.Description), 2);
        if (showHours_) {
            // The same flag goes into both times, so start and end are formed alike for a task
            // without length.
            const int16_t zero = ZeroDurationFlag(task);
            store_.WriteLine(LineOf(
                {{42, RightAlignText(
                          FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, zero), 9)},
                 {51, RightAlignText(FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zero),
                                     9)}}));
        }
    }

    F_ReportGeneratorForm& window_;
    ReportLineStore& store_;
    ReminderRange range_;
    bool allProjects_;
    bool showHours_;
    std::array<bool, 3> chosen_{};
};

}  // namespace

void BuildRemindersReport() {
    // A new writer is made for each report, so the boxes and dates are read afresh every time.
    RemindersWriter().Build();
}

}  // namespace kv
