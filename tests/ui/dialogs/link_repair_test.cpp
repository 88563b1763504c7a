/*
 * Drives the link repair dialog through its steps, mostly on projects whose predecessor links form
 * loops. Opening tests whether the project schedules: if so the step is 3 and only Done is
 * enabled, otherwise the step is 2 and Continue starts a search. The search goes through the tasks
 * in turn and ends at step 3 when deleting one task's links cures the project, or at step 4 when
 * no single task does; Continue then deletes every link. Both scans run pending events once per
 * task, and the tests hook those runs to watch the progress or to interfere.
 */
#include "ui/dialogs/link_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "forms/f_repair.h"
#include "model/schedule/schedule_state.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_dialogs_run.h"

namespace kv::test {
namespace {

const std::string kIntroduction =
    "This utility will correct any link errors in the project data base.\r\n\r\n"
    "- An attempt will be made to find a single task with link errors.\r\n\r\n"
    "- If that fails, you will be given an opportunity to delete the links\r\n"
    "  of all tasks, leaving other schedule and resource data intact.\r\n\r\n"
    "Press Continue to Proceed";

class LinkRepair : public PanelTest<UiDialogsRun> {
  protected:
    // The enabled state of Continue, Cancel and Done, as "CCD" letters or "-".
    static std::string Buttons() {
        // Index 0 gives C, 1 gives X and 2 gives D, so "CX-" means that Continue and Cancel are
        // enabled and Done is not. A disabled button must still be visible.
        std::string states;
        for (int index = 0; index <= 2; ++index) {
            const CommandButton& button = F_Repair().Command1(index);
            EXPECT_TRUE(button.Visible());
            states += button.Enabled() ? "CXD"[index] : '-';
        }
        return states;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int index = 0; index <= 2; ++index) {
            captions.push_back(F_Repair().Command1(index).Caption());
        }
        return captions;
    }
    static int16_t Step() { return F_Repair().RepairStep; }
    static bool Click(int index) { return F_Repair().Command1(index).click(); }

    // The progress text and bar width at every run of events from now on.
    void RecordProgress() {
        // The hook stays in place after the first scan, so a test that starts a second one clears
        // the list in between. Runs during which the progress text is hidden add nothing.
        Platform().events->EveryRun([this](int) {
            F_RepairForm& form = F_Repair();
            if (form.Label2.Visible()) {
                progress.push_back(form.Label2.Caption() + "|" +
                                   std::to_string(static_cast<int>(form.Picture2.Width())));
            }
        });
    }
    std::vector<std::string> progress;
};

TEST_F(LinkRepair, AProjectThatSchedulesOffersOnlyDone) {
    MakeProject("site", {{"Site", {Task("a1"), Task("a2")}, {"Works"}}});
    // Task 2 waits for task 1, a plain link without a loop, so there is nothing to repair.
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    F_MAIN1().m1_toolbox.onClick();

    EXPECT_TRUE(F_Repair().Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_EQ(F_Repair().Label1.Caption(),
              "This utility corrects any errors in a \r\nproject data base.\r\n\r\n"
              "There are no detectable errors in this project.\r\nPress Done to resume operation");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Buttons(), "--D");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Continue", "Cancel", "Donel"}));
    EXPECT_FALSE(F_Repair().Picture1.Visible());
    // Judging a project that schedules leaves its links and its changed mark as they were.
    EXPECT_EQ(Work().all.predecessors.Read(2).words[1], 1);
    EXPECT_EQ(Shared().ProjectChanged, 0);

    EXPECT_TRUE(Click(2));
    // Done hides the form but keeps it loaded, and the step stays at 3.
    EXPECT_FALSE(F_Repair().Visible());
    EXPECT_TRUE(F_Repair().IsLoaded());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_MAIN1().Visible());
    EXPECT_EQ(Step(), 3);
}

TEST_F(LinkRepair, TheSearchDeletesTheCulpritsLinksAndMarksTheProjectChanged) {
    MakeProject("site", {{"Site", {Task("a1"), Task("  Pour slab  "), Task("a3")}, {"Works"}},
                         {"Yard", {Task("b1")}, {"Yard"}}});
    // Tasks 2 and 3 wait for each other. Clearing task 1 changes nothing, while clearing task 2
    // breaks the loop, so task 2 is the culprit and the link stored in task 3 survives.
    SetPredecessors(1, 2, {3, 0, 0, 0, 0});
    SetPredecessors(1, 3, {2, 0, 0, 0, 0});
    OpenLinkRepair();
    EXPECT_EQ(F_Repair().Label1.Caption(), kIntroduction);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Buttons(), "CX-");

    RecordProgress();
    EXPECT_TRUE(Click(0));
    // Both subprojects count towards the total of four tasks, so each task is worth 25%. The
    // search stops at the second one and never shows more than 50%.
    EXPECT_EQ(progress, (std::vector<std::string>{" 25%|25", " 50%|50"}));
    // The task name appears trimmed, while the subproject title keeps its padding.
    EXPECT_EQ(F_Repair().Label1.Caption(),
              "The Problem Has Been Corrected as follows;\r\n\r\n"
              "The links for the following task have been deleted;\r\n"
              "Task Name = Pour slab\r\nSubProject = Site                \r\n\r\n"
              "Please be sure to save away the corrected program.");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Buttons(), "--D");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Continue", "Cancel", "Donel"}));
    EXPECT_FALSE(F_Repair().Picture1.Visible());
    EXPECT_FALSE(F_Repair().Label2.Visible());
    EXPECT_EQ(F_Repair().Picture2.Width(), 0);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    // The current subproject is loaded again with the culprit's links gone.
    EXPECT_EQ(Work().current.predecessors.Read(2).words[1], 0);
    EXPECT_EQ(Work().current.predecessors.Read(3).words[1], 2);
}

TEST_F(LinkRepair, ButtonsAreHeldOffWhileAScanRuns) {
    MakeProject("site", {{"Site", {Task("a1"), Task("a2"), Task("a3")}, {"Works"}}});
    // Tasks 1 and 2 form a loop and task 3 waits for itself. Clearing any one task leaves the
    // other error standing, so the search passes all three and ends at step 4.
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    SetPredecessors(1, 3, {3, 0, 0, 0, 0});
    OpenLinkRepair();
    std::vector<std::string> during;
    // An event run in mid-scan is where a click could get in. Clicks must be refused, and a nested
    // RepairProjectLinks(1) must neither hide the dialog nor disturb the scan, which still makes
    // its three runs.
    Platform().events->EveryRun([&during](int) {
        during.push_back(Buttons());
        EXPECT_FALSE(Click(0));
        EXPECT_FALSE(Click(1));
        RepairProjectLinks(1);
        EXPECT_TRUE(F_Repair().Visible());
    });
    EXPECT_TRUE(Click(0));
    EXPECT_EQ(during, (std::vector<std::string>{"---", "---", "---"}));
    EXPECT_EQ(Step(), 4);
}

TEST_F(LinkRepair, WithNoSingleCulpritEveryLinkCanBeDeleted) {
    MakeProject("site", {{"Site", {Task("a1"), Task("a2"), Task("a3")}, {"Works"}}});
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    SetPredecessors(1, 3, {3, 0, 0, 0, 0});
    OpenLinkRepair();
    RecordProgress();
    EXPECT_TRUE(Click(0));
    // Percentages are cut, not rounded: 2 of 3 shows 66.
    EXPECT_EQ(progress, (std::vector<std::string>{" 33%|33", " 66%|66", " 100%|100"}));
    EXPECT_EQ(F_Repair().Label1.Caption(),
              "The problem appears to be in more than one task.\r\n\r\n"
              "The only way to fix this is to delete all links\r\n"
              "for all tasks. If you do so, schedule and cost data\r\nwill be left intact,\r\n\r\n"
              "Press Continue to delete all link data, or Cancel to Exit\r\n\r\n");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(Buttons(), "CX-");
    EXPECT_FALSE(F_Repair().Picture1.Visible());
    // A search without a result leaves the stored links in place and the project unmarked. The
    // links go only when Continue is pressed again.
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_EQ(Work().all.predecessors.Read(1).words[1], 2);

    // Drops the entries of the search, since the hook is still active and now records the
    // deletion.
    progress.clear();
    EXPECT_TRUE(Click(0));
    EXPECT_EQ(progress, (std::vector<std::string>{" 33%|33", " 66%|66", " 100%|100"}));
    EXPECT_EQ(F_Repair().Label1.Caption(),
              "The problem has been corrected.\r\nIt will be necessary to manually rebuild the\r\n"
              "project's links.\r\n\r\nAlso be sure to save away the corrected project.");
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Buttons(), "--D");
    // The bar stays at its end.
    EXPECT_TRUE(F_Repair().Picture1.Visible());
    EXPECT_EQ(F_Repair().Label2.Caption(), " 100%");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(Work().current.predecessors.Read(1).words[1], 0);

    EXPECT_TRUE(Click(2));
    EXPECT_FALSE(F_Repair().Picture1.Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

TEST_F(LinkRepair, DeletingEveryLinkCanLeaveTheProblem) {
    MakeProject("site", {{"Site", {Task("a1"), Task("a2"), Task("a3")}, {"Works"}}});
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    SetPredecessors(1, 3, {3, 0, 0, 0, 0});
    OpenLinkRepair();
    EXPECT_TRUE(Click(0));
    ASSERT_EQ(Step(), 4);
    // A link the deletion has passed: the project still cannot be scheduled.
    Platform().events->AtRun(3, [] {
        // Makes task 1 its own predecessor, a loop of one, in the set of all subprojects.
        PredecessorRecord selfLink;
        selfLink.words[1] = 1;
        Work().all.predecessors.Write(1, selfLink);
    });
    EXPECT_TRUE(Click(0));
    EXPECT_EQ(F_Repair().Label1.Caption(),
              "The problem has not been corrected.\r\nIt will be necessary to manually rebuild "
              "the\r\nentire project.\r\n");
    // Step 3 is the end after a failure as well, which leaves Done as the only way on.
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Buttons(), "--D");
}

TEST_F(LinkRepair, TheTwentyNinthOfAHundredTasksShowsTwentyEight) {
    std::vector<TaskPlan> tasks;
    for (int t = 1; t <= 100; ++t) {
        tasks.push_back(Task("t" + std::to_string(t)));
    }
    MakeProject("site", {{"Site", tasks, {"Works"}}});
    // Tasks 29 and 30 wait for each other, so the search has to pass 28 tasks before clearing task
    // 29 helps.
    SetPredecessors(1, 29, {30, 0, 0, 0, 0});
    SetPredecessors(1, 30, {29, 0, 0, 0, 0});
    OpenLinkRepair();
    RecordProgress();
    EXPECT_TRUE(Click(0));
    // There is one entry for each task tried, up to and including the culprit. Index 27 belongs to
    // task 28 and index 28 to task 29.
    ASSERT_EQ(progress.size(), 29u);
    EXPECT_EQ(progress[27], " 28%|28");
    // In double arithmetic 29 / 100 * 100 comes to just under 29, and cutting the fraction leaves
    // 28.
    EXPECT_EQ(progress[28], " 28%|28");
}

TEST_F(LinkRepair, CancelLeavesAndTheNextOpeningJudgesAfresh) {
    MakeProject("site", {{"Site", {Task("a1"), Task("a2")}, {"Works"}}});
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    SetPredecessors(1, 2, {1, 0, 0, 0, 0});
    OpenLinkRepair();
    EXPECT_TRUE(Click(1));
    EXPECT_FALSE(F_Repair().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    // Cancel leaves the step at 2, so the step 3 seen below can only come from the next opening.
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Work().all.predecessors.Read(1).words[1], 2);

    // Emptying the slots of task 1 breaks the loop, though task 2 still waits for task 1.
    SetPredecessors(1, 1, {0, 0, 0, 0, 0});
    OpenLinkRepair();
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Buttons(), "--D");
}

}  // namespace
}  // namespace kv::test
