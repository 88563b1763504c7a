/*
 * Routes the lines between tasks and their predecessors over a grid of cells, whose words hold the
 * number of the predecessor whose line uses that piece of the cell. Build copies places and links
 * from the records, sizes the grid and runs its passes from simple to hard: direct neighbours,
 * lower-left neighbours, straight lines along a row, lines with a vertical leg, and at last what
 * is left, drawn over other lines if need be. The passes share the cells and LinkRouted, where -1
 * marks a link as done. Straight lines and detours are trials that Restore undoes when they fail.
 */
#include "model/planning/map_grid.h"

#include <cstdlib>
#include <utility>

#include "app/shared_state.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr int16_t kLastTask = 200;

// Task numbers start at 1, so a word of 0 or -1 belongs to no line.
bool Free(int16_t word) {
    return word <= 0;
}

// NextTurn means that another turning column may still work, while Failed ends the search.
// ClaimWord also returns NextTurn, there in the sense that the word was claimed and the walk goes
// on.
enum class Outcome { Routed, NextTurn, Failed };

// The predecessors and successors in the three cells left and right of a task.
struct NeighbourLinks {
    // The left fields hold the predecessor found in that cell; the right ones hold the task's own
    // number when the neighbour there has it as predecessor. Either way it is the number to write
    // into the cells, and 0 means no link.
    int16_t upLeft = 0, left = 0, downLeft = 0;
    int16_t upRight = 0, right = 0, downRight = 0;
};

// Holds the state of one build. Both ways of undoing give the same grid: with fullCopies, Snapshot
// saves the entire cell vector; otherwise Edit logs each cell before it can change. Code that
// writes a cell during a trial must therefore get it through Edit, or Restore misses the change.
class MapRouter {
  public:
    MapRouter(MapGrid& grid, bool fullCopies) : grid_(grid), fullCopies_(fullCopies) {}

    void Build();

  private:
    struct TaskPlace {
        int16_t column = 0;  // map column
        int16_t row = 0;     // map row
        int16_t id = 0;
    };

    MapCell* Edit(int column, int row);
    void Snapshot();
    void Restore();

    NeighbourLinks FindNeighbourLinks(int16_t task);
    void LayCellsAndNeighbours();
    void LayLowerLeftLinks();
    void RouteStraightLinks();
    void RouteDetours();
    bool RouteStraight(int16_t task, int16_t predecessor);
    bool RouteDetour(int16_t task, int16_t predecessor);
    Outcome TryDetour(int16_t task, int16_t predecessor, int turn);
    void RouteRemainingLinks();
    void ForceRoute(int16_t task, int16_t predecessor);
    bool IsPredecessor(int16_t candidate, int16_t task) const;
    int16_t SlotOf(int16_t task, int16_t candidate) const;
    bool InGrid(int16_t task) const { return task >= 1 && task < static_cast<int>(places_.size()); }

    MapGrid& grid_;
    bool fullCopies_;
    // Both vectors are indexed by task number, with entry 0 unused, and are read once in Build so
    // that routing need not go back to the records.
    std::vector<TaskPlace> places_;
    std::vector<PredecessorRecord> links_;
    bool logging_ = false;
    std::vector<std::pair<size_t, MapCell>> log_;
    std::vector<MapCell> copy_;
};

MapCell* MapRouter::Edit(int column, int row) {
    // Routes stay within the routed area, which starts at 1; the margin up to MapGridColumns and
    // MapGridRows is not handed out. Null tells a walk that it has left the area.
    if (column < 1 || row < 1 || column > grid_.routedColumns || row > grid_.routedRows) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(column) * (grid_.MapGridRows + 1) + row;
    if (logging_ && !fullCopies_) {
        log_.emplace_back(index, grid_.cells[index]);
    }
    return &grid_.cells[index];
}

void MapRouter::Snapshot() {
    // Logging starts with the first trial, as the laying passes before it need no undo. Clearing
    // the log accepts the previous route for good.
    logging_ = true;
    if (fullCopies_) {
        copy_ = grid_.cells;
    } else {
        log_.clear();
    }
}

void MapRouter::Restore() {
    if (fullCopies_) {
        grid_.cells = copy_;
    } else {
        // This runs backwards because a cell fetched twice in a trial is in the log twice, and its
        // oldest content must be written last. LinkRouted is not restored, so the passes mark a
        // tried link only once its route has succeeded.
        for (auto entry = log_.rbegin(); entry != log_.rend(); ++entry) {
            grid_.cells[entry->first] = entry->second;
        }
        log_.clear();
    }
}

int16_t MapRouter::SlotOf(int16_t task, int16_t candidate) const {
    if (candidate == 0 || candidate > kLastTask || !InGrid(task)) {
        return 0;
    }
    return static_cast<int16_t>(links_[task].SlotOf(candidate));
}

bool MapRouter::IsPredecessor(int16_t candidate, int16_t task) const {
    return candidate != 0 && task != 0 && InGrid(task) && SlotOf(task, candidate) != 0;
}

NeighbourLinks MapRouter::FindNeighbourLinks(int16_t task) {
    NeighbourLinks found;
    const int16_t column = static_cast<int16_t>(places_[task].column - 1);
    const int16_t row = static_cast<int16_t>(places_[task].row - 1);
    const auto leftOf = [&](int16_t cellRow, int16_t& neighbour) {
        const int16_t candidate = TaskAtCell(cellRow, static_cast<int16_t>(column - 1));
        if (const int16_t slot = SlotOf(task, candidate); slot > 0) {
            neighbour = candidate;
            // Finding a left neighbour already marks its link as done, though drawing it is up to
            // the caller; RouteRemainingLinks skips the link because of this mark.
            grid_.LinkRouted[task][slot] = -1;
        }
    };
    const auto rightOf = [&](int16_t cellRow, int16_t& flag) {
        const int16_t candidate = TaskAtCell(cellRow, static_cast<int16_t>(column + 1));
        if (IsPredecessor(task, candidate)) {
            flag = task;
        }
    };
    if (column > 0) {
        if (row > 0) {
            leftOf(static_cast<int16_t>(row - 1), found.upLeft);
        }
        leftOf(row, found.left);
        leftOf(static_cast<int16_t>(row + 1), found.downLeft);
    }
    if (row > 0) {
        rightOf(static_cast<int16_t>(row - 1), found.upRight);
    }
    rightOf(row, found.right);
    rightOf(static_cast<int16_t>(row + 1), found.downRight);
    return found;
}

void MapRouter::LayCellsAndNeighbours() {
    for (int row = 1; row <= grid_.routedRows; ++row) {
        for (int column = 1; column <= grid_.routedColumns; ++column) {
            MapCell& cell = *Edit(column, row);
            // The cell is reset on arrival, so in this pass a task may write only into cells
            // already visited: its own and the one to its left. A predecessor at the lower left
            // needs a cell of the next row, which would be reset again, hence the separate
            // LayLowerLeftLinks.
            cell = NewMapCell();
            const int16_t task =
                TaskAtCell(static_cast<int16_t>(row - 1), static_cast<int16_t>(column - 1));
            cell[kCellTask] = task;
            if (task == 0 || !InGrid(task)) {
                continue;
            }
            grid_.LinkRouted[task][6] = places_[task].id;
            const NeighbourLinks links = FindNeighbourLinks(task);
            // Example: predecessor 3 at column 2, row 1 and task 7 at column 3, row 2. Cell (2, 1)
            // got kBoxOut, kTurnLeftDown and kLaneBottom = 3 on its own visit; here cell (2, 2)
            // gets kLaneTop, kTurnTopRight and kRightOut = 3, and the task's cell kLeftIn = 3. An
            // upLeft is found only from map column 2 on, so the left cell exists.
            if (links.upLeft != 0) {
                cell[kLeftIn] = links.upLeft;
                MapCell& left = *Edit(column - 1, row);
                left[kLaneTop] = left[kTurnTopRight] = left[kRightOut] = links.upLeft;
            }
            if (links.left != 0) {
                cell[kLeftIn] = links.left;
            }
            if (links.right != 0) {
                cell[kBoxOut] = cell[kAcrossJunction] = cell[kRightOut] = task;
            }
            if (links.downRight != 0) {
                cell[kBoxOut] = cell[kTurnLeftDown] = cell[kLaneBottom] = task;
            }
        }
    }
}

void MapRouter::LayLowerLeftLinks() {
    for (int row = 1; row <= grid_.routedRows; ++row) {
        for (int column = 1; column <= grid_.routedColumns; ++column) {
            const int16_t task = grid_.At(column, row)[kCellTask];
            if (task <= 0 || !InGrid(task)) {
                continue;
            }
            const int16_t predecessor = FindNeighbourLinks(task).downLeft;
            if (predecessor == 0) {
                continue;
            }
            MapCell* from = Edit(column - 1, row + 1);
            if (from == nullptr) {
                continue;
            }
            // This lane is taken when the task below this one has its own predecessor at the upper
            // left, so that the two diagonals would cross. The first one stays and this one is
            // only flagged; its mark in LinkRouted keeps RouteRemainingLinks from drawing it.
            if ((*from)[kLaneTop] > 0) {
                (*Edit(column, row))[kDiagonalBlocked] = -1;
                continue;
            }
            (*from)[kBoxOut] = (*from)[kTurnLeftUp] = (*from)[kLaneTop] = predecessor;
            MapCell& left = *Edit(column - 1, row);
            left[kLaneBottom] = left[kTurnBottomRight] = left[kRightOut] = predecessor;
            (*Edit(column, row))[kLeftIn] = predecessor;
        }
    }
}

// Claims a word for the predecessor: Routed when its line is there already, Failed when another
// link holds it.
Outcome ClaimWord(int16_t& word, int16_t predecessor, bool sharedWithTask) {
    if (word == predecessor) {
        return Outcome::Routed;
    }
    // A word held by another predecessor of the same task may be overwritten, since both lines end
    // at that task.
    if (Free(word) || sharedWithTask) {
        word = predecessor;
        return Outcome::NextTurn;  // claimed: go on
    }
    return Outcome::Failed;
}

bool MapRouter::RouteStraight(int16_t task, int16_t predecessor) {
    const TaskPlace& to = places_[task];
    const TaskPlace& from = places_[predecessor];
    Snapshot();
    (*Edit(to.column, to.row))[kLeftIn] = predecessor;
    // The walk goes from the task towards the predecessor and takes the words of a cell from right
    // to left. With the predecessor in column 2 and the task in column 5, cells 4 and 3 are
    // crossed and marked -1, and the walk ends at the box in column 2. Meeting the predecessor's
    // own line earlier also completes the route, as the rest of the way is already laid.
    for (int column = to.column - 1; column >= from.column; --column) {
        MapCell* cell = Edit(column, to.row);
        if (cell == nullptr) {
            break;
        }
        for (const int word : {kRightOut, kAcrossJunction, kBoxOut}) {
            const Outcome outcome =
                ClaimWord((*cell)[word], predecessor, IsPredecessor((*cell)[word], task));
            if (outcome == Outcome::Routed) {
                return true;
            }
            if (outcome == Outcome::Failed) {
                Restore();
                return false;
            }
        }
        int16_t& box = (*cell)[kCellTask];
        if (box == predecessor) {
            return true;
        }
        if (box > 0) {
            break;
        }
        box = -1;
        const Outcome outcome =
            ClaimWord((*cell)[kLeftIn], predecessor, IsPredecessor((*cell)[kLeftIn], task));
        if (outcome == Outcome::Routed) {
            return true;
        }
        if (outcome == Outcome::Failed) {
            break;
        }
    }
    Restore();
    return false;
}

void MapRouter::RouteStraightLinks() {
    for (int column = 1; column <= grid_.routedColumns; ++column) {
        for (int row = 1; row <= grid_.routedRows; ++row) {
            const int16_t task = grid_.At(column, row)[kCellTask];
            if (task <= 0 || !InGrid(task)) {
                continue;
            }
            for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
                const int16_t predecessor = links_[task].words[slot];
                if (!InGrid(predecessor) || places_[predecessor].row != row ||
                    places_[predecessor].column >= column) {
                    continue;
                }
                // A failed link ends this pass for the task; its remaining slots are left to
                // RouteDetours and RouteRemainingLinks.
                if (!RouteStraight(task, predecessor)) {
                    break;
                }
                grid_.LinkRouted[task][slot] = -1;
            }
        }
    }
}

Outcome MapRouter::TryDetour(int16_t task, int16_t predecessor, int turn) {
    const TaskPlace& to = places_[task];
    const TaskPlace& from = places_[predecessor];
    const int16_t p = predecessor;
    const bool up = from.row < to.row;
    // A word is in the way only if its holder is no predecessor of this task.
    const auto held = [&](int16_t word) { return word > 0 && !IsPredecessor(word, task); };
    MapCell* target = Edit(to.column, to.row);
    if (target == nullptr) {
        return Outcome::Failed;
    }
    (*target)[kLeftIn] = p;
    // First leg, along the task's row to the turning column. A foreign box or line here gives
    // Failed rather than NextTurn, because a turn further left would cross the same cell.
    for (int column = to.column - 1; column > turn; --column) {
        MapCell* cell = Edit(column, to.row);
        if (cell == nullptr) {
            return Outcome::Failed;
        }
        MapCell& c = *cell;
        if (c[kBoxOut] == p) {
            c[kRightOut] = c[kAcrossJunction] = c[kLeftIn] = p;
            c[kCellTask] = -1;
            return Outcome::Routed;
        }
        if (c[kCellTask] > 0 || held(c[kBoxOut])) {
            return Outcome::Failed;
        }
        c[kRightOut] = c[kAcrossJunction] = c[kBoxOut] = c[kLeftIn] = p;
        c[kCellTask] = -1;
    }
    MapCell* turnCell = Edit(turn, to.row);
    if (turnCell == nullptr) {
        return Outcome::Failed;
    }
    if ((*turnCell)[kLaneTop] == p) {
        (*turnCell)[kRightOut] = (*turnCell)[kTurnTopRight] = p;
        return Outcome::Routed;
    }
    if (held((*turnCell)[kTurnTopRight]) || held((*turnCell)[kLaneTop])) {
        return Outcome::NextTurn;
    }
    if (up) {
        (*turnCell)[kTurnTopRight] = (*turnCell)[kRightOut] = (*turnCell)[kLaneTop] = p;
    } else {
        (*turnCell)[kTurnBottomRight] = (*turnCell)[kRightOut] = (*turnCell)[kLaneBottom] = p;
    }
    // Second leg, along the turning column. Going up, a cell is entered at its bottom lane and
    // left at its top one; going down, the reverse. For a task in row 5 and a predecessor in row
    // 2, rows 4 and 3 are passed through and row 2 is the arrival. A lane already carrying the
    // predecessor's number joins its existing line.
    const int step = up ? -1 : 1;
    const int enter = up ? kLaneBottom : kLaneTop;
    const int leave = up ? kLaneTop : kLaneBottom;
    for (int row = to.row + step; row != from.row; row += step) {
        MapCell* cell = Edit(turn, row);
        if (cell == nullptr) {
            return Outcome::NextTurn;
        }
        MapCell& c = *cell;
        if (c[enter] == p) {
            return Outcome::Routed;
        }
        if (held(c[enter])) {
            return Outcome::NextTurn;
        }
        c[enter] = p;
        if (c[leave] == p) {
            c[kThroughJunction] = p;
            return Outcome::Routed;
        }
        if (held(c[leave])) {
            return Outcome::NextTurn;
        }
        c[kThroughJunction] = c[leave] = p;
    }
    MapCell* arrival = Edit(turn, from.row);
    if (arrival == nullptr) {
        return Outcome::NextTurn;
    }
    MapCell& a = *arrival;
    const int lane = up ? kLaneBottom : kLaneTop;
    const int corner = up ? kTurnLeftDown : kTurnLeftUp;
    // The line has reached the predecessor's row. If the predecessor's line or box is in this
    // cell, the corner completes the route; otherwise a last leg goes left from here.
    if (a[kBoxOut] == p) {
        a[lane] = a[corner] = p;
        return Outcome::Routed;
    }
    if (a[kCellTask] == p) {
        a[lane] = a[corner] = a[kBoxOut] = p;
        return Outcome::Routed;
    }
    if (held(a[kBoxOut]) || a[kCellTask] > 0) {
        return Outcome::NextTurn;
    }
    if (a[kTurnLeftDown] > 0) {
        return Outcome::Failed;
    }
    a[lane] = a[corner] = a[kBoxOut] = a[kLeftIn] = p;
    a[kCellTask] = -1;
    // The loop has no bound of its own: it ends at the predecessor's column, at the predecessor's
    // line, at a box in the way, or where Edit returns null at column 0.
    for (int column = turn - 1;; --column) {
        MapCell* cell = Edit(column, from.row);
        if (cell == nullptr) {
            return Outcome::NextTurn;
        }
        MapCell& c = *cell;
        if (column == from.column || c[kBoxOut] == p) {
            c[kRightOut] = c[kAcrossJunction] = c[kBoxOut] = p;
            return Outcome::Routed;
        }
        if (c[kCellTask] > 0) {
            return Outcome::NextTurn;
        }
        c[kRightOut] = c[kAcrossJunction] = c[kBoxOut] = c[kLeftIn] = p;
        c[kCellTask] = -1;
    }
}

bool MapRouter::RouteDetour(int16_t task, int16_t predecessor) {
    Snapshot();
    // The turn starts right beside the task and moves left as far as the predecessor's own column:
    // a task in column 6 and a predecessor in column 3 give turns 5, 4 and 3. Each new trial
    // starts from the restored grid, so traces of a failed turn cannot block it.
    for (int turn = places_[task].column - 1;;) {
        const Outcome outcome = TryDetour(task, predecessor, turn);
        if (outcome == Outcome::Routed) {
            return true;
        }
        if (outcome == Outcome::Failed) {
            break;
        }
        --turn;
        if (turn < places_[predecessor].column) {
            break;
        }
        Restore();
        Snapshot();
    }
    Restore();
    return false;
}

void MapRouter::RouteDetours() {
    for (int column = 1; column <= grid_.routedColumns; ++column) {
        for (int row = 1; row <= grid_.routedRows; ++row) {
            const int16_t task = grid_.At(column, row)[kCellTask];
            if (task <= 0 || !InGrid(task)) {
                continue;
            }
            for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
                const int16_t predecessor = links_[task].words[slot];
                if (!InGrid(predecessor)) {
                    continue;
                }
                const TaskPlace& from = places_[predecessor];
                // Left neighbours were dealt with by the laying passes. The column test also
                // leaves out predecessors in the task's column or right of it when they are at
                // most one row away.
                const bool neighbour = from.column >= column - 1 && std::abs(from.row - row) <= 1;
                if (!neighbour && RouteDetour(task, predecessor)) {
                    grid_.LinkRouted[task][slot] = -1;
                }
            }
        }
    }
}

// The last resort takes the course of a detour that turns right beside the task, but overwrites
// words of other lines and undoes nothing. It may run across foreign boxes, whose numbers in
// kCellTask are kept; only a 0 there becomes -1.
void MapRouter::ForceRoute(int16_t task, int16_t predecessor) {
    const TaskPlace& to = places_[task];
    const TaskPlace& from = places_[predecessor];
    const int16_t p = predecessor;
    MapCell* target = Edit(to.column, to.row);
    if (target == nullptr) {
        return;
    }
    (*target)[kLeftIn] = p;
    // Same row: the line passes beside other boxes; other rows: it ends where P's line is.
    const auto crossLeftward = [&](int row, int firstColumn, bool sameRow) {
        for (int column = firstColumn;; --column) {
            MapCell* cell = Edit(column, row);
            if (cell == nullptr) {
                return;
            }
            MapCell& c = *cell;
            const bool end = column == from.column || (!sameRow && c[kBoxOut] == p);
            if (!end || sameRow) {
                if (c[kCellTask] == 0) {
                    c[kCellTask] = -1;
                }
                // In the same row the walk ends at the predecessor's box, whose kLeftIn belongs to
                // its own incoming line and must stay.
                if (!sameRow || c[kCellTask] != p) {
                    c[kLeftIn] = p;
                }
            }
            c[kRightOut] = c[kAcrossJunction] = c[kBoxOut] = p;
            if (end) {
                return;
            }
        }
    };
    if (from.row == to.row) {
        crossLeftward(to.row, to.column - 1, true);
        return;
    }
    const bool up = from.row < to.row;
    const int turn = to.column - 1;
    MapCell* turnCell = Edit(turn, to.row);
    if (turnCell == nullptr) {
        return;
    }
    if ((*turnCell)[kLaneTop] == p) {
        (*turnCell)[kRightOut] = (*turnCell)[kTurnTopRight] = p;
        return;
    }
    if (up) {
        (*turnCell)[kTurnTopRight] = (*turnCell)[kRightOut] = (*turnCell)[kLaneTop] = p;
    } else {
        (*turnCell)[kTurnBottomRight] = (*turnCell)[kRightOut] = (*turnCell)[kLaneBottom] = p;
    }
    const int step = up ? -1 : 1;
    const int enter = up ? kLaneBottom : kLaneTop;
    const int leave = up ? kLaneTop : kLaneBottom;
    for (int row = to.row + step; row != from.row; row += step) {
        MapCell* cell = Edit(turn, row);
        if (cell == nullptr) {
            return;
        }
        MapCell& c = *cell;
        if (c[enter] == p) {
            return;
        }
        c[enter] = p;
        if (c[leave] == p) {
            c[kThroughJunction] = p;
            return;
        }
        c[kThroughJunction] = c[leave] = p;
    }
    MapCell* arrival = Edit(turn, from.row);
    if (arrival == nullptr) {
        return;
    }
    MapCell& a = *arrival;
    const int lane = up ? kLaneBottom : kLaneTop;
    const int corner = up ? kTurnLeftDown : kTurnLeftUp;
    if (a[kBoxOut] == p) {
        a[lane] = a[corner] = p;
        return;
    }
    if (a[kCellTask] == p) {
        a[lane] = a[corner] = a[kBoxOut] = p;
        return;
    }
    // An occupied corner keeps its line; the leg along the predecessor's row is drawn either way.
    if (a[kTurnLeftDown] <= 0) {
        a[lane] = a[corner] = a[kBoxOut] = a[kLeftIn] = p;
        if (a[kCellTask] == 0) {
            a[kCellTask] = -1;
        }
    }
    crossLeftward(from.row, to.column - 2, false);
}

void MapRouter::RouteRemainingLinks() {
    logging_ = false;
    const int16_t count = static_cast<int16_t>(places_.size() - 1);
    for (int16_t task = 1; task <= count; ++task) {
        int16_t entry = 0;
        for (int16_t j = 1; j <= count; ++j) {
            // Index 6 got the ID when the task's cell was laid. A task whose ID is found in no
            // entry is skipped, as can happen to the lower record of two sharing a cell.
            if (grid_.LinkRouted[j][6] == places_[task].id) {
                entry = j;
                break;
            }
        }
        if (entry == 0) {
            continue;
        }
        for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
            const int16_t predecessor = links_[task].words[slot];
            // Forced lines run leftward from the task, so a predecessor in its column or right of
            // it is left out.
            if (!InGrid(predecessor) || grid_.LinkRouted[entry][slot] == -1 ||
                places_[predecessor].column >= places_[task].column) {
                continue;
            }
            ForceRoute(task, predecessor);
        }
    }
}

void MapRouter::Build() {
    const SharedState& shared = Shared();
    const int16_t count = shared.TaskCount < 0 ? 0 : shared.TaskCount;
    places_.assign(static_cast<size_t>(count) + 1, TaskPlace{});
    links_.assign(static_cast<size_t>(count) + 1, PredecessorRecord{});
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = Work().current.tasks.Read(task);
        places_[task] = {static_cast<int16_t>(record.Col + 1), static_cast<int16_t>(record.Row + 1),
                         record.ID};
        links_[task] = Work().current.predecessors.Read(task);
    }
    grid_.LinkRouted.assign(static_cast<size_t>(count) + 1, std::array<int16_t, 7>{});

    DoEvents();
    const int16_t columnsShown = shared.MapVisibleColumns;
    const int16_t rowsShown = shared.MapVisibleRows;
    // The routed area is the used part plus one visible width, or just one visible width if less
    // than that is used; the grid adds another as margin. With 8 columns shown, 12 used columns
    // give 20 routed and 28 in the grid, while 5 used give 8 and 16.
    grid_.routedColumns = static_cast<int16_t>(shared.UsedColumnCount < columnsShown
                                                   ? columnsShown
                                                   : shared.UsedColumnCount + columnsShown);
    grid_.routedRows = static_cast<int16_t>(
        shared.LabelRowCount < rowsShown ? rowsShown : shared.LabelRowCount + rowsShown);
    // The laying passes look up neighbours through TaskAtCell, so the matrix has to be built
    // before they run.
    BuildCellTaskMatrix(static_cast<int16_t>(2 * grid_.routedRows),
                        static_cast<int16_t>(2 * grid_.routedColumns));
    grid_.MapGridColumns = static_cast<int16_t>(grid_.routedColumns + columnsShown);
    grid_.MapGridRows = static_cast<int16_t>(grid_.routedRows + rowsShown);
    grid_.cells.assign(static_cast<size_t>(grid_.MapGridColumns + 1) * (grid_.MapGridRows + 1),
                       MapCell{});

    DoEvents();
    LayCellsAndNeighbours();
    DoEvents();
    LayLowerLeftLinks();
    DoEvents();
    RouteStraightLinks();
    DoEvents();
    RouteDetours();
    RouteRemainingLinks();
}

void BuildWith(bool fullCopies) {
    SharedState& shared = Shared();
    const int16_t current = shared.CurrentTask;
    MapRouter(Planning().Map, fullCopies).Build();
    MakeStoredTaskCurrent(current);
}

}  // namespace

MapCell NewMapCell() {
    MapCell cell;
    cell.fill(-1);
    // In the other words -1 means free, but here it means blocked, so this one starts at 0.
    cell[kDiagonalBlocked] = 0;
    return cell;
}

// Reads without logging and returns a copy, so changes to the result do not reach the grid. Unlike
// Edit it also covers the margin and row and column 0.
MapCell MapGrid::At(int column, int row) const {
    if (column < 0 || row < 0 || column > MapGridColumns || row > MapGridRows) {
        return MapCell{};
    }
    return cells[static_cast<size_t>(column) * (MapGridRows + 1) + row];
}

void BuildMapGrid() {
    BuildWith(false);
}

void BuildMapGridWithFullCopies() {
    BuildWith(true);
}

// Asks the stored predecessor record, not the router's copy, so it does not depend on a map build.
int16_t PredecessorSlotOf(int16_t task, int16_t candidate) {
    if (candidate == 0 || candidate > kLastTask) {
        return 0;
    }
    return static_cast<int16_t>(Work().current.predecessors.Read(task).SlotOf(candidate));
}

bool IsPredecessorOf(int16_t candidate, int16_t task) {
    return candidate != 0 && task != 0 && PredecessorSlotOf(task, candidate) != 0;
}

}  // namespace kv
