#pragma once
// What the cost panel's four grids share: the guard that keeps their cell-entry steps quiet
// while code moves a grid, and the sorts' own guards. The editor's own state is CostPanelEditor's.
// Reached through CostPanel() once installed.

#include <cstdint>
#include <string>

namespace kv {

struct CostPanelState {
    // -1 while code fills a grid or moves its cursor: every cell-entry step returns at once.
    int16_t CostPanelUpdateFlag = 0;
    // -1 while the list's sort refills its grid, so the fill's closing moves stay quiet.
    int16_t ResourceSortRunning = 0;
    int16_t ExpenditureSortRunning = 0;
    // A key answered with a typing hint, whose character must not reach the emptied editor.
    bool HintedKeyPending = false;
    // Each list's entry last added by name (trimmed, lower-cased) while the editor stays on its
    // row; empty once it moved off.
    std::string AddedResource;
    std::string AddedExpenditure;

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
