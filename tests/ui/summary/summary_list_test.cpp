/*
 * Drives the summary list: moving entries, selecting rows, editing titles and opening the
 * timeline. A subproject's number and its list position are separate, and the shared position
 * array links them, so a move changes the order while records and task slots stay put. Leaving a
 * row stores the window's edits before the next subproject is loaded, and the short name in the
 * subproject table follows the title.
 */
#include "ui/summary/summary_list.h"

#include <gtest/gtest.h>

#include "app/subproject_order.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "platform/keys.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/summary/summary_views.h"

namespace kv::test {
namespace {

class SummaryListTest : public SummaryTest {
  protected:
    void ShowWithSubprojects(const std::vector<int>& taskCounts) {
        MakeSubprojects(taskCounts);
        ShowSummaryView();
    }
    // Reads the subproject numbers in list order; positions count from 1, and index 0 is left out.
    std::vector<int16_t> ListOrder() {
        std::vector<int16_t> order;
        for (int16_t p = 1; p <= Shared().SubprojectCount; ++p) {
            order.push_back(Shared().SubprojectAtPosition[static_cast<size_t>(p)]);
        }
        return order;
    }
    std::string NameOf(int16_t subproject) {
        return Shared().SubprojectTable[static_cast<size_t>(subproject)].Name;
    }
};

TEST_F(SummaryListTest, MovesSwapWithTheNeighbourAndKeepNumbersAndSlots) {
    ShowWithSubprojects({1, 1, 1});
    const TaskRecord third = work_.all.tasks.Read(SlotRecordNumber(3, 1));
    MoveProjectEntryUp(3);
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 3, 2}));
    // The argument is the subproject's number, not its position: 3 already stands second here, and
    // the same call takes it to the front.
    MoveProjectEntryUp(3);
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{3, 1, 2}));
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(3, 1)), third);
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"P3 title", "P1 title", "P2 title"}));
    MoveProjectEntryDown(3);
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 3, 2}));
}

TEST_F(SummaryListTest, MovingTheFirstUpOrTheLastDownChangesNothing) {
    ShowWithSubprojects({1, 1, 1});
    MoveProjectEntryUp(1);
    MoveProjectEntryDown(3);
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{1, 2, 3}));
    // A swap past either end would show in the entries just outside the list, 0 and 4, which must
    // keep their values.
    EXPECT_EQ(Shared().SubprojectAtPosition[0], 0);
    EXPECT_EQ(Shared().SubprojectAtPosition[4], 4);
}

TEST_F(SummaryListTest, TheMoveButtonsMoveTheSelectedEntryAndMarkTheProjectChanged) {
    ShowWithSubprojects({1, 1, 1});
    ASSERT_TRUE(List().clickCell(2, 1));
    ASSERT_TRUE(Window().Command2(4).click());
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{2, 1, 3}));
    EXPECT_TRUE(List().CellBold(1, 0));
    // The entry has reached the first row, so the button that moves it up is no longer available.
    EXPECT_FALSE(Window().Command2(4).Enabled());
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

TEST_F(SummaryListTest, TheListOrderIsKeptThroughSaveAndOpen) {
    ShowWithSubprojects({1, 1, 1});
    // Two steps down take 1, 2, 3 through 2, 1, 3 to 2, 3, 1.
    MoveProjectEntryDown(1);
    MoveProjectEntryDown(1);
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)));
    // Puts the order in memory back first, so that the order found after reading must come from
    // the file.
    ResetSubprojectOrder();
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0));
    EXPECT_EQ(ListOrder(), (std::vector<int16_t>{2, 3, 1}));
}

TEST_F(SummaryListTest, ClickingARowStoresTheEditsAndSelectsItsSubproject) {
    ShowWithSubprojects({1, 2, 1});
    Window().Text5.SetText("First, retitled");
    Window().Text2.SetText("New comments");
    ASSERT_TRUE(List().clickCell(2, 1));
    const SharedState& shared = Shared();
    EXPECT_EQ(shared.CurrentSubproject, 2);
    // The working tasks are switched together with the selection: subproject 2 has two tasks, and
    // the first becomes current.
    EXPECT_EQ(shared.TaskCount, 2);
    EXPECT_EQ(shared.CurrentTask, 1);
    EXPECT_EQ(TrimBlanks(shared.SummaryRecords[1].Title), "First, retitled");
    EXPECT_EQ(TrimBlanks(shared.SummaryRecords[1].Comments), "New comments");
    // The hidden holder still had the old title: the name follows it.
    EXPECT_EQ(NameOf(1), FixedText("P1 title", 20));
    EXPECT_EQ(Window().Text5.Text(), "P2 title");
    EXPECT_TRUE(List().CellBold(2, 0));
}

// The hidden title holder may hold a project file's name with marked letters; the name stored
// from it takes a "?" for each.
TEST_F(SummaryListTest, ANameFromAMarkedTitleIsWindows1252Text) {
    ShowWithSubprojects({1, 1});
    // Twelve UTF-8 bytes encode six letters outside Windows-1252, hence six question marks in the
    // stored name, one per letter and not per byte.
    const std::string title =
        PathTextFromUtf8("Plan1-\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82");
    Window().Text1.SetText(title);
    ASSERT_TRUE(List().clickCell(2, 1));
    EXPECT_EQ(NameOf(1), FixedText("Plan1-??????", 20));
}

TEST_F(SummaryListTest, ClickingTheSelectedRowStoresNothing) {
    ShowWithSubprojects({1, 1});
    Window().Text5.SetText("typed only");
    // Row 1 is already selected, so the click counts as no change of selection and the typed title
    // stays in its box, unstored.
    ASSERT_TRUE(List().clickCell(1, 1));
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].Title), "P1 title");
}

TEST_F(SummaryListTest, TheRenameRuleLeavesABlankOrDefaultTitleAlone) {
    ShowWithSubprojects({1});
    struct Case {
        const char* held;
        std::string name;
    };
    // The first two held titles leave the name "P1" as it is; the third replaces it, cut to the
    // name's 20 characters.
    const Case cases[] = {{"Project Name 1", FixedText("P1", 20)},
                          {"   ", FixedText("P1", 20)},
                          {"A title of thirty characters..", "A title of thirty ch"}};
    for (const Case& row : cases) {
        // Set again for each row, so that no case depends on a rename made by the one before.
        Shared().SubprojectTable[1].Name = FixedText("P1", 20);
        Window().Text1.SetText(row.held);
        RenameSubprojectFromTitle();
        EXPECT_EQ(NameOf(1), row.name) << row.held;
    }
}

TEST_F(SummaryListTest, TitleEditorKeysStoreTheTitleAndMoveInListOrder) {
    ShowWithSubprojects({1, 1, 1});
    MoveProjectEntryUp(3);  // listed 1, 3, 2
    TextBox& editor = Window().Text5;
    // Title and name are stored with the keystroke itself, before any Enter.
    ASSERT_TRUE(editor.typeText("X"));
    EXPECT_EQ(TrimBlanks(Shared().SummaryRecords[1].Title), "P1 titleX");
    EXPECT_EQ(NameOf(1), FixedText("P1 titleX", 20));
    // Return and Down both go to the next entry as listed, so the selection runs 1, 3, 2 rather
    // than by number.
    ASSERT_TRUE(editor.typeKey(Key::Return));
    EXPECT_EQ(Shared().CurrentSubproject, 3);
    ASSERT_TRUE(editor.typeKey(Key::Down));
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    // At the end of the list the key stores and marks, but keeps the selection.
    Shared().ProjectChanged = 0;
    ASSERT_TRUE(editor.typeKey(Key::Down));
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    ASSERT_TRUE(editor.typeKey(Key::Up));
    ASSERT_TRUE(editor.typeKey(Key::Up));
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    // Subproject 1 is listed first, so another Up has nowhere to go and keeps it selected.
    ASSERT_TRUE(editor.typeKey(Key::Up));
    EXPECT_EQ(Shared().CurrentSubproject, 1);
}

TEST_F(SummaryListTest, ALongTitleNamesTheSubprojectWithItsFirstTwentyCharacters) {
    ShowWithSubprojects({1, 1});
    const std::string title = "Thirty characters of a title.";
    Window().Text5.SetText("");
    ASSERT_TRUE(Window().Text5.typeText(title));
    EXPECT_EQ(NameOf(1), title.substr(0, 20));
    // Typing renames the subproject at once, but the list cell keeps the old title until Return
    // leaves the entry.
    EXPECT_EQ(List().TextMatrix(1, 1), "P1 title");
    Window().Text5.typeKey(Key::Return);
    EXPECT_EQ(List().TextMatrix(1, 1), title);
}

TEST_F(SummaryListTest, TheTitleEditorFollowsTheListsScrolling) {
    // Twelve entries give the list enough rows to be scrolled past the selected one.
    ShowWithSubprojects(std::vector<int>(12, 1));
    ASSERT_TRUE(List().clickCell(3, 1));
    TextBox& editor = Window().Text5;
    ASSERT_TRUE(List().scrollTo(5));
    EXPECT_FALSE(editor.Visible());
    ASSERT_TRUE(List().scrollTo(2));
    EXPECT_TRUE(editor.Visible());
    // Row 3 lies one row below the top row 2, and the heading row adds another, so the editor sits
    // 3 + 1 - 2 = 2 row heights down.
    EXPECT_EQ(editor.Top(), List().Top() + (3 + 1 - 2) * List().RowHeight(1));
}

TEST_F(SummaryListTest, ADoubleClickOnTheTitleOpensTheTimelineWindow) {
    ShowWithSubprojects({1, 2});
    ASSERT_TRUE(List().clickCell(2, 1));
    ASSERT_TRUE(Window().Text5.doubleClick());
    EXPECT_FALSE(Window().Visible());
    EXPECT_TRUE(F_Timeline2().Visible());
    // The double click keeps the selected subproject, and the mode word becomes "single" for the
    // timeline.
    EXPECT_EQ(Shared().CurrentSubproject, 2);
    EXPECT_EQ(Shared().SummaryModeWord, "single");
}

}  // namespace
}  // namespace kv::test
