#pragma once
// The planning view's computed state: the cell matrix of the last build, the outline parts,
// the outline row table, the row range chosen for a move and the summary task that the
// row-title queries found. Reached through Planning() once installed.

#include <array>
#include <cstdint>
#include <vector>

#include "model/planning/box_geometry.h"
#include "model/planning/map_grid.h"
#include "model/planning/outline_rows.h"

namespace kv {

// Record numbers by (row, column), both from 0; empty until the first build.
struct CellTaskMatrix {
    int32_t rows = 0;     // entries per column: rows 0 .. rows - 1
    int32_t columns = 0;  // entries per row
    std::vector<int16_t> entries;
};

// Parts 1 to 5 of the outline number of label rows 1 .. 200 (index 0 unused).
using OutlinePartTable = std::array<std::array<int16_t, 5>, 201>;

struct PlanningState {
    CellTaskMatrix CellMatrix;
    MapGrid Map;
    OutlinePartTable OutlineParts{};
    // As BuildGanttRowOrder last left them: positions 1 .. OutlineRowCount in use, the rest
    // empty rows; OutlineRowEnd one past the last position the outline walk filled, label rows
    // included.
    OutlineRowArray OutlineRowTable{};
    int16_t OutlineRowCount = 0;
    int16_t OutlineRowEnd = 0;
    // The label rows chosen for a move; 0 when none are.
    int16_t MoveRangeStart = 0;
    int16_t MoveRangeEnd = 0;
    // The record number of the row's summary task, as IsSummaryRow last found it.
    int16_t SummaryTaskNumber = 0;
    BoxGeometry Geometry;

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
