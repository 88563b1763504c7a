/*
 * Loads subprojects one after another for a report and brings the user's own back at the end. The
 * constructor notes the current number and normally stores that subproject first, because loading
 * others replaces the working data; the destructor makes it current again, also when a report
 * callback throws.
 */
#include "ui/reports/reported_subprojects.h"

#include "app/shared_state.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/subproject_slots.h"

namespace kv {

KeptSubproject::KeptSubproject(Storing storing) : number_(Shared().CurrentSubproject) {
    if (storing == Storing::Store) {
        StoreSubproject(number_);
    }
}

KeptSubproject::~KeptSubproject() {
    MakeSubprojectCurrent(number_);
}

void KeptSubproject::ForEach(const SubprojectWalk& walk,
                             const std::function<void(int16_t subproject)>& report) const {
    SharedState& shared = Shared();
    for (int16_t n = 1; n <= shared.SubprojectCount; ++n) {
        const int16_t subproject =
            walk.order == SubprojectOrder::AsListed ? shared.SubprojectAtPosition[n] : n;
        // The comparison uses the kept number and not CurrentSubproject, which a walk with
        // makesCurrent changes as it goes.
        if (!walk.all && subproject != number_) {
            continue;
        }
        if (walk.makesCurrent) {
            shared.CurrentSubproject = subproject;
        }
        LoadSubproject(subproject);
        report(subproject);
    }
}

void ForEachReportedSubproject(const SubprojectWalk& walk,
                               const std::function<void(int16_t subproject)>& report) {
    // Lives until the walk has returned, so the callback runs before the user's subproject is
    // restored.
    const KeptSubproject kept;
    kept.ForEach(walk, report);
}

}  // namespace kv
