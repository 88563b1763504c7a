/*
 * Builds the time sheet's row texts from small projects and compares them with the expected list,
 * in the task, resource and resource-by-task modes, and checks how a task is found by its ID. Each
 * test opens a project, sets the row mode and options in the shared state and only then calls
 * Build, since the rows are made from that state. The sheet and the resource list count from 1,
 * while the vectors compared here count from 0; the two helpers do the shifting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/subproject_slots.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_rows.h"

namespace kv::test {
namespace {

class RowsTest : public TimeSheetTest {
  protected:
    // Skips element 0 and copies just TimeSheetRowCount texts, so older texts past the count do
    // not reach the result.
    std::vector<std::string> Build(int16_t allSubprojects = 0) {
        BuildTimeSheetRows(allSubprojects);
        const TimeSheetState& sheet = TimeSheet();
        return {sheet.Rows.begin() + 1, sheet.Rows.begin() + 1 + sheet.TimeSheetRowCount};
    }

    // names[0] goes to slot 1, so the array needs one element more than the count. It grows but
    // does not shrink: after a shorter list the old names remain past ResourceCount.
    void SetResources(const std::vector<std::string>& names) {
        SharedState& shared = Shared();
        shared.ResourceCount = static_cast<int16_t>(names.size());
        if (shared.ProjectResources.size() <= names.size()) {
            shared.ProjectResources.resize(names.size() + 1);
        }
        for (size_t r = 1; r <= names.size(); ++r) {
            shared.ProjectResources[r].Name = FixedText(names[r - 1], 30);
        }
    }
};

TEST_F(RowsTest, TaskRowsAreIndentedByTheLevelAboveThemAndTheSummaryIndent) {
    MakeProject("sheet", {{"One", {Task("Draw plans", 0, 0), Task("Pour", 1, 0)}, {"Design", ""}}});
    NormalizeCellPositions();
    Shared().Rows = RowMode::Tasks;
    Shared().Options.DisplaySummaryInformation = -1;
    Shared().Options.TaskNumberingStyle = 2;
    LabelRecord second = ReadLabelRecord(2);
    second.level = 0;
    // The literal is split because a hex escape takes in every hex digit after it; unsplit, the
    // letters a and b would become part of the escape.
    second.label = FixedText(
        "Site\x7f"
        "a\x7f"
        "b",
        60);
    work_.current.labels.Write(2, second);
    const std::vector<std::string> rows = Build();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], " " + FormatOutlineNumber(ReadLabelRecord(1)) + " Design");
    EXPECT_EQ(rows[1], std::string(5, ' ') + GetOutlineNumber(1) + " Draw plans");
    // A level 0 row keeps the level above, shows no number, and loses only its first DEL.
    EXPECT_EQ(rows[2],
              "  Site a\x7f"
              "b");
    EXPECT_EQ(rows[3], std::string(5, ' ') + GetOutlineNumber(2) + " Pour");
}

TEST_F(RowsTest, WithoutLabelRowsTaskRowsHaveNoIndent) {
    Open({Task("A"), Task("B", 1)});
    Shared().Options.DisplaySummaryInformation = 0;
    EXPECT_EQ(Build(),
              (std::vector<std::string>{GetOutlineNumber(1) + " A", GetOutlineNumber(2) + " B"}));
    // In this mode the plain task number with its leading blank is expected in place of the
    // outline number.
    Shared().SummaryRowsMode = -1;
    EXPECT_EQ(Build(), (std::vector<std::string>{" 1 A", " 2 B"}));
}

TEST_F(RowsTest, TheResourceModeListsTheTrimmedNames) {
    Open({Task("A")});
    Shared().Rows = RowMode::Resources;
    SetResources({"  Crew 1 ", "Mason"});
    EXPECT_EQ(Build(), (std::vector<std::string>{"Crew 1", "Mason"}));
    // The two names are still in the array, so the empty result shows that the count decides.
    SetResources({});
    EXPECT_TRUE(Build().empty());
}

TEST_F(RowsTest, ResourcesByTaskListEachAssignmentUnderItsResource) {
    TaskPlan first = Task("Draw plans", 0, 0);
    first.resources = 2;
    TaskPlan second = Task("Pour", 1, 0);
    second.resources = 1;
    MakeProject("sheet", {{"One", {first, second}, {}}, {"Two", {first}, {}}});
    NormalizeCellPositions();
    Shared().Rows = RowMode::ResourcesByTask;
    // Two names differ only in case. The first task belongs to "Crew 2", so "crew 2" must stay a
    // heading without tasks.
    SetResources({"Crew 1", "crew 2", "Crew 2"});
    const std::string before = work_.current.tasks.ReadBytes(1);
    std::vector<std::string> rows = Build(0);
    const auto taskRow = [](const std::string& number, const std::string& name) {
        std::string line(80, ' ');
        line.replace(0, number.size(), number);
        line.replace(12, name.size(), name);
        return "  " + TrimBlanks(line);
    };
    EXPECT_EQ(rows,
              (std::vector<std::string>{"Crew 1", taskRow(GetOutlineNumber(1), "Draw plans"),
                                        taskRow(GetOutlineNumber(2), "Pour"), "crew 2", "Crew 2",
                                        taskRow(GetOutlineNumber(1), "Draw plans")}));
    rows = Build(-1);
    // The six rows from before, plus the second subproject's one task under each of its two
    // resources.
    EXPECT_EQ(rows.size(), 8U);
    // Listing the other subproject must leave the first one current, with its own two tasks and
    // unchanged record bytes.
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().TaskCount, 2);
    EXPECT_EQ(work_.current.tasks.ReadBytes(1), before);
    Shared().SummaryModeWord = "summary";
    rows = Build(0);
    EXPECT_EQ(rows[1], taskRow("(1)" + GetOutlineNumber(1), "Draw plans"));
}

TEST_F(RowsTest, ResourcesByTaskStopAtAThousandRows) {
    TaskPlan task = Task("A");
    task.resources = 1;
    Open({task});
    Shared().Rows = RowMode::ResourcesByTask;
    std::vector<std::string> names(1001, "Crew 1");
    SetResources(names);
    // Each resource brings a heading and one task row, which would make 2002 rows. Headings fall
    // on even indexes, so 998 is the 500th heading and 999 its task.
    const std::vector<std::string> rows = Build();
    EXPECT_EQ(rows.size(), 1000U);
    EXPECT_EQ(rows[998], "Crew 1");
    EXPECT_NE(rows[999], "Crew 1");
}

TEST_F(RowsTest, ResourcesByTaskWithoutResourcesKeepTheOldList) {
    Open({Task("A")});
    TimeSheet().Rows = {"", "kept"};
    Shared().Rows = RowMode::ResourcesByTask;
    SetResources({});
    EXPECT_TRUE(Build().empty());
    // The count is zero, yet the texts themselves were not cleared.
    EXPECT_EQ(TimeSheet().Rows[1], "kept");
}

TEST_F(RowsTest, FindingATaskByIdTakesTheLowestIndexWithinTheCount) {
    Open({Task("A"), Task("B", 1), Task("C", 2)});
    StoreSubproject(1);
    TaskRecord third = work_.all.tasks.Read(3);
    third.ID = 2;
    work_.all.tasks.Write(3, third);
    Shared().TaskCount = 3;
    // Tasks 2 and 3 both carry ID 2 here, and the lower index wins; an ID that no task has gives
    // 0.
    EXPECT_EQ(FindTaskInSubproject(2, 1), 2);
    EXPECT_EQ(FindTaskInSubproject(9, 1), 0);
    Shared().TaskCount = 0;
    EXPECT_EQ(FindTaskInSubproject(1, 1), 0);
}

}  // namespace
}  // namespace kv::test
