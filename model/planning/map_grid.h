#pragma once
// The map grid of the PERT view: every planning cell of the current subproject as a map cell
// (map column c, row r show planning cell c - 1, r - 1) holding its task and the predecessor
// that runs along each segment of its lanes, with every link routed through the cells.

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// The thirteen words of a map cell. Segment words hold the predecessor whose link occupies
// them; 0 or less is free.
enum MapWord : int {
    kCellTask = 0,  // the task in the cell; -1 when a horizontal link crosses where a box would be
    kAcrossJunction,
    kThroughJunction,
    kTurnLeftUp,
    kTurnTopRight,
    kTurnLeftDown,
    kTurnBottomRight,
    kLaneBottom,
    kLaneTop,
    kLeftIn,
    kRightOut,
    kBoxOut,
    kDiagonalBlocked,  // -1 when the link from the lower-left neighbour found its lane taken
    kMapWords
};

using MapCell = std::array<int16_t, kMapWords>;

// Words 0 to 11 at -1, word 12 at 0.
MapCell NewMapCell();

struct MapGrid {
    // Upper bounds of the array; cells are (0 .. columns, 0 .. rows).
    int16_t MapGridColumns = 0;
    int16_t MapGridRows = 0;
    // The routed area: columns 1 .. routedColumns, rows 1 .. routedRows.
    int16_t routedColumns = 0;
    int16_t routedRows = 0;
    std::vector<MapCell> cells;
    // (task, slot): slots 1 to 5 -1 once that predecessor's link is routed; slot 6 the ID.
    std::vector<std::array<int16_t, 7>> LinkRouted;

    // The cell, or an empty one outside the array.
    MapCell At(int column, int row) const;
    friend bool operator==(const MapGrid&, const MapGrid&) = default;
};

// Rebuilds the map grid and the cell matrix from the current subproject, UsedColumnCount,
// LabelRowCount and the map's visible columns and rows. A failed route leaves the grid exactly
// as before it was tried; cells outside the routed area stay empty.
void BuildMapGrid();

// The same build restoring failed routes from full copies of the grid, as the slow reference.
void BuildMapGridWithFullCopies();

// The slot (1 to 5) of the task's predecessor record holding the candidate; 0 for none.
int16_t PredecessorSlotOf(int16_t task, int16_t candidate);
// True when both are non-zero and the candidate is one of the task's five predecessors.
bool IsPredecessorOf(int16_t candidate, int16_t task);

}  // namespace kv
