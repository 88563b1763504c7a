#pragma once
// An open project for the resource loads: project resources with their maxima, tasks placed
// by date and working unit (standard days 8:00 to 12:00 and 13:00 to 17:00, 32 quarter-hours)
// with their assignments, and the load files of the program folder read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "files/resource_load_file.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_timeline_run.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/timeline_rows.h"

namespace kv::test {

struct Assignment {
    std::string resource;
    float factor = 1;
};

// On the run of the level whose loads are tested.
template <class LevelRun>
class ResourceLoadTestOn : public OpenProjectTest<LevelRun> {
  protected:
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // The rows of the mode and the load file of the scale, built from the view start the way
    // the window under test builds them.
    virtual void Build(RowMode mode, const std::string& viewKey, double start) = 0;

    // Each resource by name and maximum, in list order.
    void SetResources(const std::vector<std::pair<std::string, float>>& resources) {
        SharedState& shared = Shared();
        shared.ResourceCount = static_cast<int16_t>(resources.size());
        for (size_t i = 0; i < resources.size(); ++i) {
            CostItem& entry = shared.ProjectResources[i + 1];
            entry.Name = FixedText(resources[i].first, 30);
            entry.Amount = resources[i].second;
        }
    }

    // Tasks of the current subproject by description, one a row.
    void OpenTasks(const std::vector<std::string>& descriptions) {
        std::vector<TaskPlan> tasks;
        for (size_t t = 0; t < descriptions.size(); ++t) {
            tasks.push_back(Task(descriptions[t], static_cast<int16_t>(t)));
        }
        this->MakeProject("loads", {{"One", tasks, {}}});
    }

    void Place(int16_t task, double start, int16_t startUnit, double end, int16_t endUnit,
               bool critical = false) {
        TaskRecord record = this->work_.current.tasks.Read(task);
        record.Start = start;
        record.StartUnit = startUnit;
        record.End = end;
        record.EndUnit = endUnit;
        record.Critical = critical ? -1 : 0;
        this->work_.current.tasks.Write(task, record);
    }

    void Assign(int16_t task, const std::vector<Assignment>& assignments) {
        TaskResourceRecord record = this->work_.current.resources.Read(task);
        record.NResources = static_cast<int16_t>(assignments.size());
        for (size_t g = 0; g < assignments.size(); ++g) {
            record.UsageFactor[g + 1] = assignments[g].factor;
            record.UsageValue[g + 1] = assignments[g].factor;
            record.UsageUnit[g + 1] = 1;
            record.Resources[g + 1].Name = FixedText(assignments[g].resource, 30);
        }
        this->work_.current.resources.Write(task, record);
    }

    static void SetView(RowMode mode, const std::string& viewKey, double start) {
        SharedState& shared = Shared();
        shared.Rows = mode;
        shared.ViewKey = viewKey;
        shared.ViewStartDate = start;
    }

    // One task on "Crew" (maximum 1) on Monday, units 8 to 19.
    void OneMondayTask() {
        SetResources({{"Crew", 1}});
        OpenTasks({"Dig"});
        Place(1, mon, 8, mon, 19);
        Assign(1, {{"Crew", 1}});
    }

    // Subprojects One, Two and Three, task 1 of subproject s on Monday + s with s of "Crew"
    // (maximum 9).
    void ThreeSubprojectsOfCrew() {
        SetResources({{"Crew", 9}});
        this->MakeProject(
            "loads",
            {{"One", {Task("A")}, {}}, {"Two", {Task("B")}, {}}, {"Three", {Task("C")}, {}}});
        for (int16_t s = 1; s <= 3; ++s) {
            Shared().CurrentSubproject = s;
            LoadSubproject(s);
            Place(1, mon + s, 0, mon + s, 0);
            Assign(1, {{"Crew", static_cast<float>(s)}});
            StoreSubproject(s);
        }
    }

    // The task mode and an unknown or miswritten scale build no file; the day, week and month
    // build the day file, the quarter and year the year file.
    void ExpectEachScaleAndModeBuildsItsOwnFileOrNone() {
        OneMondayTask();
        struct Case {
            RowMode mode;
            const char* viewKey;
            bool dayFile;
            bool yearFile;
        };
        const Case cases[] = {
            {RowMode::Tasks, "TimeSheet-Month", false, false},
            {RowMode::Resources, "TimeSheet-Fortnight", false, false},
            {RowMode::Resources, "timesheet-day", false, false},
            {RowMode::Resources, "TimeSheet-Day", true, false},
            {RowMode::ResourcesByTask, "TimeSheet-Week", true, false},
            {RowMode::Resources, "TimeSheet-Month", true, false},
            {RowMode::ResourcesByTask, "TimeSheet-Quarter", false, true},
            {RowMode::Resources, "TimeSheet-Year", false, true},
        };
        for (const Case& c : cases) {
            std::filesystem::remove(DayFile());
            std::filesystem::remove(YearFile());
            Build(c.mode, c.viewKey, mon);
            EXPECT_EQ(std::filesystem::exists(DayFile()), c.dayFile)
                << testing::PrintToString(c.mode) << " " << c.viewKey;
            EXPECT_EQ(std::filesystem::exists(YearFile()), c.yearFile)
                << testing::PrintToString(c.mode) << " " << c.viewKey;
        }
    }

    std::filesystem::path DayFile() const { return this->Folder() / kDayLoadFile; }
    std::filesystem::path YearFile() const { return this->Folder() / kYearLoadFile; }
    DayLoadRecord DayRecord(int32_t row) const {
        return LoadFileReader<DayLoadRecord>(DayFile()).Read(row);
    }
    YearLoadRecord YearRecord(int32_t row) const {
        return LoadFileReader<YearLoadRecord>(YearFile()).Read(row);
    }

    // The slots holding a value other than 0, as "slot=value" texts.
    template <class Record>
    static std::vector<std::string> Filled(const Record& record) {
        std::vector<std::string> filled;
        for (size_t i = 0; i < record.Load.size(); ++i) {
            if (record.Load[i] != 0) {
                std::string value = std::to_string(record.Load[i]);
                value.erase(value.find_last_not_of('0') + 1);
                if (value.back() == '.') {
                    value.pop_back();
                }
                filled.push_back(std::to_string(i) + "=" + value);
            }
        }
        return filled;
    }

    // Slots from .. to, each with the value.
    static std::vector<std::string> Run(int from, int to, const std::string& value) {
        std::vector<std::string> run;
        for (int i = from; i <= to; ++i) {
            run.push_back(std::to_string(i) + "=" + value);
        }
        return run;
    }

    static std::vector<std::string> Joined(std::vector<std::vector<std::string>> runs) {
        std::vector<std::string> all;
        for (const auto& run : runs) {
            all.insert(all.end(), run.begin(), run.end());
        }
        return all;
    }

    // Monday 8 January 2024 and the days around it.
    const double sun = Date(2024, 1, 7);
    const double mon = sun + 1;
    const double thu = sun + 4;
    const double fri = sun + 5;
};

class ResourceLoadTest : public ResourceLoadTestOn<UiTimelineRun> {
  protected:
    // The rows of the mode, then the load file of the scale built from the view start.
    void Build(RowMode mode, const std::string& viewKey, double start) override {
        SetView(mode, viewKey, start);
        BuildTimelineRows();
        ComputeResourceUsage();
    }
};

}  // namespace kv::test
