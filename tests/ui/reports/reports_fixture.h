#pragma once
// A run of the text reports with a printer that has a Courier font, and the report fixture: two
// subprojects with a shared and a single resource and expenditure name, a note with CR LF, a
// predecessor in the other subproject, a milestone and an ID that no task bears.

#include <filesystem>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "model/costs/usage_units.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/printer.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_reports_run.h"
#include "tests/ui/reports/task_assignments.h"

namespace kv::test {

class ReportsTest : public OpenProjectTest<UiReportsRun> {
  protected:
    ReportsTest() {
        RecordServicesAbove(UiReportsRun::kLevel, callsAbove);
        PrinterInfo laser;
        laser.deviceName = "Laser";
        laser.paperSizes = {paper::kLetter};
        laser.fonts = {"Arial", "COURIER", "Times"};
        program_.Windows().printers.Install(laser);
        EXPECT_TRUE(ReportPrinter().SelectPrinter("Laser").ok());
        ReportPrinter().SetFontName("Arial");
        ReportPrinter().SetFontSize(12);
    }

    Printer& ReportPrinter() { return program_.Windows().printer; }
    const std::vector<PrintedDocument>& Printed() {
        return program_.Windows().printers.Documents();
    }
    QueuedFileDialogs& FileDialogs() { return program_.Windows().fileDialogs; }

    // The texts of a printed page, in order.
    static std::vector<std::string> PageTexts(const PrintedPage& page) {
        std::vector<std::string> texts;
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }

    std::string FileText(const std::string& name) {
        Result<std::string> read = ReadWholeFile(Folder() / name);
        return read ? read.value() : "<missing>";
    }

    // Two subprojects: "Build" (tasks 1 to 3 and a task whose ID 5 leaves 4 unborne) and
    // "Fit" (one task whose predecessor is task 2 of "Build").
    void MakeReportProject() {
        TaskPlan dig = Task("Dig", 0, 0);
        dig.days = 2;
        dig.note = "Wet ground\r\nBring pumps";
        TaskPlan pour = Task("Pour concrete", 0, 1);
        pour.predecessors = {1, 0, 0, 0, 0};
        TaskPlan milestone = Task("Ready", 1, 0);
        milestone.days = 0;
        TaskPlan roof = Task("Roof", 2, 0);
        TaskPlan fit = Task("Fit out", 0, 0);
        fit.predecessors = {202, 0, 0, 0, 0};
        MakeProject("house", {{"Build", {dig, pour, milestone, roof}, {"Ground", "Walls", "Top"}},
                              {"Fit", {fit}, {"Inside"}}});
        SetAssignments(1, 1, {{"Crew", 0.5F, {20, 0}}}, {{"Pump", 2, {15, 50}}});
        SetAssignments(1, 2, {{"Crew", 1, {20, 0}}, {"Mason", 1, {30, 25}}},
                       {{"Pump", 1, {15, 50}}, {"Cement", 10, {8, 0}}});
        SetAssignments(2, 1, {{"Fitter", 1, {25, 5}}}, {});
        // Task 4 of "Build" bears ID 5: ID 4 names no task.
        TaskRecord roofRecord = Work().all.tasks.Read(SlotRecordNumber(1, 4));
        roofRecord.ID = 5;
        Work().all.tasks.Write(SlotRecordNumber(1, 4), roofRecord);
        TaskRecord pourRecord = Work().all.tasks.Read(SlotRecordNumber(1, 2));
        pourRecord.Critical = -1;
        Work().all.tasks.Write(SlotRecordNumber(1, 2), pourRecord);
        LoadSubproject(1);
    }

    // The fixture's typed factors given by usage units instead, each stored for a duration its
    // task no longer has, with no task current: the reports are the fixture's.
    void GiveFactorsByUnitsOverEarlierDurations() {
        SetUsageOverAnEarlierDuration(1, 1, 1, kUsageHours, 8, 1);      // Dig, 2 days: Crew
        SetUsageOverAnEarlierDuration(1, 2, 1, kUsageFullTime, 1, 0);   // Pour concrete: Crew
        SetUsageOverAnEarlierDuration(1, 2, 2, kUsagePercent, 100, 2);  // and Mason
        SetUsageOverAnEarlierDuration(2, 1, 1, kUsageDays, 1, 9);       // Fit out: Fitter
        MakeTaskCurrentForTest(Shared(), 0);
    }

    using Item = AssignedItem;
    void SetAssignments(int16_t subproject, int16_t task, const std::vector<Item>& resources,
                        const std::vector<Item>& expenditures) {
        SetTaskAssignments(subproject, task, resources, expenditures);
    }

    std::vector<std::string> callsAbove;
};

}  // namespace kv::test
