/*
 * Runs the schedule as one step that either computes every task or is undone. RescheduleAfter
 * backs up the task records, applies the caller's change, runs the pass or the levelling, and
 * restores the backup on any result but -1. Both kinds of run take the network from the work files
 * and store it back whatever their result, so the undoing happens on the files afterwards.
 * Levelling reaches the user and the resource records through the host class.
 */
#include "model/schedule/reschedule.h"

#include <string>
#include <utility>
#include <vector>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "forms/f_announce.h"
#include "model/calendar/day_units_key.h"
#include "model/schedule/levelling.h"
#include "model/schedule/network_files.h"
#include "model/schedule/removal_log.h"
#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_pass.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"

namespace kv {

namespace {

// The box with its Cancel button, shown without disabling any window.
void ShowLevellingPleaseWait() {
    F_AnnounceForm& box = F_Announce();
    box.Command1.SetVisible(true);
    box.Label1.SetCaption(TranslateText("Schedule being updated with Resource leveling."));
    box.Label1.SetVisible(true);
    box.SetVisible(true);
}

// Also closes a box the caller showed before rescheduling.
void ClosePleaseWait() {
    F_AnnounceForm& box = F_Announce();
    box.Command1.SetVisible(false);
    box.Label1.SetCaption("");
    box.SetVisible(false);
}

// Connects levelling to the work files, the message boxes and the please-wait box, so that the
// levelling code itself needs none of them.
class WorkFileLevellingHost : public LevellingHost {
  public:
    void OpenPleaseWait() override {
        ShowLevellingPleaseWait();
        // Cleared before events run: a Cancel left from an earlier run must not stop this one,
        // while a click handled by DoEvents must still count.
        Shared().CancelFlag = 0;
        DoEvents();
    }
    void LetEventsRun() override { DoEvents(); }
    bool CancelRequested() override { return Shared().CancelFlag == -1; }
    void ShowProblem(const std::string& prompt) override { ShowMessage(prompt, 0, "Problem"); }
    void ReportRemovals(const std::vector<std::string>& removalLog) override {
        ReportRemovedPredecessors(removalLog);
    }
    int16_t ResourceCount(int32_t record) override {
        return Work().all.resources.file().Word(record, kResourceCountOffset);
    }
    TaskResourceRecord Resources(int32_t record) override {
        return Work().all.resources.Read(record);
    }
    std::string SubprojectTitle(int32_t subproject) override {
        const std::vector<SummaryRecord>& summaries = Shared().SummaryRecords;
        // A subproject outside the summary table gets 75 blanks in place of a title.
        if (subproject < 0 || subproject >= static_cast<int32_t>(summaries.size())) {
            return std::string(75, ' ');
        }
        return summaries[subproject].Title;
    }
};

// The dates of earlier runs, forgotten when the calendar changed since; none while the calendar
// is such that a run might change how it counts a standard day.
TaskDatesMemo* KeptTaskDates(ScheduleState& state) {
    std::optional<DayUnitsKey> calendar = DayUnitsKey::Now();
    // Two empty keys compare equal, so while no key can be given the memo is cleared once and then
    // left alone. A key that appears, changes or vanishes discards the dates, since they were
    // worked out under another calendar.
    if (state.KeptDatesCalendar != calendar) {
        state.KeptDates = TaskDatesMemo{};
        state.KeptDatesCalendar = std::move(calendar);
    }
    return state.KeptDatesCalendar ? &state.KeptDates : nullptr;
}

// -1 when the last schedule run computed every task, 0 otherwise.
int16_t ScheduleWithLeveling() {
    PassSettings settings = CurrentPassSettings();
    int16_t result = 0;
    // Only -1 turns levelling on; any other value leads to the single pass.
    if (settings.LevellingEnabled != -1) {
        TakenScheduleNetwork taken = TakeScheduleNetwork();
        ScheduleRunResult run = ScheduleAllSubprojects(taken.Network, Schedule(), settings,
                                                       KeptTaskDates(Schedule()), &taken.Links);
        // Stored before the removals are reported, so the files already hold the run's results
        // while the message is open.
        StoreAndKeepScheduleNetwork(std::move(taken));
        if (!run.RemovalLog.empty()) {
            ReportRemovedPredecessors(run.RemovalLog);
        }
        result = run.Result;
    } else {
        // Levelling lets window events run while it holds the project in memory.
        RunningOperation running;
        // Taking the network empties the held slot, so a run started by an event during levelling
        // does not share this one.
        TakenScheduleNetwork taken = TakeScheduleNetwork();
        WorkFileLevellingHost host;
        result = LevelResources(taken.Network, Schedule(), settings, host);
        // Levelling changes links as it goes.
        taken.Links.reset();
        StoreAndKeepScheduleNetwork(std::move(taken));
    }
    return result;
}

void TellScheduleNotUpdated(const std::string& reason) {
    ShowMessage("The schedule cannot be updated.\r\n" + reason, 0, "Error");
}

}  // namespace

int16_t Reschedule() {
    return RescheduleAfter([] {});
}

int16_t RescheduleAfter(const std::function<void()>& change) {
    // Read before the change, so that a failed run also undoes a new project start set by the
    // change.
    const double projectStart = Shared().ProjectStartDate;
    if (Status backup = BackupTasks(&Schedule().LastTaskBackup); !backup) {
        // This return comes before change(), so nothing needs restoring, but a box the caller
        // opened still has to be closed.
        ClosePleaseWait();
        TellScheduleNotUpdated(backup.error());
        return 0;
    }
    // Must follow the backup; otherwise a restore would bring back records that already hold the
    // change.
    change();
    const int16_t result = ScheduleWithLeveling();
    ClosePleaseWait();
    if (result != -1) {
        Shared().ProjectStartDate = projectStart;
        if (Status restored = RestoreTasks(); !restored) {
            TellScheduleNotUpdated(restored.error());
        }
    }
    return result;
}

}  // namespace kv
