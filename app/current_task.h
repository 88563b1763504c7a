#pragma once
// The task the windows show as current. It is read as a number anywhere, but set only by the
// writers named in its key: each window's own, the stores' and the start's. Any other write of it,
// the whole shared state's assignment included, does not compile.

#include <cstdint>

namespace kv {

struct SharedState;

// What the setter asks for; only the writers can make one.
class CurrentTaskKey final {
    CurrentTaskKey() = default;

    // The timeline window's, from its grid's cursor.
    friend void MakeTaskCurrent();
    // Each other window's, from what it shows.
    friend void MakePlanningTaskCurrent(int16_t task);
    friend void MakeGanttTaskCurrent(int16_t task);
    friend void MakePertTaskCurrent(int16_t task);
    friend void MakeTimeSheetTaskCurrent(int16_t task);
    friend void MakeSummaryTaskCurrent(int16_t task);
    friend void MakeSubprojectTaskCurrent(int16_t task);
    friend void MakePrintedTaskCurrent(int16_t task);
    friend void MakeMainWindowTaskCurrent(int16_t task);
    // The task stores' and the project files' reads.
    friend void MakeStoredTaskCurrent(int16_t task);
    friend void MakeReadTaskCurrent(int16_t task);
    // The program's start, which sets every shared value.
    friend void SetUpGlobals();
    // Defined only with the tests and with the benchmarks, which set up the state they run on.
    friend void MakeTaskCurrentForTest(SharedState& shared, int16_t task);
    friend void MakeTaskCurrentForBenchmark(SharedState& shared, int16_t task);
};

class CurrentTaskNumber {
  public:
    CurrentTaskNumber() = default;
    CurrentTaskNumber(const CurrentTaskNumber&) = default;
    CurrentTaskNumber& operator=(const CurrentTaskNumber&) = delete;
    ~CurrentTaskNumber() = default;

    operator int16_t() const { return task_; }
    void Set(int16_t task, CurrentTaskKey) { task_ = task; }

  private:
    int16_t task_ = -1;
};

}  // namespace kv
