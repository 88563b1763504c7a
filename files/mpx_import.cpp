#include "files/mpx_import.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "files/cost_item_lists.h"
#include "files/import_lines.h"
#include "files/imported_subproject.h"
#include "files/mpx_records.h"
#include "files/mpx_records_check.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "platform/message_box.h"

namespace kv {

namespace {

// Twenty thousand task records with their assignments stay far below this.
constexpr uintmax_t kMaxMpxFileBytes = 64 * 1024 * 1024;

bool ListsQuestionAsked() {
    const SharedState& shared = Shared();
    return (shared.ResourceCount != 0 || shared.CommonExpenditureCount != 0) &&
           shared.SubprojectCount <= 1 && shared.TaskCount <= 1;
}

bool ReplaceListsAnswered() {
    return ShowMessage(
               "Replace Resources/Expenditures Lists?\r\n\r\nThere are existing defined "
               "Resources and/or Expenditures\r\n\r\nClick 'Yes' to Replace the existing "
               "list.\r\n\r\nClick 'No' to add imported resources to the existing List.\r\n",
               buttons::kYesNo, "Please Choose") == answer::kYes;
}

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
    const bool replaceLists = ListsQuestionAsked() ? ReplaceListsAnswered() : mode == 0;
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
