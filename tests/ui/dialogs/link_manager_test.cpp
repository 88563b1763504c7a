/*
 * Checks the link manager dialog by building a small project, writing predecessor slots into its
 * records, opening the dialog and reading back its lists and the stored slots. A slot holds a
 * plain task number for a task of the same subproject, or subproject * 200 + task for an interlock
 * to another one, so 403 is task 3 of subproject 2. Opening also sorts the slots and writes them
 * back, so the tests set IDs and slots first. The records live in two sets, one for all
 * subprojects and one for the current subproject.
 */
#include "ui/dialogs/link_manager.h"

#include <gtest/gtest.h>

#include "forms/f_link_manager.h"
#include "model/tasks/task_setters.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_dialogs_run.h"

namespace kv::test {
namespace {

class LinkManager : public PanelTest<UiDialogsRun> {
  protected:
    // The first subproject has four tasks and the second three. Task a1 is named with trailing
    // blanks, which the dialog's caption must not show.
    void MakeSite(bool withSecondSubproject) {
        TaskPlan first = Task("a1  ");
        first.start = Wednesday();
        std::vector<SubprojectPlan> subprojects = {
            {"Site", {first, Task("a2"), Task("a3"), Task("a4")}, {"Works"}}};
        if (withSecondSubproject) {
            subprojects.push_back({"Yard", {Task("b1"), Task("b2"), Task("b3")}, {"Yard"}});
        }
        MakeProject("site", subprojects);
    }
    // Writes the ID into the set of all subprojects and, when the subproject is the current one,
    // into the current set too. The dialog reads the current subproject's tasks from the current
    // set, so a change to the slot alone would not reach its lists.
    void SetId(int16_t subproject, int16_t task, int16_t id) {
        const int32_t record = SlotRecordNumber(subproject, task);
        TaskRecord all = Work().all.tasks.Read(record);
        all.ID = id;
        Work().all.tasks.Write(record, all);
        if (subproject == Shared().CurrentSubproject) {
            EditTask(task, [id](TaskRecord& current) { current.ID = id; });
        }
    }
    // The second subproject stands first in the summary list.
    void SwapListOrder() {
        // The two tables are inverses, position to subproject and subproject to position, so they
        // must change together.
        Shared().SubprojectAtPosition[1] = 2;
        Shared().SubprojectAtPosition[2] = 1;
        Shared().SubprojectListPosition[1] = 2;
        Shared().SubprojectListPosition[2] = 1;
    }
    static std::vector<std::string> Texts(const ListBox& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.ListCount(); ++i) {
            texts.push_back(list.List(i));
        }
        return texts;
    }
    // Item data carries the number behind a line. The visible text shows the ID instead, which can
    // differ from the task number.
    static std::vector<int32_t> Values(const ListBox& list) {
        std::vector<int32_t> values;
        for (int i = 0; i < list.ListCount(); ++i) {
            values.push_back(list.ItemData(i));
        }
        return values;
    }
    // Reads the predecessor slots of the current task from the current set; they are words 1 to 5
    // of the record.
    std::array<int16_t, 5> StoredSlots() {
        const PredecessorRecord record = Work().current.predecessors.Read(Shared().CurrentTask);
        return {record.words[1], record.words[2], record.words[3], record.words[4],
                record.words[5]};
    }
    F_LinkManagerForm& Dialog() { return F_LinkManager(); }
};

TEST_F(LinkManager, OneSubprojectHasNoProjectTags) {
    MakeSite(false);
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    OpenLinkManager();
    EXPECT_TRUE(Dialog().Visible());
    EXPECT_FALSE(F_MAIN1().Enabled());
    EXPECT_EQ(Dialog().Label5.Caption(), "Predecessors :  ");
    EXPECT_EQ(Dialog().Label8.Caption(), "Successors :  ");
    EXPECT_EQ(Texts(Dialog().List1), (std::vector<std::string>{"2         a2", "", "", "", ""}));
    EXPECT_EQ(Texts(Dialog().List3), (std::vector<std::string>{"Site title"}));
    EXPECT_EQ(Dialog().Label1.Caption(),
              "Task Name = a1\r\nStart:1/7/2009 , 08:00 AM   End:1/7/2009 , 05:00 PM");
}

TEST_F(LinkManager, SeveralSubprojectsTagEveryLineWithItsListPosition) {
    MakeSite(true);
    SwapListOrder();
    // Task a2 sorts by its ID 2 and the interlock by 3 + 2 = 5, so a2 moves ahead. After the swap
    // subproject 1 stands at position 2, hence the tag [2] on its task.
    SetPredecessors(1, 1, {403, 2, 0, 0, 0});
    OpenLinkManager();
    EXPECT_EQ(Dialog().Label5.Caption(), "Predecessors :  [Project]Task");
    EXPECT_EQ(Dialog().Label8.Caption(), "Successors :  [Project]Task");
    EXPECT_EQ(Texts(Dialog().List1),
              (std::vector<std::string>{"[2]  2         a2", "[1]  3         b3", "", "", ""}));
    EXPECT_EQ(Values(Dialog().List3), (std::vector<int32_t>{2, 1}));
    // Row 1, counted from zero, is subproject 1, the current one.
    EXPECT_EQ(Dialog().List3.ListIndex(), 1);
    // The current task 1 is left out of the tasks offered.
    EXPECT_EQ(Values(Dialog().List4), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(Dialog().Label1.Caption().starts_with("Project : Site title  Task Name = a1"));
}

TEST_F(LinkManager, OpeningRewritesTheSlotsInListOrder) {
    MakeSite(false);
    // The IDs now run against the task numbers: tasks 2, 3 and 4 have IDs 9, 7 and 2. Slots {0, 3,
    // 0, 4, 0} become {4, 3, 0, 0, 0}, since ID 2 comes before ID 7 and empty slots go last.
    SetId(1, 2, 9);
    SetId(1, 3, 7);
    SetId(1, 4, 2);
    SetPredecessors(1, 1, {0, 3, 0, 4, 0});
    OpenLinkManager();
    EXPECT_EQ(StoredSlots(), (std::array<int16_t, 5>{4, 3, 0, 0, 0}));
    EXPECT_EQ(Values(Dialog().List1), (std::vector<int32_t>{4, 3, 0, 0, 0}));
    EXPECT_EQ(Texts(Dialog().List1),
              (std::vector<std::string>{"2         a4", "7         a3", "", "", ""}));
}

struct SortCase {
    const char* name;
    std::array<int16_t, 5> slots;
    std::array<int16_t, 5> sorted;
};

class InterlockKeys : public LinkManager, public ::testing::WithParamInterface<SortCase> {};

// The interlock to task 3 (ID 3) of subproject 2 has the key 5.
TEST_P(InterlockKeys, SortByIdPlusSubproject) {
    MakeSite(true);
    // Task 2 gets the key 4 and task 3 the key 5, the same as the interlock 403. Equal keys keep
    // their slot order: {403, 3, 2} gives {2, 403, 3}, while {3, 403, 2} gives {2, 3, 403}.
    SetId(1, 2, 4);
    SetId(1, 3, 5);
    SetPredecessors(1, 1, GetParam().slots);
    OpenLinkManager();
    EXPECT_EQ(StoredSlots(), GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    LinkManager, InterlockKeys,
    ::testing::Values(SortCase{"AfterASmallerKey", {0, 403, 2, 0, 0}, {2, 403, 0, 0, 0}},
                      SortCase{"TieKeepsInterlockFirst", {403, 3, 2, 0, 0}, {2, 403, 3, 0, 0}},
                      SortCase{"TieKeepsLocalFirst", {3, 403, 2, 0, 0}, {2, 3, 403, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that name no task of the project list as blank lines and keep their slots.
TEST_F(LinkManager, SlotValuesOutsideTheProjectListBlank) {
    MakeSite(true);
    // 1401 would be task 1 of subproject 7 and 20201 task 1 of subproject 101, neither of them in
    // this project. Such values keep their order, behind the named task and ahead of the empty
    // slot.
    SetPredecessors(1, 1, {-3, 20201, 1401, 0, 2});
    OpenLinkManager();
    EXPECT_EQ(Texts(Dialog().List1),
              (std::vector<std::string>{"[1]  2         a2", "", "", "", ""}));
    EXPECT_EQ(StoredSlots(), (std::array<int16_t, 5>{2, -3, 20201, 1401, 0}));
}

TEST_F(LinkManager, SuccessorsComeFromEverySubproject) {
    MakeSite(true);
    SetPredecessors(1, 3, {0, 1, 0, 0, 0});
    // Task b2 holds 201, task 1 of subproject 1, in two slots but must be listed once.
    SetPredecessors(2, 2, {0, 0, 201, 201, 0});
    SetPredecessors(2, 1, {1, 0, 0, 0, 0});  // task 1 of its own subproject
    SetId(2, 2, 2);
    OpenLinkManager();
    // 202 is (2 - 1) * 200 + 2, a different numbering from the slots, where an interlock to b2
    // would be 402.
    EXPECT_EQ(Values(Dialog().List2), (std::vector<int32_t>{3, 202}));
    EXPECT_EQ(Texts(Dialog().List2),
              (std::vector<std::string>{"[1]  3         a3", "[2]  2         b2"}));
}

TEST_F(LinkManager, TaskListOfAnotherSubprojectListsAllTasksById) {
    MakeSite(true);
    // IDs 3, 1 and 2 put the tasks in the order 2, 3, 1. Nothing is left out here, since the
    // current task belongs to the other subproject.
    SetId(2, 1, 3);
    SetId(2, 2, 1);
    SetId(2, 3, 2);
    OpenLinkManager();
    EXPECT_EQ(Values(Dialog().List4), (std::vector<int32_t>{2, 3, 4}));
    ASSERT_TRUE(Dialog().List3.selectItem(1));
    EXPECT_EQ(Values(Dialog().List4), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(Dialog().List4.List(0), "1          | " + FixedText("b2", 75));
}

// A name written to the current set alone, as the timeline grid writes it, names its task in
// every list, though the subproject's slot still holds the name before.
TEST_F(LinkManager, TheCurrentSubprojectsTasksAreNamedAsItsSetHoldsThem) {
    MakeSite(false);
    SetPredecessors(1, 1, {2, 0, 0, 0, 0});
    SetPredecessors(1, 3, {1, 0, 0, 0, 0});
    WriteTaskDescription(2, "Beams");
    WriteTaskDescription(3, "Roof");
    WriteTaskDescription(4, "Floor");
    OpenLinkManager();
    EXPECT_EQ(Dialog().List1.List(0), "2         Beams");
    EXPECT_EQ(Texts(Dialog().List2), (std::vector<std::string>{"3         Roof"}));
    EXPECT_EQ(Texts(Dialog().List4),
              (std::vector<std::string>{"2          | " + FixedText("Beams", 75),
                                        "3          | " + FixedText("Roof", 75),
                                        "4          | " + FixedText("Floor", 75)}));
}

TEST_F(LinkManager, DoneHidesTheDialogAndGivesTheMainWindowBackEnabledWithTheFocus) {
    MakeSite(false);
    OpenTaskLinks();
    // The dialog takes the focus first, so the last check shows that Done moves it to the main
    // window.
    Dialog().SetFocus();
    ASSERT_TRUE(Dialog().Command2.click());
    EXPECT_FALSE(Dialog().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
    EXPECT_TRUE(F_MAIN1().HasFocus());
}

TEST_F(LinkManager, LinksOpenOnlyForACurrentTask) {
    MakeSite(false);
    // Task 0 stands for no current task.
    MakeTaskCurrentForTest(Shared(), 0);
    OpenTaskLinks();
    EXPECT_FALSE(Forms().Instance<F_LinkManagerForm>().Visible());
    EXPECT_TRUE(F_MAIN1().Enabled());
}

}  // namespace
}  // namespace kv::test
