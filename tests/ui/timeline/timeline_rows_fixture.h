#pragma once
// An open project for the timeline window's row model: label rows with their levels, the
// project resource list, task assignments by name, and the rows as one text each.

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timeline_run.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"

namespace kv::test {

struct LabelRowPlan {
    std::string title;
    int16_t level = 1;
};

class TimelineRowsTest : public OpenProjectTest<UiTimelineRun> {
  protected:
    // One subproject; the display order and the IDs follow the cells.
    void Open(const std::vector<TaskPlan>& tasks, const std::vector<LabelRowPlan>& rows,
              int32_t style, int16_t summaryInformation = -1) {
        std::vector<std::string> titles;
        for (const LabelRowPlan& row : rows) {
            titles.push_back(row.title);
        }
        MakeProject("rows", {{"One", tasks, titles}});
        for (size_t i = 0; i < rows.size(); ++i) {
            const int16_t number = static_cast<int16_t>(i + 1);
            LabelRecord record = ReadLabelRecord(number);
            record.level = rows[i].level;
            work_.current.labels.Write(number, record);
        }
        Shared().Options.TaskNumberingStyle = style;
        Shared().Options.DisplaySummaryInformation = summaryInformation;
        NormalizeCellPositions();
    }

    void SetResourceList(const std::vector<std::string>& names) {
        for (size_t k = 0; k < names.size(); ++k) {
            Shared().ProjectResources[k + 1].Name = FixedText(names[k], 30);
        }
        Shared().ResourceCount = static_cast<int16_t>(names.size());
    }

    // The task's assignments in the current set, which the row build stores first.
    void Assign(int16_t task, const std::vector<std::string>& names) {
        TaskResourceRecord record;
        record.NResources = static_cast<int16_t>(names.size());
        for (size_t u = 0; u < names.size(); ++u) {
            record.Resources[u + 1].Name = FixedText(names[u], 30);
        }
        work_.current.resources.Write(task, record);
    }

    // Every field, in order, joined by "|".
    static std::string Describe(const TimelineRow& row) {
        std::string text;
        for (const std::string& field :
             {row.RowText, row.Name, row.DurationText, row.StartDateText, row.StartTimeText,
              row.EndDateText, row.EndTimeText, std::to_string(row.TaskNumber),
              std::to_string(row.PlanRow), std::to_string(row.PlanColumn), row.Kind,
              std::to_string(row.Level)}) {
            text += field + "|";
        }
        text.pop_back();
        return text;
    }

    // Rows 1 .. TimelineRowCount of a build in the mode.
    std::vector<std::string> Rows(RowMode mode) {
        Shared().Rows = mode;
        BuildTimelineRows();
        std::vector<std::string> rows;
        for (int16_t i = 1; i <= Timeline().TimelineRowCount; ++i) {
            rows.push_back(Describe(Timeline().TimelineRows[i]));
        }
        return rows;
    }

    // The same with one field of each row.
    template <class Field>
    std::vector<std::string> Column(RowMode mode, Field field) {
        Shared().Rows = mode;
        BuildTimelineRows();
        std::vector<std::string> values;
        for (int16_t i = 1; i <= Timeline().TimelineRowCount; ++i) {
            values.push_back(Timeline().TimelineRows[i].*field);
        }
        return values;
    }

    using Texts = std::vector<std::string>;
};

}  // namespace kv::test
