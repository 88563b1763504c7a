#pragma once
// An open project built straight into the work files of a test's run, for the tests of the
// task store and of every folder above it, and the fuzz targets of reading and writing project
// files; and for the tests of the panels, the main window shown with the task, link and note
// records at hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/support/test_run.h"

namespace kv::test {

struct TaskPlan {
    std::string description;
    int16_t row = 0;
    int16_t col = 0;
    double start = 0;
    int16_t days = 1;
    std::array<int16_t, 5> predecessors{};
    std::string note;
    int resources = 0;  // assignments of "Crew n", each with one expenditure
};

inline TaskPlan Task(std::string description, int16_t row = 0, int16_t col = 0) {
    TaskPlan task;
    task.description = std::move(description);
    task.row = row;
    task.col = col;
    return task;
}

struct SubprojectPlan {
    std::string name;
    std::vector<TaskPlan> tasks;
    std::vector<std::string> rows;
};

// Replaces the open project of the running program with these subprojects, named `name` in
// `folder`, tasks starting `today` unless planned otherwise; subproject 1 becomes current.
void MakeOpenProject(const std::filesystem::path& folder, double today, const std::string& name,
                     const std::vector<SubprojectPlan>& subprojects);

class OpenProject {
  public:
    // On a run that holds the task store and work files, which it keeps.
    explicit OpenProject(std::unique_ptr<TestRun> run);
    ~OpenProject();
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;

    SharedState& Shared() { return kv::Shared(); }
    QueuedMessageBoxes& Boxes() { return program_.Windows().messageBoxes; }
    const std::filesystem::path& Folder() const { return program_.Folder(); }
    static double Today();

    // Replaces the open project with these subprojects, named `name` in the program folder;
    // subproject 1 becomes current.
    void MakeProject(const std::string& name, const std::vector<SubprojectPlan>& subprojects);
    // Every record of the work files and every variable a read may set, for comparisons.
    std::string Snapshot();
    // The same written over `out`: a caller that takes one after another keeps their room.
    void SnapshotInto(std::string& out);
    // True when Snapshot would give `snapshot` now, found in place without writing one out.
    bool Matches(std::string_view snapshot);
    // True when all of Snapshot but the records (the variables, the resource and expenditure
    // lists) holds what it held in `started` and `startedCalendar`, and the default time unit
    // is still hours when `startedHours`: the same check without writing them out, for a check
    // after every input of a fuzz target.
    bool EqualBesideRecords(const SharedState& started, const CalendarState& startedCalendar,
                            bool startedHours);
    // The files of Snapshot's records, the current set's and then the whole project's.
    std::vector<RecordFile*> RecordFiles();
    // Their stamps in that order: a file whose stamp did not move holds the same records.
    std::vector<RecordFileStamp> RecordStamps();
    // The project as a reader must give it back: the subproject table, the summary records
    // and list positions, and the counted records of every subproject's slot.
    std::string ProjectRecords();
    // The project file's path: folder, name and ".prm".
    std::filesystem::path ProjectPath();

  private:
    // Made before the references below, which reach into the run.
    std::unique_ptr<TestRun> run_;

  protected:
    TestRun& program_ = *run_;
    WorkFiles& work_ = Work();
};

// The fixture form, on the run of the test's level (TasksRun, FilesRun, UiMainRun, ...,
// TestProgram), which already fails a test that leaves a dialog unanswered.
template <class LevelRun>
class OpenProjectTest : public ::testing::Test, public OpenProject {
  protected:
    OpenProjectTest() : OpenProject(std::make_unique<LevelRun>()) {}
};

// The main window shown on an open project, with the task, link and note records it holds at
// hand.
template <class LevelRun>
class PanelTest : public OpenProjectTest<LevelRun> {
  protected:
    PanelTest() {
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
    }

    // Wednesday 7 January 2009.
    static double Wednesday() { return DayNumberFromDate(2009, 1, 7); }

    // Rewrites a task of the current subproject in both sets of work files.
    template <class Change>
    void EditTask(int16_t task, Change change) {
        TaskRecord record = Work().current.tasks.Read(task);
        change(record);
        Work().current.tasks.Write(task, record);
        Work().all.tasks.Write(SlotRecordNumber(Shared().CurrentSubproject, task), record);
    }
    void SetPredecessors(int16_t subproject, int16_t task, std::array<int16_t, 5> linked) {
        PredecessorRecord record;
        std::ranges::copy(linked, record.Slots().begin());
        Work().all.predecessors.Write(SlotRecordNumber(subproject, task), record);
        if (subproject == Shared().CurrentSubproject) {
            Work().current.predecessors.Write(task, record);
        }
    }
    std::string StoredNote(int16_t task) { return Work().current.notes.Read(task).NoteText; }
};

}  // namespace kv::test
