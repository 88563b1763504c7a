/*
 * Copies the subproject names, count and current number from the shared state into the menus of
 * two windows, and builds the caption from the same data. Nothing here watches that state, so the
 * menus must be refreshed after it changes.
 */
#include "ui/main/subproject_menus.h"

#include <array>
#include <cstddef>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"

namespace kv {

namespace {

void RefreshEntries(const std::array<MenuItem*, 5>& entries) {
    const SharedState& shared = Shared();
    for (int16_t n = 1; n <= 5; ++n) {
        // Entries are stored from 0 while the subproject table is read from 1, so entry n shows
        // table row n.
        MenuItem& entry = *entries[static_cast<size_t>(n - 1)];
        // The first entry stays as it is: a project always has one subproject.
        if (n > 1) {
            // With a count of 3, entry 3 is shown (3 > 2) and entry 4 is hidden (3 > 3 fails).
            const bool exists = shared.SubprojectCount > n - 1;
            entry.SetEnabled(exists);
            entry.SetVisible(exists);
        }
        entry.SetCaption(shared.SubprojectTable[static_cast<size_t>(n)].Name);
        entry.SetChecked(shared.CurrentSubproject == n);
    }
}

}  // namespace

void RefreshSubprojectMenus() {
    F_MAIN1Form& main = F_MAIN1();
    RefreshEntries(
        {&main.m1_Window1, &main.m1_Window2, &main.m1_Window3, &main.m1_Window4, &main.m1_Window5});
    F_Timeline2Form& timeline = F_Timeline2();
    RefreshEntries({&timeline.m3_Window1, &timeline.m3_Window2, &timeline.m3_Window3,
                    &timeline.m3_Window4, &timeline.m3_Window5});
}

std::string SubprojectWindowCaption() {
    const SharedState& shared = Shared();
    if (shared.SubprojectCount < 2) {
        return shared.ProjectName;
    }
    return shared.ProjectName + "\\" +
           FixedText(shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name,
                     20);
}

}  // namespace kv
