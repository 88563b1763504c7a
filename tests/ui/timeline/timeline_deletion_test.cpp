/*
 * Deletes tasks and outline rows through the timeline grid and judges the result by the rows left,
 * the messages shown, the links and the changed mark. A deletion is first refused, questioned or
 * let through; once it goes ahead, later tasks and rows move up and links to the deleted task are
 * cleared, in the other subproject as well. Answers must be queued before the call that shows the
 * message, and messages pile up over a test, also when it opens another project.
 */
#include "ui/timeline/timeline_deletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"

namespace kv::test {
namespace {

constexpr const char* kWarning =
    "Warning: Task is Predecessor to Other Tasks.\rContinue with Deletion?";
constexpr const char* kLinksDeleted = ": Links have been deleted.";

// Ground: Dig; Walls: Pour (after Dig), Cure (after Pour); Roof: Set, which a task of a second
// subproject follows. Grid rows 1 to 7.
class DeletionTest : public TimelineStructureTest {
  protected:
    DeletionTest() {
        // Link 204 reaches across subprojects: 200 plus 4 for Set, the fourth task of the first
        // one. Links 1 and 2 stay within their own subproject.
        Open({{"Phase",
               {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}},
              {"Other", {Task("Far"), Linked("Near", 0, 1, 204)}, {"Row"}}});
    }

    void DeleteTaskOfRow(int row) {
        // Cursor and current task are put on the same row before the call, so the two cannot
        // disagree in a test.
        SelectRow(row);
        MakeTaskCurrentForTest(Shared(),
                               static_cast<int16_t>(Timeline().TimelineRows[row].TaskNumber));
        DeleteTaskAtRow();
    }

    void DeleteOutlineOfRow(int row) {
        SelectRow(row);
        DeleteOutlineItemAtRow();
    }

    std::vector<int16_t> OtherSubprojectLinks() {
        // Near is the second task of the second subproject, so its links are read from the file of
        // all subprojects and not from the open one.
        const PredecessorRecord record = work_.all.predecessors.Read(SlotRecordNumber(2, 2));
        return {record.Slots().begin(), record.Slots().end()};
    }
};

TEST_F(DeletionTest, ATaskGoesWithItsLinksWarnedOfSuccessorsOfEitherKind) {
    // Row 5 is Cure, which nothing follows, so it goes without a question. A successor in the same
    // subproject brings the warning and then the notice about the links, one in the other
    // subproject only the warning. Cure keeps its place 1.1 when Pour goes.
    const struct {
        const char* name;
        int row;
        std::vector<int> answers;
        std::vector<std::string> messages;
        const char* rows;
    } cases[] = {
        {"NoSuccessor", 5, {}, {}, "Ground | -Dig 0.0 | Walls | -Pour 1.0 | Roof | -Set 2.0"},
        {"SameSubprojectSuccessor",
         4,
         {answer::kOk, answer::kOk},
         {kWarning, kLinksDeleted},
         "Ground | -Dig 0.0 | Walls | -Cure 1.1 | Roof | -Set 2.0"},
        {"OtherSubprojectSuccessor",
         7,
         {answer::kOk},
         {kWarning},
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof"},
        {"Cancelled",
         4,
         {answer::kCancel},
         {kWarning},
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof | -Set 2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the full project again, because the one before may have deleted a task.
        DeletionTest::Open(
            {{"Phase",
              {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
              {"Ground", "Walls", "Roof"}},
             {"Other", {Task("Far"), Linked("Near", 0, 1, 204)}, {"Row"}}});
        // Only the messages after this count belong to the present case.
        const size_t shownBefore = Boxes().Shown().size();
        for (const int answer : c.answers) {
            Boxes().QueueAnswer(answer);
        }
        Shared().ProjectChanged = 0;
        DeleteTaskOfRow(c.row);
        const std::vector<std::string> all = Messages();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(shownBefore), all.end()),
                  c.messages);
        EXPECT_EQ(Rows(), c.rows);
        // The task is gone if nothing was asked or if the first question was answered with OK;
        // only then is the project marked changed.
        const bool deleted = c.answers.empty() || c.answers[0] == answer::kOk;
        EXPECT_EQ(Shared().ProjectChanged, deleted ? -1 : 0);
    }
}

TEST_F(DeletionTest, TheLinksToTheTaskAreRemovedEverywhere) {
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskOfRow(4);
    // Pour was Cure's only predecessor, so all five slots are now empty.
    EXPECT_EQ(Links("Cure"), (std::vector<int16_t>(5, 0)));
    Boxes().QueueAnswer(answer::kOk);
    // Set is now task 3 of the subproject.
    EXPECT_EQ(OtherSubprojectLinks(), (std::vector<int16_t>{203, 0, 0, 0, 0}));
    // With Pour gone, Set has moved from row 7 to row 6. Near still follows it, so the warning
    // comes and takes the queued answer.
    DeleteTaskOfRow(6);
    EXPECT_EQ(OtherSubprojectLinks(), (std::vector<int16_t>(5, 0)));
    EXPECT_EQ(Shared().TaskCount, 2);
    // Set was the last task: the cursor stays on its row, now empty, and no task is current.
    EXPECT_EQ(Shared().CurrentTask, 0);
}

TEST_F(DeletionTest, TheOnlyTaskAndTheFirstTaskAreRefused) {
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskOfRow(2);
    // In this project the task is both the first and the only one, and the error about the only
    // task is the one shown.
    Open({{"Single", {Task("Only")}, {"Row"}}});
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskOfRow(2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Error: Cannot Delete 1st Task In Project",
                                                    "Error: Cannot Delete Only Task In Project"}));
    EXPECT_EQ(Shared().TaskCount, 1);
}

TEST_F(DeletionTest, DeleteTaskOnAnOutlineRowDoesNothing) {
    DeleteTaskOfRow(3);
    EXPECT_EQ(Shared().TaskCount, 4);
}

TEST_F(DeletionTest, AnOutlineItemWithTasksOrOnTheFirstRowIsRefused) {
    Boxes().QueueAnswer(answer::kOk);
    DeleteOutlineOfRow(3);
    Boxes().QueueAnswer(answer::kOk);
    // Ground has a task under it as well, but on the first row the error about the first group
    // comes instead of the notice about tasks.
    DeleteOutlineOfRow(1);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Notice: All tasks in this Task Group must be "
                                        "deleted\r\nbefore the task group itself can be deleted.",
                                        "Error: Cannot Delete First Task Group In Project"}));
    EXPECT_EQ(Shared().LabelRowCount, 3);
}

// A (Dig), B, C, D, E (Set): B at level 1 is deleted; C and D were nested under it.
TEST_F(DeletionTest, NestedOutlineRowsMoveUpUntilTheWalkEndsAndLaterRowsMoveUp) {
    Open({{"Phase", {Task("Dig"), Task("Set", 4, 0)}, {"A", "B", "C", "D", "E", "F"}}});
    SetLevels({1, 1, 2, 3, 1, 2});
    Shared().ProjectChanged = 0;
    DeleteOutlineOfRow(3);
    // Set was planned in outline row 4, that of E. It moves with E to row 3, so it stays under the
    // same heading.
    EXPECT_EQ(Rows(), "A | -Dig 0.0 | C | D | E | -Set 3.0 | F");
    // C goes from level 2 to 1 and D from 3 to 2. E at level 1 ends the walk, so F keeps its 2.
    EXPECT_EQ(Levels(), (std::vector<int16_t>{1, 1, 2, 1, 2}));
    EXPECT_EQ(Shared().LabelRowCount, 5);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(DeletionTest, TheLastOutlineRowPromotesNothing) {
    Open({{"Phase", {Task("Dig")}, {"A", "B", "C"}}});
    SetLevels({1, 2, 3});
    // Grid row 4 is C, as Dig takes row 2. No row follows it, so the levels of A and B stay.
    DeleteOutlineOfRow(4);
    EXPECT_EQ(Levels(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(Rows(), "A | -Dig 0.0 | B");
}

}  // namespace
}  // namespace kv::test
