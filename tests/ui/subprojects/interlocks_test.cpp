/*
 * Links a task of one subproject as predecessor to a task of another and checks the question, the
 * refusals and the effects on the schedule. A source is chosen and remembered first, then a
 * destination is made current in another subproject, and connecting asks for confirmation. The
 * link is kept in two copies, the all-subproject set and the current set, which have to agree
 * after success and refusal alike.
 */
#include "ui/subprojects/interlocks.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "base/fixed_text.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_subprojects_run.h"
#include "tests/ui/subprojects/subprojects_fixture.h"
#include "ui/main/file_commands.h"
#include "ui/subprojects/subproject_switching.h"

namespace kv::test {
namespace {

// Declared once for the cycle test; the line breaks are bare CRs, and the comparison is exact.
constexpr const char* kCycle =
    "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

using Slots = std::array<int16_t, 5>;

// The five predecessor slots are words 1 to 5, so slot k of the record is element k - 1 here.
Slots SlotsOf(const PredecessorRecord& record) {
    return {record.words[1], record.words[2], record.words[3], record.words[4], record.words[5]};
}

// Public: the refusal table's rows arrange the fixture.
class InterlocksTest : public SubprojectsTest<UiSubprojectsRun> {
  public:
    void SetUp() override {
        std::vector<TaskPlan> tasks;
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
            // The size is read before the task is added, so the third argument runs from 0 to 6.
            // Seven tasks make task 7 of subproject 3 a valid source.
            tasks.push_back(Task(name, 0, static_cast<int16_t>(tasks.size())));
        }
        MakeProject("plan", {{"one", {Task("Pour slab"), Task("x", 0, 1)}, {"r1"}},
                             {"two", {Task("Frame walls")}, {"r2"}},
                             {"three", tasks, {"r3"}}});
        Main().Show();
        // Calls recorded while the project was set up are dropped, so a test sees only its own.
        calls.clear();
    }
    // Task t of subproject s chosen as the source.
    void ChooseSource(int16_t subproject, int16_t task) {
        SwitchToSubproject(subproject);
        MakeTaskCurrentForTest(Shared(), task);
        SelectInterlockSource();
    }
    // Selects the destination without touching the remembered source, so it follows ChooseSource.
    // Task 0 means that no task is selected.
    void GoTo(int16_t subproject, int16_t task) {
        SwitchToSubproject(subproject);
        MakeTaskCurrentForTest(Shared(), task);
        calls.clear();
    }
    // Writes the slots to the all-subproject set and, when that subproject is current, to the
    // loaded set as well. Without the second write the copies would differ and LinksOf would fail.
    void SetLinks(int16_t subproject, int16_t task, const Slots& slots) {
        PredecessorRecord record;
        std::copy(slots.begin(), slots.end(), record.words.begin() + 1);
        work_.all.predecessors.Write(SlotRecordNumber(subproject, task), record);
        if (subproject == Shared().CurrentSubproject) {
            work_.current.predecessors.Write(task, record);
        }
    }
    // Automatic repositioning on and every task of the current subproject marked 99, so that
    // a repositioning shows in the marks it writes.
    void WatchRepositioning() {
        // Call this after GoTo: it marks only the tasks of the subproject that is loaded at that
        // moment. Reading each record before writing it keeps the links already there.
        Main().m1_AutoReposition.SetChecked(true);
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            PredecessorRecord links = work_.current.predecessors.Read(t);
            links.words[PredecessorRecord::kMarkWord] = 99;
            work_.current.predecessors.Write(t, links);
        }
    }
    // One mark other than 99 is enough, since untouched records all still carry the value set by
    // WatchRepositioning.
    bool Repositioned() {
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            if (work_.current.predecessors.Read(t).words[PredecessorRecord::kMarkWord] != 99) {
                return true;
            }
        }
        return false;
    }
    // The destination's slots in both copies must agree.
    Slots LinksOf(int16_t subproject, int16_t task) {
        const Slots all = SlotsOf(AllLinks(subproject, task));
        if (subproject == Shared().CurrentSubproject) {
            EXPECT_EQ(SlotsOf(CurrentLinks(task)), all);
        }
        return all;
    }
    // The answer must be queued before connecting, and it goes behind any already waiting. The
    // result is empty when no link was made.
    std::optional<ScheduleOutcome> Connect(int answer) {
        Boxes().QueueAnswer(answer);
        return ConnectInterlock();
    }
};

TEST_F(InterlocksTest, WithoutASelectedTaskNoSourceIsRemembered) {
    MakeTaskCurrentForTest(Shared(), 0);
    Boxes().QueueAnswer(answer::kOk);
    SelectInterlockSource();
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error - Interlock Not Selected");
    EXPECT_EQ(Boxes().Shown()[0].prompt, "No Task Highlighted");
    // Task 0 is what tells that there is no source; the subproject number reads 1 even so.
    EXPECT_EQ(Shared().InterlockSourceTask, 0);
    EXPECT_EQ(Shared().InterlockSourceSubproject, 1);
}

TEST_F(InterlocksTest, AsksWithBothTasksAndSubprojectsNamed) {
    ChooseSource(1, 1);
    GoTo(2, 1);
    // Saying No must leave the planning board undrawn as well as the links unset, so the drawing
    // version is compared.
    const uint64_t board = Main().Picture3.DrawingVersion();
    EXPECT_EQ(Connect(answer::kNo), std::nullopt);
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0],
              (ShownMessage{"Set [Pour slab] in SubProject [one]\n\ras predecessor of\n\r"
                            "[Frame walls] in SubProject [two]   ?",
                            4, "Confirm Interlock"}));
    EXPECT_EQ(LinksOf(2, 1), Slots{});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Main().Picture3.DrawingVersion(), board);
}

// Source task 7 of subproject 3 is 607; the lowest empty slot takes it.
TEST_F(InterlocksTest, YesPutsTheValueIntoTheLowestEmptySlotOfBothCopies) {
    ChooseSource(3, 7);
    GoTo(1, 1);
    // Slot 1 is taken, so 607, which is 200 * 3 + 7, has to go into slot 2.
    SetLinks(1, 1, {2, 0, 0, 0, 0});
    WatchRepositioning();
    const uint64_t board = Main().Picture3.DrawingVersion();
    EXPECT_EQ(Connect(answer::kYes), ScheduleOutcome::Computed);
    EXPECT_EQ(LinksOf(1, 1), (Slots{2, 607, 0, 0, 0}));
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(Repositioned());
    EXPECT_GT(Main().Picture3.DrawingVersion(), board) << "the planning board is redrawn";

    // The source stays for the next destination; slot 1 is the lowest empty one there.
    GoTo(1, 2);
    // Here the gap lies before a used slot: 607 fills slot 1 and 401 stays in slot 2, so slots are
    // not simply filled after the last used one.
    SetLinks(1, 2, {0, 401, 0, 0, 0});
    Connect(answer::kYes);
    EXPECT_EQ(LinksOf(1, 2), (Slots{607, 401, 0, 0, 0}));
}

// Duplicates are not filtered: 201, task 1 of subproject 1, takes a second slot when it is
// connected again.
TEST_F(InterlocksTest, TheSameLinkTwiceFillsTwoSlots) {
    ChooseSource(1, 1);
    GoTo(2, 1);
    Connect(answer::kYes);
    Connect(answer::kYes);
    EXPECT_EQ(LinksOf(2, 1), (Slots{201, 201, 0, 0, 0}));
}

// One refusal: the steps that lead to it, run on the fixture itself, and the message expected.
struct Refusal {
    const char* name;
    std::function<void(InterlocksTest&)> arrange;
    const char* prompt;
};

class InterlockRefusalTest : public InterlocksTest,
                             public ::testing::WithParamInterface<Refusal> {};

// The links are read after the arrangement and again after the refusal. Only the last box is
// compared, because a row may bring up the confirmation before its refusal.
TEST_P(InterlockRefusalTest, RefusesWithItsMessageAndChangesNothing) {
    GetParam().arrange(*this);
    const Slots before = LinksOf(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Connect(answer::kOk), std::nullopt);
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{GetParam().prompt, 0, "Error"}));
    EXPECT_EQ(LinksOf(Shared().CurrentSubproject, 1), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterlockRefusalTest,
    ::testing::Values(
        Refusal{"NoSource", [](InterlocksTest& t) { t.GoTo(2, 1); }, "No Source Selected."},
        Refusal{"SameSubproject",
                [](InterlocksTest& t) {
                    t.ChooseSource(2, 1);
                    t.GoTo(2, 1);
                },
                "Interlock Source and Destination\n\rMust Be In Different Windows."},
        Refusal{"NoDestination",
                [](InterlocksTest& t) {
                    t.ChooseSource(1, 1);
                    t.GoTo(2, 0);
                },
                "No Destination Selected."},
        // Deleting subproject 3 (or its seventh task) leaves no task the source can name.
        Refusal{"SourceSubprojectGone",
                [](InterlocksTest& t) {
                    t.ChooseSource(3, 7);
                    t.GoTo(1, 1);
                    t.Shared().SubprojectCount = 2;
                },
                "No Source Selected."},
        Refusal{"SourceTaskGone",
                [](InterlocksTest& t) {
                    t.ChooseSource(3, 7);
                    t.GoTo(1, 1);
                    t.Shared().SubprojectTable[3].NTasks = 6;
                },
                "No Source Selected."},
        Refusal{"FivePredecessors",
                [](InterlocksTest& t) {
                    t.ChooseSource(1, 1);
                    t.GoTo(3, 1);
                    t.SetLinks(3, 1, {2, 3, 4, 5, 6});
                    // Full slots are noticed only after the confirmation. This Yes answers the
                    // question, and the OK queued by Connect answers the refusal.
                    t.Boxes().QueueAnswer(answer::kYes);
                },
                "Cannot Add More Predecessors"}),
    [](const auto& info) { return std::string(info.param.name); });

// Task 1 of subproject 2 already follows task 1 of subproject 1, so the link back would close a
// loop. It is refused after the confirmation; the destination's slots must be empty in both
// copies, the first link must stand and no repositioning may run.
TEST_F(InterlocksTest, ACycleIsRefusedAndBothCopiesRestored) {
    ChooseSource(1, 1);
    GoTo(2, 1);
    Connect(answer::kYes);
    ChooseSource(2, 1);
    GoTo(1, 1);
    WatchRepositioning();
    // Yes is for the confirmation; the OK queued by the next line is for the cycle message.
    Boxes().QueueAnswer(answer::kYes);
    Connect(answer::kOk);
    EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{kCycle, 0, "Error"}));
    EXPECT_EQ(LinksOf(1, 1), Slots{});
    EXPECT_EQ(LinksOf(2, 1), (Slots{201, 0, 0, 0, 0}));
    EXPECT_FALSE(Repositioned());
}

TEST_F(InterlocksTest, TheLinkMovesTheDestinationAfterTheSource) {
    // The source's record is read before connecting, and its end is the date the destination has
    // to start after.
    TaskRecord source = AllTask(1, 1);
    ChooseSource(1, 1);
    GoTo(2, 1);
    Connect(answer::kYes);
    EXPECT_GT(AllTask(2, 1).Start, source.End);
}

TEST_F(InterlocksTest, ANewProjectForgetsTheSource) {
    ChooseSource(1, 1);
    // With the project marked unchanged, no save question should use up the answer meant for the
    // refusal.
    Shared().ProjectChanged = 0;
    NewProject();
    Connect(answer::kOk);
    EXPECT_EQ(Boxes().Shown().back().prompt, "No Source Selected.");
}

}  // namespace
}  // namespace kv::test
