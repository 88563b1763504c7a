#include "ui/planning/percent_box.h"

#include <algorithm>
#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/planning/subproject_rollup.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/planning/current_view_redraw.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

constexpr int16_t kEnter = Key::Return;

int16_t StoredPercent() {
    const int16_t task = Shared().CurrentTask;
    return task >= 1 ? Work().current.resources.Read(task).PercentComplete : 0;
}

void ShowPercentWithCaretAtEnd(ComboBox& box, int16_t percent) {
    const std::string text = NumberTextTrimmed(percent);
    box.SetText(text);
    box.SetSelStart(static_cast<int>(text.size()));
}

// The redraw leaves the bar alone so the box keeps the user's percent; the duration box is
// then applied as if Enter had been pressed in it.
void RedrawAndApplyDuration() {
    RedrawCurrentView(FieldBarDuringRedraw::Held);
    CommitDurationEdit(kEnter);
    F_MAIN1().Combo2.SetFocus();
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
    return static_cast<int16_t>(std::clamp(RoundHalfEven(*number), 0.0, 100.0));
}

void ChoosePercent() {
    if (IsBusy()) {
        return;
    }
    {
        const BusyScope busy;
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
    if (keyCode != kEnter || IsBusy()) {
        return;
    }
    {
        const BusyScope busy;
        ComboBox& box = F_MAIN1().Combo2;
        const std::optional<int16_t> percent = PercentFromTypedText(box.Text());
        if (!percent) {
            ShowPercentWithCaretAtEnd(box, StoredPercent());
            return;
        }
        SetPercentComplete(Shared().CurrentTask, *percent);
        ShowPercentWithCaretAtEnd(box, *percent);
    }
    RedrawAndApplyDuration();
}

void EnterPercentBox() {
    ComboBox& box = F_MAIN1().Combo2;
    box.SetSelStart(static_cast<int>(TrimBlanks(box.Text()).size()));
    box.SetSelLength(0);
}

}  // namespace kv
