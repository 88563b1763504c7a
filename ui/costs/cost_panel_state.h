#pragma once
// What the cost panel's four grids share: the guard that keeps their cell-entry steps quiet
// while code moves a grid, the cell the editor was last placed on, and the sorts' own guards.
// Reached through CostPanel() once installed.

#include <cstdint>
#include <string>

namespace kv {

struct CostPanelState {
    // -1 while code fills a grid or moves its cursor: every cell-entry step returns at once.
    int16_t CostPanelUpdateFlag = 0;
    // The cell under the editor and the tab of its grid: a store acts on that grid alone. A fill
    // of the open tab's grid puts it on row 0, column 1, which no store acts on.
    int16_t CostPanelEditTab = -1;
    int32_t CostPanelEditRow = 0;
    int32_t CostPanelEditCol = 0;
    // The task whose items the open task grid shows, which its stores write into.
    int16_t ShownTask = 0;
    // -1 while the list's sort refills its grid, so the fill's closing moves stay quiet.
    int16_t ResourceSortRunning = 0;
    int16_t ExpenditureSortRunning = 0;
    // A key answered with a typing hint, whose character must not reach the emptied editor.
    bool HintedKeyPending = false;
    // The trimmed text the shown editor was placed with: an editor that holds another one holds
    // an edit not stored yet.
    std::string PlacedEditorText;
    // True while an edit left without a move is stored, so the steps of that store leave no
    // edit of their own.
    bool StoringLeftEdit = false;

    void reset() { *this = CostPanelState{}; }
};

CostPanelState& CostPanel();

// Installs a state for as long as it lives and puts the previous one back at its end.
class CostPanelScope {
  public:
    explicit CostPanelScope(CostPanelState& state);
    ~CostPanelScope();
    CostPanelScope(const CostPanelScope&) = delete;
    CostPanelScope& operator=(const CostPanelScope&) = delete;

  private:
    CostPanelState* previous_;
};

}  // namespace kv
