/*
 * Writes tasks, links and resource records into the work files, runs the scheduling operations
 * over them and reads the files back to check dates, critical marks, link marks, message boxes and
 * the removal log. The fixture ties a test program, the shared project state and a schedule state
 * together, and its helpers address a record by subproject and task, both counted from 1. The
 * operations answer -1 for success or true and 0 for failure or false. Tests of failing runs
 * compare records taken before the call with those found after it. The last two tests run the same
 * edits over a kept network and over a dropped one, and expect equal results.
 */
#include "model/schedule/reschedule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "forms/f_announce.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "model/schedule/removal_log.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "tests/support/schedule_run.h"

namespace kv::test {
namespace {

// The week before the test program's today (Friday 15 March 2024).
const double kWeekStart = DayNumberFromDate(2024, 3, 11);

// Members are built in the order they are declared and destroyed in reverse, so schedule has to
// stand before scheduleScope, which refers to it.
class RescheduleTest : public ::testing::Test {
  protected:
    // The reference date and the project start fall on the same Monday, so expected dates can be
    // written as kWeekStart plus a number of days. The work unit table begins a week earlier,
    // which leaves room for tasks that start before the project does.
    void SetUp() override {
        Shared().ReferenceDate = kWeekStart;
        Shared().ProjectStartDate = kWeekStart;
        BuildWorkUnitTable(Calendar(), kWeekStart - 7);
    }

    // Subprojects with these task counts, each task one day from Monday, unlinked.
    void MakeProject(std::initializer_list<int16_t> counts) {
        // Names are made from one character, so this suits at most 9 subprojects and 26 tasks in
        // each. A tenth subproject would be named with the character after '9'.
        SharedState& shared = Shared();
        shared.SubprojectCount = static_cast<int16_t>(counts.size());
        int16_t s = 0;
        for (int16_t count : counts) {
            ++s;
            shared.SubprojectTable[s].NTasks = count;
            shared.SubprojectTable[s].Name = "Phase " + std::string(1, static_cast<char>('0' + s));
            for (int16_t t = 1; t <= count; ++t) {
                TaskRecord task;
                task.Description = "Task " + std::string(1, static_cast<char>('a' + t - 1));
                task.Start = kWeekStart;
                task.Duration = 1;
                Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                // Writing blank link and resource records clears what an earlier project left in
                // the same slot. The tests that call MakeProject once per round or per edit depend
                // on this.
                Work().all.predecessors.Write(SlotRecordNumber(s, t), PredecessorRecord{});
                Work().all.resources.Write(SlotRecordNumber(s, t), TaskResourceRecord{});
            }
        }
    }
    // Replaces the whole link record of a task, so earlier links and the mark word go too, and an
    // empty list removes all links. A predecessor in the same subproject is given by its task
    // number; one in another subproject is 200 times the subproject plus the task, so 203 is task
    // 3 of subproject 1.
    void Link(int16_t s, int16_t t, std::initializer_list<int16_t> values) {
        PredecessorRecord links;
        int m = 1;
        for (int16_t value : values) {
            // Predecessors are stored from word 1 on, which is why m does not start at 0.
            links.words[m++] = value;
        }
        Work().all.predecessors.Write(SlotRecordNumber(s, t), links);
    }
    TaskRecord TaskAt(int16_t s, int16_t t) {
        return Work().all.tasks.Read(SlotRecordNumber(s, t));
    }
    // Every task record of every subproject, in slot order.
    std::vector<TaskRecord> AllTasks() {
        std::vector<TaskRecord> tasks;
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                tasks.push_back(TaskAt(s, t));
            }
        }
        return tasks;
    }
    PredecessorRecord LinksOf(int16_t s, int16_t t) {
        return Work().all.predecessors.Read(SlotRecordNumber(s, t));
    }
    // What a run leaves behind.
    struct Outcome {
        // Tasks and links are flat lists in slot order, without the task counts they were read
        // with. The defaulted comparison covers all five members, so two outcomes differ if a
        // single date, link, mark or order entry does.
        std::vector<TaskRecord> tasks;
        std::vector<PredecessorRecord> links;
        double projectStart = 0;
        std::vector<ScheduleOrderEntry> order;
        int16_t orderTaskCount = 0;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Now() {
        Outcome outcome{AllTasks(),
                        {},
                        Shared().ProjectStartDate,
                        Schedule().ScheduleOrder,
                        Schedule().ScheduleOrderTaskCount};
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                outcome.links.push_back(LinksOf(s, t));
            }
        }
        return outcome;
    }
    // Writes an outcome back in the order Now() read it, with k running on across subprojects. The
    // subproject and task counts must be the same as when the outcome was taken, or k would point
    // at the wrong record or past the end. A kept network is left alone; the caller drops it if
    // the next run is to read the files.
    void PutBack(const Outcome& outcome) {
        size_t k = 0;
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t, ++k) {
                Work().all.tasks.Write(SlotRecordNumber(s, t), outcome.tasks[k]);
                Work().all.predecessors.Write(SlotRecordNumber(s, t), outcome.links[k]);
            }
        }
        Shared().ProjectStartDate = outcome.projectStart;
        Schedule().ScheduleOrder = outcome.order;
        Schedule().ScheduleOrderTaskCount = outcome.orderTaskCount;
    }
    static std::string FixedTitle() { return FixedText("Harbour works", 75); }
    QueuedMessageBoxes& Boxes() { return program.Windows().messageBoxes; }

    ScheduleRun program;
    ScheduleState schedule;
    ScheduleStateScope scheduleScope{schedule};
};

// The link 202 crosses subprojects: 200 * 1 + 2 is task 2 of subproject 1. With one-day tasks, (1,
// 1) takes Monday, (1, 2) Tuesday and (2, 1) Wednesday, hence +1 and +2. The last task of the
// chain is critical, and a finished run leaves the mark word at -1.
TEST_F(RescheduleTest, APlainRunWritesTheDatesIntoTheWorkFiles) {
    MakeProject({2, 1});
    Link(1, 2, {1});
    Link(2, 1, {202});
    EXPECT_EQ(Reschedule(), -1);
    EXPECT_EQ(TaskAt(1, 2).Start, kWeekStart + 1);
    EXPECT_EQ(TaskAt(2, 1).Start, kWeekStart + 2);
    EXPECT_EQ(TaskAt(2, 1).Critical, -1);
    EXPECT_EQ(LinksOf(2, 1).words[PredecessorRecord::kMarkWord], -1);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(RescheduleTest, RemovedPredecessorsAreLoggedAndAnnouncedOncePerRun) {
    MakeProject({5, 4});
    // Subproject 1 has five tasks, so 7 and 9 name none and 1 is valid. Below, 405 is task 5 of
    // subproject 2, which has four.
    Link(1, 2, {7, 1, 9});
    Link(2, 3, {405});
    // The answer is queued before the run because the notice box takes it while the run is going
    // on.
    Boxes().QueueAnswer(1);
    EXPECT_EQ(Reschedule(), -1);

    std::vector<std::string> expected = RemovalLogHeader();
    // The log has one line per task, not per removed link: task b loses two links and appears
    // once.
    expected.push_back("Task b \\ Phase 1");
    expected.push_back("Task c \\ Phase 2");
    std::string content;
    for (const std::string& line : expected) {
        content += line + "\r\n";
    }
    Result<std::string> log = ReadWholeFile(program.Folder() / "TASKERR.TXT");
    ASSERT_TRUE(log);
    EXPECT_EQ(*log, content);
    EXPECT_EQ(Boxes().Shown(), (std::vector<ShownMessage>{{RemovalNoticeText(), 0, "Notice"}}));
    // The predecessor that stays moves up from word 2 to word 1, leaving no gap where 7 was, and
    // the word after it is zero.
    EXPECT_EQ(LinksOf(1, 2).words[1], 1);
    EXPECT_EQ(LinksOf(1, 2).words[2], 0);

    // Nothing left to remove: no message, and the log of the first run stays.
    EXPECT_EQ(Reschedule(), -1);
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(*ReadWholeFile(program.Folder() / "TASKERR.TXT"), content);
}

TEST_F(RescheduleTest, NoticeLinesAreFortyEightCharactersAndTheHeadersFortyNine) {
    for (const std::string& line : RemovalLogHeader()) {
        EXPECT_EQ(line.size(), 49u) << line;
    }
    std::vector<std::string> notice = SplitLines(RemovalNoticeText());
    ASSERT_EQ(notice.size(), 8u);
    for (const std::string& line : notice) {
        EXPECT_EQ(line.size(), 48u) << line;
    }
}

TEST_F(RescheduleTest, AFailedRunPutsEveryTaskRecordAndTheProjectStartBack) {
    MakeProject({2, 2});
    Link(1, 2, {1});
    EXPECT_EQ(Reschedule(), -1);
    // A caller's own write, made before rescheduling without RescheduleAfter: a task that
    // the failing run would give new dates and an earlier project start.
    TaskRecord longer = TaskAt(2, 1);
    longer.Duration = 3;
    longer.Start = kWeekStart - 7;
    Work().all.tasks.Write(SlotRecordNumber(2, 1), longer);
    // Taken after the caller's own write, so the test expects the failed run to go back to the
    // records as they were when Reschedule was called, not to those of the last good run.
    const std::vector<TaskRecord> before = AllTasks();
    Link(1, 1, {2});  // closes a cycle

    EXPECT_EQ(Reschedule(), 0);
    EXPECT_EQ(AllTasks(), before);
    EXPECT_EQ(Shared().ProjectStartDate, kWeekStart);
    // Restoring covers task records and the project start but not links, so the cycle is still
    // there for the user to see and a further run would fail again.
    EXPECT_EQ(LinksOf(1, 1).words[1], 2);  // the link stays
}

// RescheduleAfter takes its backup before it calls the change, so a failing run takes the change
// back as well. Plain Reschedule cannot do that for a write made before it was called, as the test
// above shows.
TEST_F(RescheduleTest, AFailedRunAfterAChangeUndoesTheChangeToo) {
    MakeProject({2, 2});
    Link(1, 2, {1});
    EXPECT_EQ(Reschedule(), -1);
    const std::vector<TaskRecord> before = AllTasks();
    Link(1, 1, {2});

    EXPECT_EQ(RescheduleAfter([&] {
                  TaskRecord longer = TaskAt(2, 1);
                  longer.Duration = 3;
                  Work().all.tasks.Write(SlotRecordNumber(2, 1), longer);
              }),
              0);
    EXPECT_EQ(AllTasks(), before);

    // A run that succeeds keeps the change and its dates.
    Link(1, 1, {});
    EXPECT_EQ(RescheduleAfter([&] {
                  TaskRecord longer = TaskAt(2, 1);
                  longer.Duration = 3;
                  Work().all.tasks.Write(SlotRecordNumber(2, 1), longer);
              }),
              -1);
    EXPECT_EQ(TaskAt(2, 1).Duration, 3);
    // The end date is the last day worked: three days from Monday end on Wednesday, which is
    // kWeekStart + 2.
    EXPECT_EQ(TaskAt(2, 1).End, kWeekStart + 2);
}

// A change of task (2, 1) to three days, in the all-subproject files.
void LengthenOtherSubprojectsTask() {
    TaskRecord longer = Work().all.tasks.Read(SlotRecordNumber(2, 1));
    longer.Duration = 3;
    Work().all.tasks.Write(SlotRecordNumber(2, 1), longer);
}

TEST_F(RescheduleTest, WithChangeRunsTheCurrentSubprojectsEditsAndLoadsItsDatesAgain) {
    MakeProject({2, 1});
    Link(1, 2, {1});
    Shared().CurrentSubproject = 1;
    LoadSubproject(1);
    TaskRecord edited = Work().current.tasks.Read(1);
    edited.Duration = 2;  // only the current set holds it
    Work().current.tasks.Write(1, edited);

    // The current set is stored into the all-subproject files before the run, so the two-day edit
    // counts: (1, 1) takes Monday and Tuesday and (1, 2) starts on Wednesday, +2. Without that
    // step (1, 2) would start at +1. Afterwards the current set is loaded again and matches the
    // files.
    EXPECT_EQ(RescheduleWithChange(LengthenOtherSubprojectsTask), ScheduleOutcome::Computed);
    EXPECT_EQ(TaskAt(1, 2).Start, kWeekStart + 2);
    EXPECT_EQ(TaskAt(2, 1).End, kWeekStart + 2);
    EXPECT_EQ(Work().current.tasks.Read(2), TaskAt(1, 2));
}

TEST_F(RescheduleTest, AFailedRunWithChangeUndoesTheChangeButKeepsTheStoredEdits) {
    MakeProject({2, 2});
    Link(1, 2, {1});
    EXPECT_EQ(Reschedule(), -1);
    Link(1, 1, {2});
    Shared().CurrentSubproject = 1;
    LoadSubproject(1);
    TaskRecord edited = Work().current.tasks.Read(1);
    edited.Duration = 2;
    Work().current.tasks.Write(1, edited);
    std::vector<TaskRecord> expected = AllTasks();
    // AllTasks is in slot order, so index 0 is task (1, 1). The edit is stored before the backup
    // is taken and therefore survives the restore, while the change to (2, 1) comes after it and
    // is undone.
    expected[0] = edited;

    EXPECT_EQ(RescheduleWithChange(LengthenOtherSubprojectsTask), ScheduleOutcome::RecordsRestored);
    EXPECT_EQ(AllTasks(), expected);
    EXPECT_EQ(Work().current.tasks.Read(1), edited);
}

TEST_F(RescheduleTest, StoredKeepsTheAllSubprojectWritesAndLoadsWhatTheRunLeft) {
    MakeProject({2, 1});
    Link(1, 2, {1});
    Shared().CurrentSubproject = 1;
    LoadSubproject(1);
    TaskRecord longer = TaskAt(1, 1);
    longer.Duration = 2;  // written after the caller stored: storing again would undo it
    // The current set still holds (1, 1) with one day, as it was loaded before this write.
    Work().all.tasks.Write(SlotRecordNumber(1, 1), longer);
    int16_t currentAtLoad = 0;

    // The second callback runs after the schedule is computed and before the current set is
    // loaded, so a switch to subproject 2 made there decides which subproject is loaded.
    EXPECT_EQ(RescheduleStored(LengthenOtherSubprojectsTask,
                               [&] { currentAtLoad = Shared().CurrentSubproject = 2; }),
              ScheduleOutcome::Computed);
    EXPECT_EQ(TaskAt(1, 2).Start, kWeekStart + 2);
    EXPECT_EQ(TaskAt(2, 1).End, kWeekStart + 2);
    EXPECT_EQ(currentAtLoad, 2);
    EXPECT_EQ(Work().current.tasks.Read(1), TaskAt(2, 1));
}

TEST_F(RescheduleTest, WhenTheBackupFailsNothingChanges) {
    MakeProject({2, 1});
    Link(1, 2, {1});
    // A link into a folder that does not exist: the backup can be neither read nor created.
    std::filesystem::create_symlink(program.Folder() / "gone" / "pback1.dat",
                                    program.Folder() / "pback1.dat");
    F_Announce().Show();
    const std::vector<TaskRecord> before = AllTasks();
    // Two answers, one for the error box of each of the two calls below.
    Boxes().QueueAnswer(1);
    Boxes().QueueAnswer(1);

    bool changed = false;
    EXPECT_EQ(RescheduleAfter([&] { changed = true; }), 0);
    EXPECT_EQ(Reschedule(), 0);
    // The change must not run without a backup, since a failed run could not undo it.
    EXPECT_FALSE(changed);
    EXPECT_EQ(AllTasks(), before);
    // A run that goes through sets this word to -1, so 0 shows that the links were not touched
    // either.
    EXPECT_EQ(LinksOf(1, 2).words[PredecessorRecord::kMarkWord], 0);
    EXPECT_FALSE(F_Announce().Visible());
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
    // Searching backwards from position 0 can match at the start alone, so this tests how the
    // prompt begins.
    EXPECT_EQ(Boxes().Shown()[0].prompt.rfind("The schedule cannot be updated.\r\n", 0), 0u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("pback1.dat"), std::string::npos);
}

TEST_F(RescheduleTest, EveryRescheduleClosesThePleaseWaitBox) {
    MakeProject({1});
    F_AnnounceForm& box = F_Announce();
    box.Label1.SetCaption("Reading the project");
    box.Show();
    Reschedule();
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.Command1.Visible());
    EXPECT_EQ(box.Label1.Caption(), "");
}

// The same two linked tasks are run under three menu settings, with the former item unchecked
// first so that one is checked at a time. The mark of (1, 2) goes to 0 under the non-critical item
// and back to -1 after it, so each run writes the mark afresh.
TEST_F(RescheduleTest, TheCheckedCriticalPathItemSteersTheMarking) {
    MakeProject({2});
    Link(1, 2, {1});
    F_MAIN1Form& main = F_MAIN1();
    main.m1_CP_Normal.SetChecked(false);
    main.m1_CP_AllCritical.SetChecked(true);
    Reschedule();
    EXPECT_EQ(TaskAt(1, 1).Critical, -1);
    main.m1_CP_AllCritical.SetChecked(false);
    main.m1_CP_NonCritical.SetChecked(true);
    Reschedule();
    EXPECT_EQ(TaskAt(1, 2).Critical, 0);
    main.m1_CP_NonCritical.SetChecked(false);
    main.m1_IndicateImportant.SetChecked(true);
    Reschedule();
    EXPECT_EQ(TaskAt(1, 2).Critical, -1);
}

TEST_F(RescheduleTest, LevellingShowsCancelAndACancelRestoresTheDates) {
    MakeProject({3});
    for (int16_t t = 1; t <= 3; ++t) {
        TaskResourceRecord resources;
        resources.NResources = 1;
        // Each task needs one crane and one is available, so no two of them can share a day and
        // levelling has to set them one after another.
        resources.UsageFactor[1] = 1;
        resources.Resources[1].Amount = 1;
        resources.Resources[1].Name = "Crane";
        Work().all.resources.Write(SlotRecordNumber(1, t), resources);
        TaskRecord task = TaskAt(1, t);
        // No run would compute this end for a one-day task from Monday, so finding it afterwards
        // proves that the records were put back and not worked out again.
        task.End = kWeekStart + 20;  // as the caller left it
        Work().all.tasks.Write(SlotRecordNumber(1, t), task);
    }
    std::vector<TaskRecord> before{TaskAt(1, 1), TaskAt(1, 2), TaskAt(1, 3)};
    schedule.LevellingEnabled = -1;
    F_AnnounceForm& box = F_Announce();
    // Loading the main window lets events run once; that run is not one the hook counts.
    F_MAIN1();
    bool cancelShown = false;
    // Events run when the box opens, then before each tested task: Cancel is pressed after
    // the second task got its levelling predecessor.
    program.Windows().events.AtRun(3, [&] {
        cancelShown = box.Visible() && box.Command1.Visible() &&
                      box.Label1.Caption() == "Schedule being updated with Resource leveling.";
        box.Command1.click();
    });
    Reschedule();
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ((std::vector<TaskRecord>{TaskAt(1, 1), TaskAt(1, 2), TaskAt(1, 3)}), before);
    // Cancelling restores the task records but not the links: the second task keeps task 1 as its
    // levelling predecessor.
    EXPECT_EQ(LinksOf(1, 2).words[PredecessorRecord::kLevellingSlot], 1);
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.Command1.Visible());
}

TEST_F(RescheduleTest, LevellingProblemsAreShownTitledProblem) {
    MakeProject({2});
    for (int16_t t = 1; t <= 2; ++t) {
        TaskResourceRecord resources;
        resources.NResources = 1;
        // Two cranes are needed where one exists, so moving the tasks cannot help. The run still
        // succeeds and reports the problem in a single box, though both tasks have it.
        resources.UsageFactor[1] = 2;
        resources.Resources[1].Amount = 1;
        resources.Resources[1].Name = "Crane";
        Work().all.resources.Write(SlotRecordNumber(1, t), resources);
    }
    Shared().SummaryRecords[1].Title = FixedTitle();
    schedule.LevellingEnabled = -1;
    Boxes().QueueAnswer(1);
    EXPECT_EQ(Reschedule(), -1);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Problem");
    EXPECT_NE(Boxes().Shown()[0].prompt.find("in project : " + FixedTitle() + "\r\n"),
              std::string::npos);
}

TEST_F(RescheduleTest, SingleTaskAndWholeProjectOperationsWorkOnTheWorkFiles) {
    MakeProject({2, 1});
    TaskRecord task = TaskAt(1, 1);
    task.Start = kWeekStart + 1;
    task.Duration = 2;
    Work().all.tasks.Write(SlotRecordNumber(1, 1), task);
    // Works on one task and no other: two days from Tuesday end on Wednesday, +2, while the end of
    // task 2 stays 0 because no full run has taken place.
    ComputeTaskDates(1, -1);
    EXPECT_EQ(TaskAt(1, 1).End, kWeekStart + 2);
    EXPECT_EQ(TaskAt(1, 2).End, 0);  // untouched

    // Marks from the dates as they stand in the files, without computing any: (1, 1) has the
    // latest end and is critical, (1, 2) still has an end of 0 and is not.
    MarkCriticalPath();
    EXPECT_EQ(TaskAt(1, 1).Critical, -1);
    EXPECT_EQ(TaskAt(1, 2).Critical, 0);

    EXPECT_EQ(AnyTaskIsAlap(), 0);
    TaskRecord alap = TaskAt(2, 1);
    // Asap at 0 makes a task ALAP; the records MakeProject writes count as ASAP.
    alap.Asap = 0;
    Work().all.tasks.Write(SlotRecordNumber(2, 1), alap);
    EXPECT_EQ(AnyTaskIsAlap(), -1);

    Link(1, 1, {2});
    EXPECT_EQ(HasNoDependencyCycle(), -1);
    EXPECT_EQ(LinksOf(1, 2).words[PredecessorRecord::kMarkWord], -1);
    // Tasks 1 and 2 now wait for each other. The test leaves the mark at 0 for a task it cannot
    // settle and sets -1 for the one outside the cycle, so the marks show where the cycle lies.
    Link(1, 2, {1});
    EXPECT_EQ(HasNoDependencyCycle(), 0);
    EXPECT_EQ(LinksOf(1, 2).words[PredecessorRecord::kMarkWord], 0);
    EXPECT_EQ(LinksOf(2, 1).words[PredecessorRecord::kMarkWord], -1);
}

// A run reuses the network the last run kept; after any change of the records it must give
// what a run that reads them afresh gives.
TEST_F(RescheduleTest, ARunSeesEveryChangeMadeSinceTheLastRun) {
    auto withTask = [&](int16_t s, int16_t t, auto change) {
        TaskRecord task = TaskAt(s, t);
        change(task);
        Work().all.tasks.Write(SlotRecordNumber(s, t), task);
    };
    // changesTheOutcome says whether the run after the edit should differ from the run before it.
    // It guards against an edit that has no effect, for which a stale network would give equal
    // results too.
    struct Edit {
        const char* name;
        std::function<void()> make;
        bool changesTheOutcome;
    };
    const std::vector<Edit> edits = {
        {"a longer task", [&] { withTask(1, 1, [](TaskRecord& task) { task.Duration = 3; }); },
         true},
        {"a link added",
         [&] {
             // Task (2, 2) followed task (1, 1) and started at +1. With 203 added it also waits
             // for (1, 3), which is worked at +2, so it moves to +3.
             Link(2, 2, {201, 203});
         },
         true},
        {"a link changed", [&] { Link(1, 3, {1}); }, true},
        {"percent complete",
         [&] {
             TaskResourceRecord resources;
             resources.PercentComplete = 50;
             Work().all.resources.Write(SlotRecordNumber(1, 2), resources);
         },
         true},
        {"a task added",
         [&] {
             Shared().SubprojectTable[2].NTasks = 3;
             TaskRecord task;
             task.Start = kWeekStart;
             task.Duration = 1;
             Work().all.tasks.Write(SlotRecordNumber(2, 3), task);
             Link(2, 3, {2});
         },
         true},
        {"a failed run between",
         [&] {
             // The longer duration is written before the failing run, so that run restores it
             // along with the rest and it still counts once the cycle is opened again.
             withTask(1, 1, [](TaskRecord& task) { task.Duration = 2; });
             Link(1, 1, {3});
             EXPECT_EQ(Reschedule(), 0);
             Link(1, 1, {});
         },
         true},
        {"the same bytes written again", [&] { withTask(1, 1, [](TaskRecord&) {}); }, false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Builds the project anew for each edit, which also sets the task count of subproject 2
        // back to 2 after the edit that adds a task.
        MakeProject({3, 2});
        Link(1, 2, {1});
        Link(1, 3, {2});
        Link(2, 1, {203});
        Link(2, 2, {201});
        ASSERT_EQ(Reschedule(), -1);
        ASSERT_TRUE(Schedule().HeldNetwork.has_value());
        const Outcome first = Now();
        edit.make();
        // Must be taken between the edit and the run: it is the input that both runs below have to
        // start from.
        const Outcome edited = Now();

        const int16_t kept = Reschedule();
        const Outcome fromKept = Now();
        // Puts the input of the first run back and drops the network, so the second run has to
        // read the files. Both runs then differ in nothing but where their network came from.
        PutBack(edited);
        Schedule().HeldNetwork.reset();
        EXPECT_EQ(Reschedule(), kept);
        EXPECT_EQ(Now(), fromKept);
        EXPECT_EQ(fromKept != first, edit.changesTheOutcome);
    }
}

// A run over the network the last run kept writes only the records it changed, and takes the
// dates of tasks whose inputs did not change from the runs before; the files must end as a run
// that reads, works out and writes every record leaves them, byte for byte.
TEST_F(RescheduleTest, RunsOverAKeptNetworkLeaveTheBytesOfRunsThatWriteEveryRecord) {
    // Compares encoded records rather than fields, so a difference in bytes that no field
    // comparison looks at is found as well.
    auto bytesNow = [] {
        std::vector<std::string> bytes;
        for (int16_t s = 1; s <= Shared().SubprojectCount; ++s) {
            for (int16_t t = 1; t <= Shared().SubprojectTable[s].NTasks; ++t) {
                bytes.push_back(Work().all.tasks.ReadBytes(SlotRecordNumber(s, t)));
                bytes.push_back(Work().all.predecessors.ReadBytes(SlotRecordNumber(s, t)));
            }
        }
        // The backup taken before the run, which a failed run would restore.
        for (int32_t record = 1; record <= Work().taskBackup.RecordCount(); ++record) {
            bytes.push_back(Work().taskBackup.ReadBytes(record));
        }
        return bytes;
    };
    // The network a run keeps must hold what the files hold, record for record.
    auto expectHeldNetworkInTheFiles = [] {
        // A failing ASSERT leaves just the lambda it stands in, not the test, so the caller has to
        // look at HasFatalFailure after the call.
        ASSERT_TRUE(Schedule().HeldNetwork.has_value());
        const ScheduleNetwork& network = Schedule().HeldNetwork->Network;
        network.ForEachTask([&](int32_t record) {
            ASSERT_EQ(network.Tasks[record].Encode(), Work().all.tasks.ReadBytes(record))
                << "task " << record;
            ASSERT_EQ(network.Links[record].Encode(), Work().all.predecessors.ReadBytes(record))
                << "task " << record;
        });
    };
    for (int round = 0; round < 20; ++round) {
        // One list per way, holding for each step the bytes the files had after its run.
        std::vector<std::vector<std::string>> outcomes[2];
        for (int way = 0; way < 2; ++way) {
            // Both ways start from the same seed and so draw the same project and edits. This
            // holds as long as no pick depends on way; one extra draw on either side would shift
            // all that follow.
            std::mt19937 random(static_cast<unsigned>(round));
            auto pick = [&](int low, int high) {
                return std::uniform_int_distribution<int>(low, high)(random);
            };
            // Holidays, weekday changes and a moved project start from the previous way would
            // otherwise carry over, and the two ways would not begin alike.
            Schedule().reset();
            Calendar().reset();
            Shared().ProjectStartDate = kWeekStart;
            BuildWorkUnitTable(Calendar(), kWeekStart - 7);
            MakeProject({12, 12, 12});
            for (int16_t s = 1; s <= 3; ++s) {
                for (int16_t t = 1; t <= 12; ++t) {
                    TaskRecord task = TaskAt(s, t);
                    task.Duration = static_cast<int16_t>(pick(0, 4));
                    task.Asap = pick(0, 4) == 0 ? 0 : -1;
                    Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                    if (t > 1) {
                        // Links lead to a lower task of the same subproject or to a task of an
                        // earlier subproject, so no cycle can form and each run can be expected to
                        // succeed. For s = 3, 200 * 2 + 7 = 407 is task 7 of subproject 2; a 0
                        // stands for no second link.
                        Link(s, t,
                             {static_cast<int16_t>(pick(1, t - 1)),
                              static_cast<int16_t>(s > 1 && pick(0, 2) == 0
                                                       ? 200 * pick(1, s - 1) + pick(1, 12)
                                                       : 0)});
                    }
                }
            }
            for (int step = 0; step < 8; ++step) {
                const auto s = static_cast<int16_t>(pick(1, 3));
                const auto t = static_cast<int16_t>(pick(1, 12));
                switch (pick(0, 10)) {
                    case 0: {
                        TaskResourceRecord resources;
                        resources.PercentComplete = static_cast<int16_t>(pick(0, 100));
                        // Changes the resource file alone; the task and link records keep their
                        // bytes, so the run has to notice the new percentage by itself.
                        Work().all.resources.Write(SlotRecordNumber(s, t), resources);
                        break;
                    }
                    case 1:
                        InsertHoliday(kWeekStart + pick(0, 30));
                        // The table is derived from the calendar, so it is built again for the
                        // holiday to count.
                        BuildWorkUnitTable(Calendar(), kWeekStart - 7);
                        break;
                    case 2: {
                        TaskRecord task = TaskAt(s, t);
                        task.Duration = static_cast<int16_t>(pick(0, 6));
                        Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                        break;
                    }
                    case 3:
                        // Moves the project start without touching a record in the files.
                        Shared().ProjectStartDate = kWeekStart - pick(0, 3);
                        break;
                    case 4:
                        // Keeps to lower task numbers so that no cycle arises, and drops a link to
                        // another subproject if there was one. Task 1 has no lower task and gets
                        // 0.
                        Link(s, t, {static_cast<int16_t>(t > 1 ? pick(1, t - 1) : 0)});
                        break;
                    case 5: {
                        // A field no pass reads, so that only the record's bytes tell.
                        TaskRecord task = TaskAt(s, t);
                        task.Description = "Renamed " + std::to_string(pick(0, 99));
                        Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                        break;
                    }
                    case 7: {
                        // A weekday off or back at work.
                        WeekdayEntry& weekday = Calendar().WeekdayTable[pick(2, 6)];
                        weekday.Weekend = static_cast<int16_t>(weekday.Weekend == -1 ? 0 : -1);
                        BuildWorkUnitTable(Calendar(), kWeekStart - 7);
                        break;
                    }
                    case 8:
                        // A standard day of other hours, the table not yet rebuilt: the run
                        // rebuilds it for the first task before its base.
                        BuildWorkUnitTable(Calendar(), kWeekStart + pick(1, 10));
                        Calendar().StandardDaySaved[3].Unit =
                            static_cast<int16_t>(Calendar().StandardDaySaved[3].Unit - 4);
                        break;
                    case 9: {
                        // As the planning view's edit: through the current set, whose records
                        // go back into the subproject's slot at once.
                        LoadSubproject(s);
                        TaskRecord task = Work().current.tasks.Read(t);
                        task.Duration = static_cast<int16_t>(pick(0, 6));
                        Work().current.tasks.Write(t, task);
                        StoreSubproject(s);
                        break;
                    }
                    case 10: {
                        // An edit undone after a run: the tasks after it get their dates back.
                        const TaskRecord task = TaskAt(s, t);
                        TaskRecord longer = task;
                        longer.Duration = static_cast<int16_t>(task.Duration + pick(1, 3));
                        Work().all.tasks.Write(SlotRecordNumber(s, t), longer);
                        // Both ways make this extra run, and before the kept state is dropped
                        // below. It leaves a network and dates that belong to the longer task,
                        // which the write after it makes out of date.
                        ASSERT_EQ(Reschedule(), -1);
                        Work().all.tasks.Write(SlotRecordNumber(s, t), task);
                        break;
                    }
                    case 6:
                        // The step is drawn anew on each pass, so a changing set of tasks gets new
                        // starts and new ASAP settings in one edit.
                        for (int16_t u = 1; u <= 12; u += static_cast<int16_t>(pick(1, 4))) {
                            TaskRecord task = TaskAt(s, u);
                            task.Start = kWeekStart + pick(0, 5);
                            task.Asap = pick(0, 1) == 0 ? 0 : -1;
                            Work().all.tasks.Write(SlotRecordNumber(s, u), task);
                        }
                        break;
                    default:
                        break;
                }
                // The second way drops all that runs keep: the network, the last backup, the kept
                // dates and the calendar they belong to. If one of these stayed, this way would
                // take the same short cut as the first and could no longer serve as its measure.
                if (way == 1) {
                    Schedule().HeldNetwork.reset();
                    Schedule().LastTaskBackup.reset();
                    Schedule().KeptDates = TaskDatesMemo{};
                    Schedule().KeptDatesCalendar.reset();
                }
                ASSERT_EQ(Reschedule(), -1);
                expectHeldNetworkInTheFiles();
                if (HasFatalFailure()) {
                    return;
                }
                outcomes[way].push_back(bytesNow());
            }
        }
        // Compared after both ways are complete. The round number is also the seed, so a failing
        // round can be repeated from the message.
        ASSERT_EQ(outcomes[0], outcomes[1]) << "round " << round;
    }
}

}  // namespace
}  // namespace kv::test
