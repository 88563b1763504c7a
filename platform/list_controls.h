#pragma once
// List box and combo box: a list of Windows-1252 texts, each with a number (item data), and
// the selected entry (ListIndex, -1 for none).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/styled_control.h"
#include "platform/text_selection.h"

namespace kv {

class ListControl : public StyledControl<Control> {
  public:
    ListControl(Form& form, ControlKind kind, std::string name, int index);

    // Adds at the end, or before the entry at position (0 to ListCount; other positions add
    // nothing). NewIndex tells where it went. The selected entry stays selected.
    void AddItem(std::string_view text, int position = -1);
    // A position outside the list removes nothing; removing the selected entry leaves
    // nothing selected. No event fires.
    void RemoveItem(int position);
    // Empties the list and the selection; no event fires.
    void Clear();

    int ListCount() const { return static_cast<int>(items_.size()); }
    // Empty outside the list.
    std::string List(int position) const;
    void SetList(int position, std::string_view text);
    // 0 outside the list.
    int32_t ItemData(int position) const;
    void SetItemData(int position, int32_t data);
    int NewIndex() const { return newIndex_; }

    int ListIndex() const { return listIndex_; }
    // Fires Click when the index differs; an index outside -1 to ListCount - 1 is ignored.
    void SetListIndex(int position);

    // The user picks the entry at position; a drop-down's Click runs also for its current entry.
    bool selectItem(int position);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void KeyAction(int keyCode, int shift) override;
    // Follows a change of the selected entry (a combo box shows its text).
    virtual void SelectionChanged() {}

  private:
    struct Item {
        std::string text;
        int32_t data = 0;
    };

    std::vector<Item> items_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    std::vector<Item> designItems_;
    int designListIndex_ = -1;
};

class ListBox : public ListControl {
  public:
    ListBox(Form& form, std::string name, int index = -1);
};

enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

// A combo box shows the selected entry's text; in the styles with an edit field its Text can
// also be set to any text, which fires Change, and the field has a caret as a text box has.
class ComboBox : public ListControl {
  public:
    ComboBox(Form& form, std::string name, int index = -1);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style) { style_ = style; }

    const std::string& Text() const { return text_; }
    // Fires Change when the text differs; the caret goes to the start. A drop-down list
    // takes only the text of one of its entries, which it selects (firing Click); another
    // text is ignored.
    void SetText(std::string_view text);
    int SelStart() const { return selection_.start; }
    void SetSelStart(int start);
    int SelLength() const { return selection_.length; }
    void SetSelLength(int length);

    // The user's edit in the window system's own field: the whole new text and the caret
    // after the edit; Change fires when the text differs.
    bool editText(std::string_view text, int caret);

    std::function<void()> onChange;

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void SelectionChanged() override;

  private:
    void Edit(std::string_view text, int caret);

    ComboStyle style_ = ComboStyle::DropdownCombo;
    std::string text_;
    TextSelection selection_;
    ComboStyle designStyle_ = ComboStyle::DropdownCombo;
    std::string designText_;
};

}  // namespace kv
