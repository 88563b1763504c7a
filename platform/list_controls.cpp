/*
 * Keeps the entries, the selected index and, for a combo box, the shown text in step. Changes to
 * the list move the index along with its entry, while SetListIndex and selectItem change the
 * selection itself: they store the index, call SelectionChanged so that a combo box takes over the
 * entry's text, and run Click last. Text put into a combo box's field goes through Edit, which
 * leaves the selected index alone.
 */
#include "platform/list_controls.h"

#include "platform/form.h"
#include "platform/keys.h"

namespace kv {

ListControl::ListControl(Form& form, ControlKind kind, std::string name, int index)
    : StyledControl(form, kind, std::move(name), index) {
    style_.foreColor = kWindowText;
    style_.backColor = kWindowBackground;
}

void ListControl::AddItem(std::string_view text, int position) {
    int count = ListCount();
    if (position < 0) {
        position = count;
    }
    if (position > count) {
        return;
    }
    items_.insert(items_.begin() + position, Item{std::string(text), 0});
    newIndex_ = position;
    // An insertion at or before the selected entry pushes it down: with 2 selected, adding at 2
    // makes it 3. With nothing selected (-1) this never holds, since position is at least 0 here.
    if (listIndex_ >= position) {
        ++listIndex_;
    }
    Notify(Change::Items);
}

void ListControl::RemoveItem(int position) {
    if (position < 0 || position >= ListCount()) {
        return;
    }
    items_.erase(items_.begin() + position);
    if (listIndex_ == position) {
        listIndex_ = -1;
    } else if (listIndex_ > position) {
        --listIndex_;
    }
    Notify(Change::Items);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    Notify(Change::Items);
}

std::string ListControl::List(int position) const {
    if (position < 0 || position >= ListCount()) {
        return {};
    }
    return items_[position].text;
}

void ListControl::SetList(int position, std::string_view text) {
    if (position < 0 || position >= ListCount()) {
        return;
    }
    items_[position].text = text;
    Notify(Change::Items);
    // A combo box shows a copy of the selected entry's text, so the copy is renewed when that
    // entry is reworded. Click does not run, as the index stays the same.
    if (position == listIndex_) {
        SelectionChanged();
    }
}

int32_t ListControl::ItemData(int position) const {
    if (position < 0 || position >= ListCount()) {
        return 0;
    }
    return items_[position].data;
}

void ListControl::SetItemData(int position, int32_t data) {
    if (position < 0 || position >= ListCount()) {
        return;
    }
    items_[position].data = data;
}

void ListControl::SetListIndex(int position) {
    // -1 passes and clears the selection. Setting the current index again does nothing, so a
    // handler that sets the same index does not run Click anew.
    if (position < -1 || position >= ListCount() || position == listIndex_) {
        return;
    }
    listIndex_ = position;
    Notify(Change::Value);
    SelectionChanged();
    // Click comes last, so its handler already reads the new index and, in a combo box, the new
    // text.
    RunEvent(Parent(), onClick);
}

bool ListControl::selectItem(int position) {
    if (!Reachable() || position < 0 || position >= ListCount()) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    SetFocus();
    // The control can be detached by the time SetFocus returns; the selection is then left alone,
    // but the pick still counts as taken.
    if (Detached()) {
        return true;
    }
    // A drop-down's entry chosen again is a choice all the same: its text comes back over what
    // was typed, and Click runs.
    if (position == listIndex_ && Kind() == ControlKind::ComboBox) {
        SelectionChanged();
        RunEvent(Parent(), onClick);
    } else {
        SetListIndex(position);
    }
    return true;
}

void ListControl::KeyAction(int keyCode, int) {
    // With nothing selected, Down picks entry 0 and Up does nothing. At either end of the list the
    // selection stays put rather than wrapping round.
    if (keyCode == Key::Down && listIndex_ + 1 < ListCount()) {
        SetListIndex(listIndex_ + 1);
    } else if (keyCode == Key::Up && listIndex_ > 0) {
        SetListIndex(listIndex_ - 1);
    }
}

void ListControl::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    designItems_ = items_;
    designListIndex_ = listIndex_;
}

void ListControl::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    items_ = designItems_;
    // Assigned directly instead of through SetListIndex, so that restoring runs no Click.
    listIndex_ = designListIndex_;
    newIndex_ = -1;
    Notify(Change::Items);
}

void ListControl::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    const auto& list = static_cast<const ListControl&>(other);
    items_ = list.items_;
    listIndex_ = list.listIndex_;
}

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ListBox, std::move(name), index) {}

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::SetText(std::string_view text) {
    // The first entry with exactly this text wins when there are duplicates. Click runs only if
    // that entry was not already selected, because SetListIndex ignores the current index.
    if (style_ == ComboStyle::DropdownList) {
        for (int i = 0; i < ListCount(); ++i) {
            if (List(i) == text) {
                SetListIndex(i);
                return;
            }
        }
        return;
    }
    Edit(text, 0);
}

void ComboBox::SetSelStart(int start) {
    selection_.PlaceCaret(start, static_cast<int>(text_.size()));
    Notify(Change::Value);
}

void ComboBox::SetSelLength(int length) {
    selection_.SetLength(length, static_cast<int>(text_.size()));
    Notify(Change::Value);
}

bool ComboBox::editText(std::string_view text, int caret) {
    if (!Reachable() || style_ == ComboStyle::DropdownList) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    Edit(text, caret);
    return true;
}

void ComboBox::Edit(std::string_view text, int caret) {
    // Compared before text_ is overwritten; afterwards the difference could no longer be told. The
    // caret and the notice follow even for an unchanged text, only Change is held back.
    const bool changed = text != text_;
    text_ = text;
    selection_.PlaceCaret(caret, static_cast<int>(text_.size()));
    Notify(Change::Text);
    if (changed) {
        RunEvent(Parent(), onChange);
    }
}

void ComboBox::SelectionChanged() {
    // With nothing selected List(-1) gives an empty string, so clearing the selection also empties
    // the field. Change does not run here, in contrast to Edit.
    text_ = List(ListIndex());
    selection_ = {};
    Notify(Change::Text);
}

void ComboBox::KeepDesignValues() {
    ListControl::KeepDesignValues();
    designStyle_ = style_;
    designText_ = text_;
}

void ComboBox::RestoreDesignValues() {
    ListControl::RestoreDesignValues();
    style_ = designStyle_;
    // The text is restored by itself and not derived from the selected entry, since in the styles
    // with an edit field it may match no entry.
    text_ = designText_;
    selection_ = {};
    Notify(Change::Text);
}

void ComboBox::CopyPropertiesFrom(const Control& other) {
    ListControl::CopyPropertiesFrom(other);
    const auto& combo = static_cast<const ComboBox&>(other);
    style_ = combo.style_;
    text_ = combo.text_;
    selection_ = combo.selection_;
}

}  // namespace kv
