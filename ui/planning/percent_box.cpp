/*
 * A percent reaches the task from Combo2 in two ways: a chosen entry is stored at once, while a
 * typed text waits for Enter or for the box to be left, and is refused if it is no number. Both
 * store under the busy flag, let it go, and then redraw the view and apply the duration box.
 * EnterPercentBox records which task the box was entered for, and StorePercentBoxEdit checks it,
 * so a text typed for one task is not stored into another.
 */
#include "ui/planning/percent_box.h"

#include <algorithm>
#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/planning/subproject_rollup.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/field_bar_state.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

constexpr int16_t kEnter = Key::Return;

// The redraw leaves the bar alone so the box keeps the user's percent; the duration box is
// then applied as if Enter had been pressed in it, which takes the keyboard to that box: it
// goes back where the user had it, the percent box or the control a way out went to.
void RedrawAndApplyDuration() {
    // Read before the duration step moves the focus. It is null when no control has the focus, and
    // then nothing is put back.
    Control* keyboard = F_MAIN1().ActiveControl();
    RedrawCurrentView(FieldBarDuringRedraw::Held);
    CommitDurationEdit(kEnter);
    if (keyboard != nullptr) {
        keyboard->SetFocus();
    }
}

// False when the text was refused.
bool CommitPercentText(std::string_view undone = {}) {
    ComboBox& box = F_MAIN1().Combo2;
    const int16_t task = Shared().CurrentTask;
    const std::optional<int16_t> percent = TypedPercentOrRefusal(box, task, undone);
    if (!percent) {
        return false;
    }
    {
        const BusyScope busy;
        SetPercentComplete(task, *percent);
        // The box is rewritten from the stored record, not from the typed text. After that
        // PercentBoxHoldsAnEdit finds no difference, so leaving the box does not store the same
        // percent again.
        ShowPercentWithCaretAtEnd(box, StoredPercent(task));
    }
    RedrawAndApplyDuration();
    return true;
}

}  // namespace

std::optional<int16_t> PercentFromTypedText(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        return 0;
    }
    const std::optional<double> number = NumberFromText(trimmed);
    if (!number) {
        return std::nullopt;
    }
    // Clamping before the cast keeps a large number from overflowing 16 bits: 70000 gives 100.
    // Half to even takes 12.5 to 12 and 13.5 to 14.
    return static_cast<int16_t>(std::clamp(RoundHalfEven(*number), 0.0, 100.0));
}

int16_t StoredPercent(int16_t task) {
    return task >= 1 ? Work().current.resources.Read(task).PercentComplete : 0;
}

void ShowPercentWithCaretAtEnd(ComboBox& box, int16_t percent) {
    const std::string text = NumberTextTrimmed(percent);
    box.SetText(text);
    box.SetSelStart(static_cast<int>(text.size()));
}

bool PercentBoxHoldsAnEdit(const ComboBox& box, int16_t task) {
    // Texts are compared, not numbers: "50.0" over a stored 50 counts as an edit and is stored
    // again as 50.
    return box.Enabled() && task > 0 &&
           TrimBlanks(box.Text()) != NumberTextTrimmed(StoredPercent(task));
}

std::optional<int16_t> TypedPercentOrRefusal(ComboBox& box, int16_t task, std::string_view undone) {
    const std::optional<int16_t> percent = PercentFromTypedText(box.Text());
    if (!percent) {
        ShowPercentWithCaretAtEnd(box, StoredPercent(task));
        ShowMessage(std::string(kNoPercentMessage) + std::string(undone), buttons::kOkOnly,
                    "Error");
    }
    return percent;
}

void ChoosePercent() {
    if (IsBusy()) {
        return;
    }
    {
        const BusyScope busy;
        // Only the number at the head of the entry counts, so "50 %" gives 50.
        const double chosen = RoundHalfEven(LeadingNumber(F_MAIN1().Combo2.Text()));
        SetPercentComplete(Shared().CurrentTask, ToInt16Clamped(chosen));
    }
    // The duration step below takes the busy flag itself.
    if (IsSummaryMode()) {
        SyncSubprojectFromSummaryRow(Shared().CurrentTask);
        RollUpSubprojectSchedules();
    }
    RedrawAndApplyDuration();
}

void CommitTypedPercent(int keyCode) {
    if (keyCode == kEnter && !IsBusy()) {
        static_cast<void>(CommitPercentText());
    }
}

void EnterPercentBox() {
    FieldBar().PercentBox = TaskOfBox::Current();
    ComboBox& box = F_MAIN1().Combo2;
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
    box.SetSelLength(0);
}

bool StorePercentBoxEdit(std::string_view undone) {
    const TaskOfBox& entered = FieldBar().PercentBox;
    if (!IsBusy() && entered.IsCurrent() && PercentBoxHoldsAnEdit(F_MAIN1().Combo2, entered.task)) {
        return CommitPercentText(undone);
    }
    // True also when there was nothing to store, so a caller needs to stop only for a refused
    // text.
    return true;
}

}  // namespace kv
