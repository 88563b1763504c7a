#pragma once
// The keys of the cost panel's two editors: moving through the open tab's grid, explaining an
// empty project list, refusing typing in the drop-down, and saving with Ctrl+S.

#include <string_view>

namespace kv {

// What a key down in an editor came to.
enum class CostKeyUse {
    Passed,    // the editor gets the key as usual
    UsedUp,    // it moved the editor, or browsed the drop-down, which only its opened list does
    Answered,  // a hint was shown: the key types nothing, so the editors stay empty
};

// A key down in an editor ("Combo1" or "Text2").
CostKeyUse HandleCostPanelKeys(int keyCode, int shift, std::string_view source);
// A key up in an editor: Ctrl+S saves the project.
void SaveOnCtrlS(int keyCode, int shift, std::string_view source);

}  // namespace kv
