#pragma once
// A project open at the report generator's test level, with the report generator loaded, and
// the report line store read back as trimmed lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/day_number.h"
#include "forms/f_report_generator.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/custom_days.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_report_generator_run.h"
#include "tests/ui/reports/task_assignments.h"
#include "ui/report_generator/report_state.h"

namespace kv::test {

class ReportTest : public OpenProjectTest<UiReportGeneratorRun> {
  protected:
    ReportTest() { RecordServicesAbove(Level::UiReportGenerator, calls_); }

    F_ReportGeneratorForm& Window() { return F_ReportGenerator(); }
    QueuedFileDialogs& FileDialogs() { return program_.Windows().fileDialogs; }

    // Subproject s at list position p for each (p, s).
    void ListInOrder(const std::vector<int16_t>& subprojects) {
        for (size_t position = 1; position <= subprojects.size(); ++position) {
            Shared().SubprojectAtPosition[position] = subprojects[position - 1];
        }
    }

    void Tick(CheckBox& box, bool ticked) {
        box.SetValue(ticked ? CheckState::Checked : CheckState::Unchecked);
    }

    // A report of these lines in the store: ";n" starts a coded line for stop n.
    void StoreReport(const std::vector<std::string>& lines) {
        ReportLineStore& store = ReportGenerator().Store;
        store.BeginReport();
        for (const std::string& line : lines) {
            if (line.starts_with(";")) {
                store.WriteCodedLine(line.substr(2), static_cast<int16_t>(line[1] - '0'));
            } else {
                store.WriteLine(line);
            }
        }
        store.FinishReport();
    }

    // The store's lines 1 to its count, trailing blanks cut.
    std::vector<std::string> StoredLines() {
        std::vector<std::string> lines;
        const ReportLineStore& store = ReportGenerator().Store;
        for (int32_t n = 1; n <= store.LineCount(); ++n) {
            std::string line = store.Line(n);
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(line);
        }
        return lines;
    }

    // Three subprojects listed in number order, Alpha current, from Monday 18 March 2024.
    // Alpha's records lie out of display order (the milestone "Ready" is record 1 on the
    // second row); Gamma's task works Saturday 23 March to midnight. Resource names: "Crew"
    // twice in Alpha, " welder" and "Welder " apart, "crew" once; expenditure names: "Pump"
    // in Alpha and Beta, a blank name twice.
    void MakeCostProject() {
        const double monday = DayNumberFromDate(2024, 3, 18);
        TaskPlan ready = Task("Ready", 1, 0);
        ready.days = 0;
        TaskPlan dig = Task("Dig", 0, 0);
        dig.days = 2;
        dig.note = "Wet ground\r\nBring pumps";
        TaskPlan pour = Task("Pour concrete", 0, 1);
        TaskPlan hire = Task("Hire crew");
        hire.days = 3;
        TaskPlan paint = Task("Paint");
        for (TaskPlan* task : {&ready, &dig, &pour, &hire}) {
            task->start = monday;
        }
        paint.start = monday + 5;
        MakeProject("house", {{"Alpha", {ready, dig, pour}, {"Ground", "Walls"}},
                              {"Beta", {hire}, {"Staff"}},
                              {"Gamma", {paint}, {"Finish"}}});
        ListInOrder({1, 2, 3});
        InsertOneShiftDay(monday + 5, "12:00 AM", 0, "12:00 AM", 95);
        EditTask(1, 1, [](TaskRecord& task) {
            task.End = task.Start;
            task.EndUnit = task.StartUnit;
        });
        EditTask(3, 1, [](TaskRecord& task) { task.EndUnit = 95; });
        SetTaskAssignments(1, 2, {{"Crew", 1, {20, 0}}}, {{"Pump", 2, {15, 50}}});
        SetTaskAssignments(1, 3, {{"Crew", 0.5F, {20, 0}}, {" welder", 1, {30, 25}}},
                           {{"Cement", 10, {8, 0}}, {"", 1, {1, 0}}});
        SetTaskAssignments(2, 1, {{"Welder ", 1, {30, 25}}, {"crew", 1, {10, 0}}},
                           {{"Pump", 1, {15, 50}}, {"  ", 2, {1, 0}}});
        SetTaskAssignments(3, 1, {{"Painter", 1, {12, 0}}}, {});
        Shared().SummaryRecords[1].FieldLabel1 = FixedText("Site manager in charge", 50);
        Shared().SummaryRecords[1].FieldLabel2 = FixedText("Budget", 50);
        Shared().SummaryRecords[2].FieldValue1 = FixedText("Ann", 50);
    }

    // A task record of the all-subproject set changed in place; the current subproject is
    // loaded again.
    template <class Edit>
    void EditTask(int16_t subproject, int16_t task, const Edit& edit) {
        const int32_t slot = SlotRecordNumber(subproject, task);
        TaskRecord record = Work().all.tasks.Read(slot);
        edit(record);
        Work().all.tasks.Write(slot, record);
        LoadSubproject(Shared().CurrentSubproject);
    }

    // What the report generator asked of the folders above it.
    std::vector<std::string> calls_;
};

}  // namespace kv::test
