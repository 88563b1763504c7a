#pragma once
// The cost panel's one editor: the text box Text2 or the drop-down Combo1, laid over a cell of the
// open tab's grid. It knows the cell it stands on, the task or list the cell's grid was filled
// from, and the text it was placed with, and it is the one store of what was typed there: every
// fill, cell entry, key, way out and refresh of the panel goes through it, so what was typed goes
// into the place it was typed for, or nowhere.

#include <array>
#include <cstdint>
#include <string>

#include "base/scoped_value.h"
#include "platform/flex_grid.h"
#include "platform/text_controls.h"

namespace kv {

class CostPanelEditor {
  public:
    // The tab's grid filled from the task's items (the task tabs) or from the list; on the open
    // tab's grid the editor comes onto row 1's first column. Nothing is stored.
    void Fill(int tab, int16_t task);
    // A grid's cell-entry step: the cell the editor leaves is stored, then the editor is placed
    // on the cursor's cell. A grid of another tab stores nothing and takes no editor.
    void Enter(FlexGrid& grid);
    // For its length, the cell entries the open grid raises come from the key's move: a list
    // grid's store goes on from Enter, Down or Tab, where a click goes to the cell aimed at.
    [[nodiscard]] ScopedValue<int> MovedByKey(int key) { return {movingKey_, key}; }
    // A way out that moves to no other cell (a button, a tab, a menu, a refresh, another
    // window): what was typed since the editor was placed is stored, or refused with the store's
    // word, and the editor shows the cell as stored.
    void StoreTyped();
    // The focus left one of the panel's editors or grids: a move within the open grid stores by
    // its cell entry, any other way out by StoreTyped.
    void Leave();
    // Tasks moved or were removed, or the project changed: every grid's place now names what
    // may be another task or entry, so no store goes into it until its grid is filled again.
    void Forget();

    // Both editors hidden: the editor stands on no cell.
    void Hide();
    // A command that opens the panel to edit in it: the editor takes the keyboard on its cell.
    void TakeKeyboard();
    // The open tab's grid was laid out again: the editor follows its cell, or hides when it
    // stands on another tab's.
    void FollowLayout();
    // The drop-down's choice, by the user or by code, for the shown task.
    void Choose();
    // A right-click on a row of the tab's grid offers to remove its item or entry.
    void OfferRemoval(int tab, int button, int16_t row);
    // A typing hint was answered: the editors hold nothing.
    void Empty();

    // The task both task grids show, 0 for none or when it may be another one now.
    int16_t Task() const;
    // The task the task grids were last filled for, which the panel's box names.
    int16_t FilledFor() const { return task_; }
    // Whether the task grids show the task's items as they were filled for it.
    bool Shows(int16_t task) const;
    bool StandsOn(const FlexGrid& grid) const;
    int Tab() const { return tab_; }
    int32_t Row() const { return CostPanelEditRow; }
    int32_t Col() const { return CostPanelEditCol; }

  private:
    bool HoldsTypedText() const;
    bool NamesWhatItShows(int tab) const;
    void Commit(FlexGrid& grid, int32_t newRow, int32_t newCol, int key);
    void Place(FlexGrid& grid);
    void PlaceTaskResourceEditor();
    void PlaceTaskExpenditureEditor();
    void PlaceProjectResourceEditor();
    void PlaceProjectExpenditureEditor();
    void PlaceTaskItemEditor(int tab);
    void Record(const FlexGrid& grid);
    void PlaceText(FlexGrid& grid, Alignment alignment, bool locked);
    void ShowCellText(const FlexGrid& grid);
    void KeepOnCell(FlexGrid& grid);

    // The cell under the editor and its grid's tab; row 0 is no cell, which no store acts on.
    int tab_ = -1;
    int32_t CostPanelEditRow = 0;
    int32_t CostPanelEditCol = 0;
    // The task the task grids were filled for.
    int16_t task_ = 0;
    // What Forget ends: each grid's place names something only while its fill is of this round.
    uint32_t round_ = 0;
    std::array<uint32_t, 4> filledIn_{};
    // The trimmed text the editor was placed with: another one is typing not stored yet.
    std::string placedText_;
    // A store runs: the steps it takes (a question, a refill, a sort) store nothing of their own.
    bool storing_ = false;
    // The key whose move of the open grid is under way; 0 for a click or a way out.
    int movingKey_ = 0;
};

// The installed editor; only valid while a Program (or a test's run) has installed one.
CostPanelEditor& CostEditor();

// Installs an editor for as long as it lives and puts the previous one back at its end.
class CostEditorScope {
  public:
    explicit CostEditorScope(CostPanelEditor& editor);
    ~CostEditorScope();
    CostEditorScope(const CostEditorScope&) = delete;
    CostEditorScope& operator=(const CostEditorScope&) = delete;

  private:
    CostPanelEditor* previous_;
};

}  // namespace kv
