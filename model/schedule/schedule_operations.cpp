/*
 * Gives callers that hold no network the scheduling computations over the stored records. The
 * operations load a ScheduleNetwork afresh, so nothing is kept between calls, and hand it to the
 * overload of the same name that works on a network. The run options are gathered from the
 * schedule state, the main window and the clock at the moment of the call.
 */
#include "model/schedule/schedule_operations.h"

#include "forms/f_main1.h"
#include "model/schedule/alap_pass.h"
#include "model/schedule/critical_path.h"
#include "model/schedule/network_files.h"
#include "model/schedule/schedule_pass.h"
#include "model/schedule/schedule_state.h"
#include "model/schedule/task_dates.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

// The first checked item wins, in this order; with none checked the result is NonCritical.
CriticalPathOption CheckedCriticalPathOption() {
    F_MAIN1Form& main = F_MAIN1();
    if (main.m1_CP_AllCritical.Checked()) {
        return CriticalPathOption::AllCritical;
    }
    if (main.m1_CP_Normal.Checked()) {
        return CriticalPathOption::Normal;
    }
    return main.m1_IndicateImportant.Checked() ? CriticalPathOption::Important
                                               : CriticalPathOption::NonCritical;
}

}  // namespace

PassSettings CurrentPassSettings() {
    PassSettings settings;
    settings.LevellingEnabled = Schedule().LevellingEnabled;
    settings.CriticalPath = CheckedCriticalPathOption();
    settings.LateReferenceDay = LateReferenceDay(Platform().clock->Today());
    return settings;
}

void ComputeTaskDates(int16_t record, int16_t flag) {
    ScheduleNetwork network = LoadScheduleNetwork(PercentComplete::Skip);
    if (!network.IsTask(record)) {
        return;
    }
    // The load skipped percent complete, and the computation reads this one entry for the progress
    // date and late flag.
    network.PercentComplete[record] = ReadPercentComplete(record);
    ComputeTaskDates(network, record, flag, CurrentPassSettings());
    Work().all.tasks.Write(record, network.Tasks[record]);
}

void MarkCriticalPath() {
    ScheduleNetwork network = LoadScheduleNetwork(PercentComplete::Skip);
    MarkCriticalPath(network, CurrentPassSettings());
    StoreScheduleNetwork(network);
}

int16_t HasNoDependencyCycle() {
    ScheduleNetwork network = LoadScheduleNetwork(PercentComplete::Skip);
    int16_t result = HasNoDependencyCycle(network);
    // Stored even though only an answer is asked for: the test has rewritten the mark words.
    StoreScheduleNetwork(network);
    return result;
}

int16_t AnyTaskIsAlap() {
    return AnyTaskIsAlap(LoadScheduleNetwork(PercentComplete::Skip));
}

}  // namespace kv
