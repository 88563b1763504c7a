// A subproject added to the open project holds the program's default project.
#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "forms/f_timeline2.h"
#include "tests/program/startup_fixture.h"
#include "tests/program/timeline_chart_days.h"
#include "tests/support/test_program.h"
#include "tests/ui/subprojects/subprojects_fixture.h"
#include "ui/subprojects/subproject_adding.h"

namespace kv::test {
namespace {

using AddingTest = SubprojectsTest<TestProgram>;

TEST_F(AddingTest, AppendsTheDefaultSubprojectAndAsksForItsName) {
    Shared().SummaryRecords[1].FieldLabel2 = FixedText("Client", 50);
    Shared().ResourceCount = 4;
    Shared().ProjectChanged = 0;
    AddSubproject();

    SharedState& shared = Shared();
    EXPECT_EQ(shared.SubprojectCount, 4);
    EXPECT_EQ(shared.CurrentSubproject, 4);
    EXPECT_EQ(shared.TaskCount, 1);
    EXPECT_EQ(TrimBlanks(AllTask(4, 1).Description), "First Task");
    EXPECT_EQ(shared.ProjectName, "plan");
    EXPECT_EQ(shared.ProjectFile.Name, "plan");
    EXPECT_EQ(shared.ResourceCount, 4);
    EXPECT_EQ(shared.SummaryRecords[4].FieldLabel2, FixedText("Client", 50));
    EXPECT_EQ(shared.ProjectChanged, -1);
    EXPECT_TRUE(F_Name1().Visible());
    EXPECT_EQ(F_Name1().Text1.Text(), "");
    EXPECT_FALSE(Main().Enabled());
    // The subprojects before it kept their tasks.
    EXPECT_EQ(TrimBlanks(AllTask(3, 1).Description), "f");
}

class AddingInTheTimelineWindow : public StartupTest {};

// The window is shown again for the new subproject while the planning view's key is in force.
TEST_F(AddingInTheTimelineWindow, WhileTheAddWindowBoxIsOpenTheChartShadesTheDaysOffOfTheirDates) {
    Start();
    ASSERT_TRUE(F_MAIN1().m1_TimeSheetTasks.click());
    ASSERT_TRUE(F_Timeline2().m3_Addproject.click());
    ASSERT_TRUE(F_Name1().Visible());
    ASSERT_TRUE(F_Timeline2().Visible());
    ExpectDaysOffShadedUnderTheirDates();
}

}  // namespace
}  // namespace kv::test
