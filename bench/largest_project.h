#pragma once
// The largest project, in a program of its own: 100 subprojects of 200 tasks, each task after
// the one before it and the tenth before it, one in twenty also after the same task of the
// previous subproject. Subproject 50 is loaded with its task 100 current, the main window
// shown in the planning view and the PERT view's repositioning left out.

#include <cstdint>

#include "bench/bench_program.h"

namespace kv::bench {

// What the tasks hold besides their dates and links.
enum class LargestProjectItems {
    None,
    // A list of 20 resources and 5 common expenditures; every task with three of those
    // resources, full time, half time by percent and half time by 4 hours over its day (each
    // factor stored as its unit gives it, as a saved plan holds it), two of the expenditures and
    // a quarter done.
    Resources,
};

class LargestProject {
  public:
    static constexpr int kSubprojects = 100;
    static constexpr int kTasks = 200;
    static constexpr int16_t kCurrentSubproject = 50;
    static constexpr int16_t kCurrentTask = 100;

    explicit LargestProject(LargestProjectItems items = LargestProjectItems::None);

    BenchProgram& Program() { return program_; }

    // A run that fails would time the restore instead of the schedule.
    static bool Schedules();

  private:
    BenchProgram program_;
};

}  // namespace kv::bench
