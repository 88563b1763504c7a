#pragma once
// The timeline window shown over an open subproject in the task mode, outline rows among the
// tasks ("Outline With Indenting"), for the commands that change its rows: the rows read back
// as one text and the grid's row moved without its own events.

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/services_above.h"
#include "tests/ui/timeline/timeline_fixture.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv::test {

// A task of the plan whose first predecessor is the given one.
inline TaskPlan Linked(std::string description, int16_t row, int16_t col, int16_t predecessor) {
    TaskPlan task = Task(std::move(description), row, col);
    task.predecessors[0] = predecessor;
    return task;
}

class TimelineStructureTest : public TimelineTest {
  protected:
    TimelineStructureTest() {
        RecordServicesAbove(UiTimelineRun::kLevel, calls);
        RecordChartViewsAbove(UiTimelineRun::kLevel, calls);
        SharedState& shared = Shared();
        shared.Options.TaskNumberingStyle = 3;
        shared.Options.DisplaySummaryInformation = -1;
        shared.Rows = RowMode::Tasks;
        shared.ViewKey = "TimeSheet-Week";
    }

    void Open(const std::vector<SubprojectPlan>& subprojects) {
        MakeProject("Plan", subprojects);
        NormalizeCellPositions();
        ShowTimelineWindow();
    }

    // Outline levels of the label rows in order, as they stand in the current set.
    void SetLevels(const std::vector<int16_t>& levels) {
        for (size_t r = 1; r <= levels.size(); ++r) {
            LabelRecord label = ReadLabelRecord(static_cast<int16_t>(r));
            label.level = levels[r - 1];
            work_.current.labels.Write(static_cast<int32_t>(r), label);
        }
        RefreshTimeline();
    }

    std::vector<int16_t> Levels() {
        std::vector<int16_t> levels;
        for (int16_t r = 1; r <= Shared().LabelRowCount; ++r) {
            levels.push_back(ReadLabelRecord(r).level);
        }
        return levels;
    }

    static void SelectRow(int row) {
        BeginTimelineUpdate();
        Grid().SetRow(row);
        EndTimelineUpdate();
    }

    // "Name" of an outline row, "-Name row.col" of a task row, joined by " | ".
    static std::string Rows() {
        const TimelineState& timeline = Timeline();
        std::string text;
        for (int r = 1; r <= timeline.TimelineRowCount; ++r) {
            const TimelineRow& row = timeline.TimelineRows[static_cast<size_t>(r)];
            text += r == 1 ? "" : " | ";
            if (row.Kind == TimelineRowKind::Task) {
                text += "-" + row.Name + " " + std::to_string(row.PlanRow) + "." +
                        std::to_string(row.PlanColumn);
            } else {
                text += row.Name;
            }
        }
        return text;
    }

    // The task's predecessor slots, by description.
    std::vector<int16_t> Links(const std::string& description) {
        return Predecessors(TaskNamed(description));
    }

    std::vector<int16_t> Predecessors(int16_t task) {
        const PredecessorRecord record = work_.current.predecessors.Read(task);
        return {record.Slots().begin(), record.Slots().end()};
    }

    int16_t TaskNamed(const std::string& description) {
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            if (TrimBlanks(work_.current.tasks.Read(task).Description) == description) {
                return task;
            }
        }
        ADD_FAILURE() << "no task " << description;
        return 0;
    }

    TaskRecord TaskRecordNamed(const std::string& description) {
        return work_.current.tasks.Read(TaskNamed(description));
    }

    // "Title: prompt" of every message box shown so far.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ShownMessage& shown : Boxes().Shown()) {
            texts.push_back(shown.title + ": " + shown.prompt);
        }
        return texts;
    }
};

}  // namespace kv::test
