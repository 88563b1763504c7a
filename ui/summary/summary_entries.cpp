/*
 * Adds a subproject right after the selected one in the summary list and deletes the selected one.
 * A subproject's number and its list position are separate things: a new entry takes the next free
 * number, while its position decides where it is listed. Deletion goes through a file: the other
 * subprojects are saved, read back under closed-up numbers and given positions from an order noted
 * beforehand. Both paths end by rebuilding the order index from the positions and refreshing the
 * window, in that order.
 */
#include "ui/summary/summary_entries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "model/tasks/subproject_slots.h"
#include "platform/message_box.h"
#include "ui/main/file_commands.h"
#include "ui/subprojects/saved_read_back.h"
#include "ui/subprojects/subproject_adding.h"
#include "ui/summary/summary_refresh.h"

namespace kv {

namespace {

// Returns a reference, so callers also write the position through it. The index is the
// subproject's number, not its place in the list.
int16_t& ListPosition(int16_t subproject) {
    return Shared().SubprojectListPosition[static_cast<size_t>(subproject)];
}

// Writes every subproject but the current one to the scratch file; true once this command
// wrote it.
bool WriteAllButCurrent() {
    SharedState& shared = Shared();
    FilesState& files = Files();
    // Runs to the maximum, not the count, so flags of unused numbers are cleared too. With three
    // subprojects and number 2 current, flags 1 and 3 become -1 and the others 0.
    for (int16_t s = 1; s <= shared.MaxSubprojects; ++s) {
        const bool kept = s <= shared.SubprojectCount && s != shared.CurrentSubproject;
        shared.SubprojectSaveFlags[static_cast<size_t>(s)] = kept ? -1 : 0;
    }
    // A Save As refused while busy leaves the flag of an earlier write.
    files.SaveAsCompleted = 0;
    files.SaveAsShowsDialog = 0;
    SaveProjectAs();
    files.SaveAsShowsDialog = -1;
    return files.SaveAsCompleted == -1;
}

// The subprojects that stay, by the numbers the read-back gives them, in their list order. The
// reader brings the positions of the written file into range, so the stored positions cannot
// simply be moved up past the gap.
std::vector<int16_t> RemainingInListOrder(int16_t deleted) {
    const SharedState& shared = Shared();
    std::vector<int16_t> kept;
    for (int16_t p = 1; p <= shared.SubprojectCount; ++p) {
        const int16_t s = shared.SubprojectAtPosition[static_cast<size_t>(p)];
        if (s != deleted) {
            // Deleting 2 from the list order 3, 1, 2 leaves 2, 1, because number 3 is read back as
            // 2.
            kept.push_back(s > deleted ? static_cast<int16_t>(s - 1) : s);
        }
    }
    return kept;
}

}  // namespace

void AddProjectEntry() {
    SharedState& shared = Shared();
    if (shared.SubprojectCount >= shared.MaxSubprojects) {
        ShowMessage("Maximum Number of Windows is " + std::to_string(shared.MaxSubprojects),
                    buttons::kOkOnly, "");
        return;
    }
    // Taken before the new subproject becomes current, while the selected entry can still be
    // found.
    const int16_t position = static_cast<int16_t>(ListPosition(shared.CurrentSubproject) + 1);
    StoreSubproject(shared.CurrentSubproject);
    ++shared.SubprojectCount;
    const int16_t added = shared.SubprojectCount;
    shared.CurrentSubproject = added;
    StartNewSubproject();
    SummaryRecord& record = shared.SummaryRecords[static_cast<size_t>(added)];
    CopyFieldLabelsOfFirstSubproject(record);
    shared.SubprojectTable[static_cast<size_t>(added)].Name = std::string(20, ' ');
    record.Title = std::string(75, ' ');
    ListPosition(added) = position;
    // Opens the gap for the new entry. If the second of three was selected, the new one gets
    // position 3 and the former third moves to 4.
    for (int16_t s = 1; s < added; ++s) {
        if (ListPosition(s) >= position) {
            ++ListPosition(s);
        }
    }
    BuildSubprojectOrderIndex();
    RefreshSummaryView(0);
}

void DeleteProjectEntry() {
    SharedState& shared = Shared();
    if (shared.SubprojectCount < 2) {
        ShowMessage("Can't Delete Single SubProject.", buttons::kOkOnly, "Warning");
        return;
    }
    const int16_t deleted = shared.CurrentSubproject;
    const std::string name = TrimBlanks(shared.SubprojectTable[static_cast<size_t>(deleted)].Name);
    if (ShowMessage("Delete Project [" + name + "] ?", buttons::kYesNo, "OK To Delete?") !=
        answer::kYes) {
        return;
    }
    const std::vector<int16_t> kept = RemainingInListOrder(deleted);
    const bool written = WriteAllButCurrent();
    // The flags go back to -1 after a failed write too, hence before the test of the result.
    std::fill(shared.SubprojectSaveFlags.begin() + 1, shared.SubprojectSaveFlags.end(), -1);
    if (!written) {
        return;
    }
    if (Status read = ReadBackSavedProject(true); !read) {
        ShowMessage(read.error(), buttons::kOkOnly, "Error");
        return;
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        ListPosition(kept[i]) = static_cast<int16_t>(i + 1);
    }
    BuildSubprojectOrderIndex();
    RefreshSummaryView(0);
}

}  // namespace kv
