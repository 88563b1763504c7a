/*
 * Rebuilds the load file behind the resource bars. ComputeTimeSheetResourceUsage picks the day or
 * year builder from the view key, and both builders hand their date range to BuildLoadFile, which
 * rebuilds the row list, runs the load calculation over it and writes the result under the program
 * folder. Each builder leaves its outcome in a failure flag of the sheet state, and
 * RebuildTimeSheetLoads compares those flags before and after a build to decide whether to show a
 * message.
 */
#include "ui/timesheet/timesheet_loads.h"

#include <optional>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "files/resource_loads.h"
#include "model/calendar/timescale_dates.h"
#include "platform/message_box.h"
#include "ui/timesheet/task_row_match.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

std::vector<std::string> TrimmedRows() {
    const TimeSheetState& sheet = TimeSheet();
    std::vector<std::string> rows;
    // List rows count from 1 and entry 0 is skipped, so a vector of 41 entries gives at most 40
    // rows whatever the row count says. An empty vector gives -1 here, and the loop does not run.
    const int count =
        std::min<int>(sheet.TimeSheetRowCount, static_cast<int>(sheet.Rows.size()) - 1);
    for (int r = 1; r <= count; ++r) {
        rows.push_back(TrimBlanks(sheet.Rows[static_cast<size_t>(r)]));
    }
    return rows;
}

// The rows as the builders compare them, and whose tasks mark them.
struct BuildInputs {
    std::vector<std::string> trimmed;
    std::vector<LoadRow> rows;
    LoadSources sources;
};

// The rows rebuilt by the one rule that the metrics and keys also use, so that record n is the
// load of row n; from the summary outline the subprojects before the current one count.
template <class Compute>
Status BuildLoadFile(const char* fileName, Compute compute) {
    int16_t allSubprojects = TimeSheetSubprojectsFlag();
    BuildTimeSheetRows(allSubprojects);
    BuildInputs inputs;
    inputs.trimmed = TrimmedRows();
    for (const std::string& row : inputs.trimmed) {
        inputs.rows.push_back({row, {}});
    }
    const TaskRowIndex index(inputs.trimmed);
    // The lambda holds index by reference, so inputs.sources must not be kept beyond this call;
    // compute uses it while index is still alive.
    inputs.sources.spanRows = [&index](const TaskRecord& task, int16_t subproject,
                                       std::vector<size_t>& rows) {
        index.RowsOf(task, Shared().SubprojectListPosition[static_cast<size_t>(subproject)], rows);
    };
    // With subproject 3 current, the range becomes 1 to 2.
    if (allSubprojects == -1) {
        inputs.sources.firstSubproject = 1;
        inputs.sources.lastSubproject = static_cast<int16_t>(Shared().CurrentSubproject - 1);
    }
    return WriteLoadFile(Shared().ProgramFolder / fileName, compute(inputs));
}

}  // namespace

Status ComputeTimeSheetResourceUsage() {
    const SharedState& shared = Shared();
    if (shared.Rows == RowMode::Tasks) {
        return Status::Ok();
    }
    const std::string& key = shared.ViewKey;
    if (key == ViewKeys::TimeSheetYear || key == ViewKeys::TimeSheetQuarter) {
        return BuildTimeSheetYearLoadFile();
    }
    double first = shared.ViewStartDate;
    int16_t days = 0;
    if (key == ViewKeys::TimeSheetDay) {
        days = 1;
    } else if (key == ViewKeys::TimeSheetMonth) {
        days = 31;
    } else if (key == ViewKeys::TimeSheetWeek) {
        // Only the local copy moves back to the Sunday; the shared view start date stays as it
        // was.
        first = SundayOnOrBefore(first);
        days = 7;
    } else {
        return Status::Ok();
    }
    return BuildTimeSheetDayLoadFile(first, days);
}

void RebuildTimeSheetLoads() {
    const TimeSheetState& sheet = TimeSheet();
    // Copied before the build because sheet refers to the live state, which the builders
    // overwrite. When a build fails twice in a row, the second finds its flag already set and no
    // message appears.
    const bool dayFailed = sheet.DayLoadBuildFailed;
    const bool yearFailed = sheet.YearLoadBuildFailed;
    const Status built = ComputeTimeSheetResourceUsage();
    if (!built &&
        ((sheet.DayLoadBuildFailed && !dayFailed) || (sheet.YearLoadBuildFailed && !yearFailed))) {
        ShowMessage("The resource loads cannot be shown: " + built.error(), buttons::kOkOnly,
                    "Error");
    }
}

Status BuildTimeSheetDayLoadFile(double& first, int16_t& days) {
    Status built = BuildLoadFile(kDayLoadFile, [&](const BuildInputs& inputs) {
        return ComputeDayLoads(inputs.rows, first, days, inputs.sources);
    });
    TimeSheet().DayLoadBuildFailed = !built;
    return built;
}

Status BuildTimeSheetYearLoadFile() {
    const SharedState& shared = Shared();
    const std::optional<int16_t> days = YearsToDays(shared.YearsShown);
    const double first = FirstDayOfMonth(shared.ViewStartDate);
    // Without a day count neither the row list nor the file is touched, but the error still sets
    // the year flag below, so it is reported like a failed build.
    Status built =
        days ? BuildLoadFile(kYearLoadFile,
                             [&](const BuildInputs& inputs) {
                                 return ComputeYearLoads(inputs.rows, first, *days, inputs.sources);
                             })
             : Status(Error{"No year load for " + std::to_string(shared.YearsShown) + " years"});
    TimeSheet().YearLoadBuildFailed = !built;
    return built;
}

}  // namespace kv
