/*
 * Tests the project schedule report, from its helpers up to whole listings. Note splitting and the
 * lookup by id are checked on their own. The report tests then share one path: MakeProject stores
 * a plan, ListInOrder sets the summary order, Details ticks the data boxes, and Build runs the
 * builder and returns the stored lines. Order, scope and boxes have to be set before Build,
 * because the builder takes no arguments.
 */
#include "ui/report_generator/project_schedule_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

// The carriage returns are dropped, two line feeds in a row leave an empty piece between them, and
// the text after the last feed counts as a piece although no feed ends it.
TEST(NotePieces, LineFeedsEndPiecesAndEmptyOnesStay) {
    EXPECT_EQ(SplitNoteIntoPieces("two words\r\n\r\nthird"), (Lines{"two words", "", "third"}));
}

// The blank after 45 letters is past the fortieth character, so it closes the first piece and
// stays at its end, making 46 characters. Seventy letters without a blank stay whole, and an empty
// note gives no piece at all.
TEST(NotePieces, ABlankAfterFortyCharactersEndsAPiece) {
    const std::string letters(45, 'a');
    EXPECT_EQ(SplitNoteIntoPieces(letters + " xyz"), (Lines{letters + " ", "xyz"}));
    EXPECT_EQ(SplitNoteIntoPieces(std::string(70, 'w')), (Lines{std::string(70, 'w')}));
    EXPECT_TRUE(SplitNoteIntoPieces("").empty());
}

class TasksByIdTest : public ReportTest {};

TEST_F(TasksByIdTest, OnePassFindsWhatTheSearchByIdFindsOnRandomIds) {
    // The fixed seed repeats the same 200 rounds on each run, so the round and id in a failure
    // message can be reproduced.
    std::mt19937 random(45);
    for (int round = 0; round < 200; ++round) {
        const auto count = static_cast<int16_t>(random() % 30 + 1);
        Shared().TaskCount = count;
        for (int16_t task = 1; task <= count; ++task) {
            TaskRecord record;
            // IDs run from -2 to count + 1, so a round can hold duplicates, gaps and values
            // outside 1 to count. The one-pass table has to agree with the search on which
            // duplicate wins and on the answer for a missing id.
            record.ID = static_cast<int16_t>(static_cast<int>(random() % (count + 4)) - 2);
            Work().current.tasks.Write(task, record);
        }
        const std::vector<int16_t> byId = TasksById(count);
        for (int16_t id = 1; id <= count; ++id) {
            ASSERT_EQ(byId[id], FindTaskById(id)) << "round " << round << " id " << id;
        }
    }
}

class ProjectScheduleTest : public ReportTest {
  protected:
    // Only the boxes named ticked among the data boxes.
    void Details(std::initializer_list<int> ticked) {
        // Clearing all nine boxes first keeps ticks from the window's initial state, or from an
        // earlier call, out of the report.
        for (int index = 0; index < 9; ++index) {
            Tick(Window().Check1(index), false);
        }
        for (int index : ticked) {
            Tick(Window().Check1(index), true);
        }
    }

    Lines Build() {
        BuildProjectScheduleReport();
        return StoredLines();
    }
};

// These four lines open the report for the first subproject. Tests add kHeading.size() to reach
// the body; for other subprojects the second line is empty.
const Lines kHeading = {
    ".          .                       .      .       .",
    "           Activity /",
    " Level  ID    Description          Dur(d) Start     End",
    " ---------------------------------------------------------",
};

// Stops and fields of one task line: "." lines are column-stop lines.
TEST_F(ProjectScheduleTest, OneTaskWithEveryDetailLineByLine) {
    TaskPlan task = Task("First task");
    task.note = "two words\n\nthird";
    task.resources = 1;
    MakeProject("Plan", {{"Alpha", {task}, {"Start Row"}}});
    ListInOrder({1});
    Details({0, 1, 2, 3, 4, 5});
    Lines expected = kHeading;
    const Lines body = {
        "..         .                       .      .        .",
        "           Start Row",
        "..                                .      .        .",
        " 1                                     1  03/15/24 03/15/24",
        ".          .                      .      .        .",
        ";2First task",
        "                                          08:00 AM 05:00 PM",
        ".          .",
        "           Predecessors : None",
        ". .                                                        .",
        "  Personnel:",
        ".          .     .                                         .",
        "           1.00  Crew 1",
        ". .                                                        .",
        "  Expenditures :",
        ".          .     .                    .           .",
        "            3    Job 1                @    $ 1.05 each",
        ". .",
        "  Notes/Comments :",
        ".          .",
        "           two words",
        ". .",
        ".          .",
        "",
        ". .",
        ".          .",
        "           third",
        "",
    };
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(Build(), expected);
}

TEST_F(ProjectScheduleTest, WithoutDetailsTasksFollowEachOtherWithoutABlankLine) {
    MakeProject("Plan", {{"Alpha", {Task("One"), Task("Two", 0, 1)}, {"Row"}}});
    ListInOrder({1});
    Details({});
    const Lines lines = Build();
    // Two tasks of four lines each make the eight. The description closes its group, so "One" is
    // at offset 3 and "Two" at 7; a blank line between them would give nine.
    ASSERT_EQ(lines.size(), kHeading.size() + 8);
    EXPECT_EQ(lines.back(), ";2Two");
    EXPECT_EQ(lines[kHeading.size() + 3], ";2One");
}

TEST_F(ProjectScheduleTest, AllProjectsComeInSummaryOrderEachUnderItsName) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}},
                         {"Beta", {Task("B")}, {"Row"}},
                         {"Gamma", {Task("C")}, {"Row"}}});
    ListInOrder({2, 1, 3});
    Details({});
    Tick(Window().Check5(1), true);
    const Lines lines = Build();
    std::vector<std::pair<std::string, bool>> blocks;
    // The bound leaves room for reading lines[n + 1]. A heading's first line opens a block, and
    // the project line that follows fills in its name, so blocks.back() relies on the heading
    // coming first.
    for (size_t n = 0; n + 1 < lines.size(); ++n) {
        if (lines[n] == kHeading[0]) {
            blocks.emplace_back("", lines[n + 1] == "");
        }
        if (lines[n].starts_with(" Project:")) {
            // " Project:" and the blank after it take ten characters; the name is the rest.
            blocks.back().first = lines[n].substr(10);
            EXPECT_EQ(lines[n - 1], "..");
            EXPECT_EQ(lines[n + 2], "          -----------------------");
        }
    }
    // Alpha keeps its "Activity /" line although it is listed second: the line goes with
    // subproject 1, not with the first place in the report.
    EXPECT_EQ(blocks, (std::vector<std::pair<std::string, bool>>{
                          {"Beta", true}, {"Alpha", false}, {"Gamma", true}}));
}

TEST_F(ProjectScheduleTest, OneProjectOnlyReportsTheCurrentSubprojectAndLeavesItLoaded) {
    MakeProject("Plan", {{"Alpha", {Task("A")}, {"Row"}},
                         {"Beta", {Task("B1"), Task("B2", 1, 0)}, {"Row", "Second row"}},
                         {"Gamma", {Task("C")}, {"Row"}}});
    ListInOrder({1, 2, 3});
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    Details({4});
    // Taken after the subproject is loaded, so the comparison covers what Build itself does.
    const std::string before = Snapshot();
    const Lines lines = Build();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "           Second row"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ";2B2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ";2A"), 0);
}

TEST_F(ProjectScheduleTest, MarksShowCriticalAndLateScheduledTasks) {
    MakeProject("Plan",
                {{"Alpha", {Task("Critical"), Task("Late", 0, 1), Task("Both", 0, 2)}, {"Row"}}});
    ListInOrder({1});
    // Each pair is Critical, then Asap. Critical alone decides "*", even where Asap is 0 as in the
    // third task; a task that is not critical but has Asap 0 gets ">".
    const std::array<std::pair<int16_t, int16_t>, 3> flags = {{{-1, -1}, {0, 0}, {-1, 0}}};
    for (int16_t task = 1; task <= 3; ++task) {
        TaskRecord record = Work().all.tasks.Read(task);
        record.Critical = flags[task - 1].first;
        record.Asap = flags[task - 1].second;
        Work().all.tasks.Write(task, record);
    }
    // The flags were written to the file of all tasks, so the subproject is loaded again before
    // the report is built.
    LoadSubproject(1);
    Details({});
    const Lines lines = Build();
    std::string marks;
    for (const std::string& line : lines) {
        // A date in a long line picks out the task lines; their first character is the mark.
        if (line.size() > 40 && line[1] != '-' && line.find("/24") != std::string::npos) {
            marks += line[0];
        }
    }
    EXPECT_EQ(marks, "*>*");
}

TEST_F(ProjectScheduleTest, PredecessorsOfTheSubprojectAndInterlocksNameTheirSlots) {
    std::vector<TaskPlan> gamma;
    for (int n = 1; n <= 7; ++n) {
        gamma.push_back(Task("Gamma " + std::to_string(n), 0, static_cast<int16_t>(n - 1)));
    }
    std::vector<TaskPlan> beta;
    for (int n = 1; n <= 4; ++n) {
        beta.push_back(Task("Beta " + std::to_string(n), 0, static_cast<int16_t>(n - 1)));
    }
    TaskPlan linked = Task("Linked", 0, 4);
    // 4 names a task of Beta itself, while 600 + 7 names the seventh task of Gamma, the third
    // subproject. Beta has just five tasks, so a 7 looked up in Beta would find none.
    linked.predecessors = {4, 600 + 7};
    beta.push_back(linked);
    MakeProject(
        "Plan",
        {{"Alpha", {Task("A")}, {"Row"}}, {"Beta", beta, {"Row"}}, {"Gamma", gamma, {"Row"}}});
    ListInOrder({1, 2, 3});
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    Details({2});
    const Lines lines = Build();
    const auto title = std::find(lines.begin(), lines.end(), "  Predecessors :");
    // Stops the test here if the title is missing, since the iterators below are offset from it.
    // Each predecessor takes four lines, hence the eight copied.
    ASSERT_NE(title, lines.end());
    const Lines links(title + 1, title + 9);
    EXPECT_EQ(links, (Lines{". .                                .     .        .",
                            "  4                                 1    03/15/24 03/15/24",
                            ".          .                       .", ";2Beta 4",
                            ". .                                .     .        .",
                            "  7                                 1    03/15/24 03/15/24",
                            ".          .                       .", ";2Gamma 7"}));
    // After the interlock's four lines comes the name of its subproject; the link inside Beta has
    // no such line.
    EXPECT_EQ(*(title + 9), ".            .");
    EXPECT_EQ(*(title + 10), "              [subproject Gamma]");
}

}  // namespace
}  // namespace kv::test
