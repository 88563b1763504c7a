// Adding an entry after the selected one of the summary list, and deleting the selected one
// through the scratch project file, with the list positions kept closed up.

#include "ui/summary/summary_entries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "platform/message_box.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

class SummaryEntriesTest : public SummaryTest {
  protected:
    // Fresh subprojects are listed in number order, so the selected position is also the
    // subproject's number here.
    void ShowWith(int count, int16_t selectedPosition) {
        MakeSubprojects(std::vector<int>(static_cast<size_t>(count), 1));
        ShowSummaryView();
        ASSERT_TRUE(List().clickCell(selectedPosition, 1));
    }
    std::vector<int16_t> ListOrder() {
        std::vector<int16_t> order;
        for (int16_t p = 1; p <= Shared().SubprojectCount; ++p) {
            order.push_back(Shared().SubprojectAtPosition[static_cast<size_t>(p)]);
        }
        return order;
    }
    // Writes two shared arrays that must stay each other's inverse: number to position and
    // position to number. For {3, 2, 1}, subproject 3 gets position 1 and position 1 holds 3. Call
    // it before the window is shown, so that the list is filled in this order.
    void ListIn(const std::vector<int16_t>& order) {
        for (size_t p = 0; p < order.size(); ++p) {
            Shared().SubprojectListPosition[static_cast<size_t>(order[p])] =
                static_cast<int16_t>(p + 1);
            Shared().SubprojectAtPosition[p + 1] = order[p];
        }
    }
};

TEST_F(SummaryEntriesTest, AddingListsTheNewEntryRightAfterTheSelectedOne) {
    ShowWith(3, 2);
    ASSERT_TRUE(Window().Command2(0).click());
    EXPECT_EQ(Shared().SubprojectCount, 4);
    EXPECT_EQ(Shared().CurrentSubproject, 4);
    // The new entry takes the next free number, 4, but position 3, right behind the selected one;
    // only subproject 3 moves down, and no existing number changes.
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 2, 4, 3}));
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"P1 title", "P2 title", "", "P3 title"}));
    // Name and title start as blanks over their full fixed width, 20 and 75, not as empty strings.
    EXPECT_EQ(Shared().SubprojectTable[4].Name, std::string(20, ' '));
    EXPECT_EQ(Shared().SummaryRecords[4].Title, std::string(75, ' '));
    EXPECT_EQ(Shared().SummaryRecords[4].FieldLabel1, Shared().SummaryRecords[1].FieldLabel1);
    EXPECT_TRUE(List().CellBold(3, 0));
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEntriesTest, AddingAfterTheLastEntryAppendsIt) {
    ShowWith(3, 3);
    AddProjectEntry();
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST_F(SummaryEntriesTest, TheHundredthIsAddedAndAnotherIsRefusedWithTheLimit) {
    // Starting at 99 tests both sides of the limit: the first add reaches 100, and the second must
    // leave the count there.
    ShowWith(99, 1);
    AddProjectEntry();
    EXPECT_EQ(Shared().SubprojectCount, 100);
    Boxes().QueueAnswer(answer::kOk);
    AddProjectEntry();
    EXPECT_EQ(Shared().SubprojectCount, 100);
    EXPECT_EQ(Boxes().Shown().back().prompt, "Maximum Number of Windows is 100");
}

TEST_F(SummaryEntriesTest, TheSingleSubprojectIsNotDeleted) {
    ShowWith(1, 1);
    Boxes().QueueAnswer(answer::kOk);
    DeleteProjectEntry();
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"Can't Delete Single SubProject.", 0, "Warning"}));
    EXPECT_EQ(Shared().SubprojectCount, 1);
}

TEST_F(SummaryEntriesTest, NoToTheQuestionChangesNothing) {
    ShowWith(3, 2);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kNo);
    DeleteProjectEntry();
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{"Delete Project [P2] ?", 4, "OK To Delete?"}));
    EXPECT_EQ(Snapshot(), before);
    // The scratch file must not be written before the question is answered with yes.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "xtdel.prm"));
}

TEST_F(SummaryEntriesTest, DeletingRenumbersTheRestAndClosesTheirPositionsUp) {
    MakeSubprojects({1, 1, 1});
    ListIn({3, 2, 1});
    ShowSummaryView();
    // Position 2 holds subproject 2 in the order 3, 2, 1. Once it is gone, old 3 becomes number 2
    // and stays ahead of 1, so the order reads 2, 1.
    ASSERT_TRUE(List().clickCell(2, 1));
    Boxes().QueueAnswer(answer::kYes);
    ASSERT_TRUE(Window().Command2(1).click());
    EXPECT_EQ(Shared().SubprojectCount, 2);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].Title), "P1 title");
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[2].Title), "P3 title");
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"P3 title", "P1 title"}));
    // The deletion passes through a scratch file, whose name must not become the project's.
    EXPECT_EQ(Shared().ProjectName, "Summary");
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryEntriesTest, DeletingOneOfTwoLeavesOneAtTheFirstPosition) {
    ShowWith(2, 1);
    Boxes().QueueAnswer(answer::kYes);
    // Subproject 2 takes over number 1 and position 1, so its title is the one left in the list.
    DeleteProjectEntry();
    EXPECT_EQ(Shared().SubprojectCount, 1);
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1}));
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"P2 title"}));
}

TEST_F(SummaryEntriesTest, ARefusedWriteReadsBackNoEarlierFile) {
    ShowWith(3, 2);
    // The file of an earlier deletion is still in the folder.
    Boxes().QueueAnswer(answer::kYes);
    DeleteProjectEntry();
    ASSERT_EQ(Shared().SubprojectCount, 2);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kYes);
    // Busy makes the write fail while the file of the first deletion still exists. Reading that
    // one back would replace the project with older content, which the snapshot comparison would
    // show.
    SetBusy();
    DeleteProjectEntry();
    ClearBusy();
    EXPECT_EQ(Snapshot(), before);
    // The setting has to be back at -1 even when the write was refused.
    EXPECT_EQ(Files().SaveAsShowsDialog, -1);
}

}  // namespace
}  // namespace kv::test
