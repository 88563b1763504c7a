#pragma once
// The planning view's computed state: the cell matrix of the last build and the summary task
// that the row-title queries found. Reached through Planning() once installed.

#include <cstdint>
#include <vector>

namespace kv {

// Record numbers by (row, column), both from 0; empty until the first build.
struct CellTaskMatrix {
    int32_t rows = 0;     // entries per column: rows 0 .. rows - 1
    int32_t columns = 0;  // entries per row
    std::vector<int16_t> entries;
};

struct PlanningState {
    CellTaskMatrix CellMatrix;
    // The record number of the row's summary task, as IsSummaryRow last found it.
    int16_t SummaryTaskNumber = 0;

    void reset() { *this = PlanningState{}; }
};

PlanningState& Planning();

// Installs a state for as long as it lives and puts the previous one back at its end.
class PlanningScope {
  public:
    explicit PlanningScope(PlanningState& state);
    ~PlanningScope();
    PlanningScope(const PlanningScope&) = delete;
    PlanningScope& operator=(const PlanningScope&) = delete;

  private:
    PlanningState* previous_;
};

}  // namespace kv
