#include "files/mpx_import.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "files/cost_item_lists.h"
#include "files/import_lines.h"
#include "files/imported_subproject.h"
#include "files/lists_question.h"
#include "files/mpx_records.h"
#include "files/mpx_records_check.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"

namespace kv {

namespace {

// Twenty thousand task records with their assignments stay far below this.
constexpr uintmax_t kMaxMpxFileBytes = 64 * 1024 * 1024;

// The calendar file is written before anything changes: it is the one step that can fail.
Status WriteCalendarFileWith(const CalendarWeek& week) {
    CalendarState changed = Calendar();
    ApplyCalendarWeek(changed, week);
    return WriteCalendarFile(changed, CalendarFilePath(Shared().ProgramFolder));
}

void CommitCalendar(const CalendarWeek& week) {
    ApplyCalendarWeek(Calendar(), week);
    BuildWorkUnitTable(Calendar(), Calendar().WorkUnitTableBase);
}

}  // namespace

Status ImportMpxFile(const std::filesystem::path& path, int16_t mode) {
    if (mode != 0 && !RoomForAnotherSubproject()) {
        return Error{kNoRoomForSubproject};
    }
    // Where the lists may be all the user made of the project, the user says; otherwise an
    // opened file starts from its own lists and an added one appends to the project's.
    const ListsAnswer lists = AskWhetherToReplaceLists();
    const bool replaceLists =
        lists == ListsAnswer::NotAsked ? mode == 0 : lists == ListsAnswer::Replace;
    Result<std::vector<std::string>> lines =
        ReadImportLines(path, kMaxMpxFileBytes, kMpxNothingToRead);
    if (!lines) {
        return Error{lines.error()};
    }
    Result<MpxCheckedImport> checked =
        CheckMpxRecords(ReadMpxRecords(*lines),
                        replaceLists ? CostItemLists{} : ProjectCostItemLists(), Calendar());
    if (!checked) {
        return Error{checked.error()};
    }
    if (const std::optional<std::string> cycles = ImportedLinkCycles(path, checked->tasks)) {
        return Error{*cycles};
    }
    if (checked->week) {
        if (Status written = WriteCalendarFileWith(*checked->week); !written) {
            return written;
        }
        CommitCalendar(*checked->week);
    }
    CommitCostItemLists(checked->lists);
    CommitImportedSubproject(mode, true, [&checked] { WriteTasksOnOwnRows(checked->tasks); });
    checked->notice.Show();
    return Status::Ok();
}

}  // namespace kv
