/*
 * Rebuilds the Gantt row order, walks it once and reads each row's label or task from the current
 * work files by its record number. The lines gather in a TextWriter, and the file is written in
 * one call at the end.
 */
#include "files/lpi_export.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"

namespace kv {

int16_t WriteLpiFile(const FilePathParts& parts) {
    const SharedState& shared = Shared();
    WorkFiles& work = Work();
    TextWriter file;
    file.Line(TrimBlanks(PlainTextOf(shared.ProjectName)));
    BuildGanttRowOrder();
    const PlanningState& planning = Planning();
    // The depth of the label row last met: its tasks stand one deeper.
    int depth = 0;
    // Rows count from 1; the second bound stops the walk at the table's capacity, whatever the
    // count says.
    for (int16_t i = 1; i <= planning.OutlineRowCount && i <= kOutlineRowCapacity; ++i) {
        const RowOrderEntry& entry = planning.OutlineRowTable[static_cast<size_t>(i)];
        if (entry.Value == 0) {
            continue;
        }
        if (entry.Kind == RowOrderEntry::kLabelRow) {
            const LabelRecord label = work.current.labels.Read(entry.Value);
            // Level 1 gives depth 0: no tabs for the label, one for its tasks. Level 0 gives -1:
            // the label is left out and its tasks get no tabs.
            depth = std::min<int>(label.level, shared.MaxOutlineLevels) - 1;
            if (depth >= 0) {
                file.Line(std::string(static_cast<size_t>(depth), '\t') + TrimBlanks(label.label));
            }
        } else {
            const TaskRecord task = work.current.tasks.Read(entry.Value);
            file.Line(std::string(static_cast<size_t>(depth + 1), '\t') +
                      TrimBlanks(task.Description));
        }
    }
    const std::filesystem::path path = Utf8FromCp1252(parts.Folder + parts.Name + ".lpi");
    return file.WriteTo(path) ? int16_t{-1} : int16_t{0};
}

}  // namespace kv
