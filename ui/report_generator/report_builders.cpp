#include "ui/report_generator/report_builders.h"

#include <functional>
#include <iterator>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/pending.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_state.h"

namespace kv {

namespace {

constexpr const char* kOutlineReports[] = {"Project Schedule",     "Cost Summary",   "Expenditures",
                                           "Staffing-Assignments", "Staffing-Costs", "Earned Value",
                                           "Cost By Task",         "Reminders"};
constexpr const char* kSummaryReports[] = {"Project Schedule", "Cost Summary", "Expenditures",
                                           "Staffing",         "Earned Value", "Reminders"};

constexpr const char* kOutlineMasks[] = {"YYYYYYNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNYNNN",
                                         "NNNNNNNNN", "NNNNNNNNN", "YNNYNNNNN", "NNNNNYNNN"};
constexpr const char* kSummaryMasks[] = {"NYNNNYYNN", "NNNNNNNNN", "NNNNNNNNN",
                                         "NNNNNNNNN", "NNNNNNNNN", "NNNNNYNNN"};

// A report whose builder is still to come: an empty report in its place.
void EmptyReport(const std::function<void()>& markPending) {
    ReportLineStore& store = ReportGenerator().Store;
    store.BeginReport();
    markPending();
    store.FinishReport();
}

void RunSummaryBuilder(int index) {
    switch (index) {
        case 0:
            EmptyReport([] { pending("BuildProjectListScheduleReport"); });
            break;
        case 1:
            EmptyReport([] { pending("BuildProjectListCostReport"); });
            break;
        case 2:
            EmptyReport([] { pending("BuildProjectListExpendituresReport"); });
            break;
        case 3:
            EmptyReport([] { pending("BuildProjectListStaffingReport"); });
            break;
        case 4:
            EmptyReport([] { pending("BuildProjectListEarnedValueReport"); });
            break;
        case 5:
            EmptyReport([] { pending("BuildRemindersReport"); });
            break;
        default:
            break;
    }
}

void RunOutlineBuilder(int index) {
    switch (index) {
        case 0:
            BuildProjectScheduleReport();
            break;
        case 1:
            EmptyReport([] { pending("BuildCostSummaryReport"); });
            break;
        case 2:
            EmptyReport([] { pending("BuildExpendituresReport"); });
            break;
        case 3:
        case 4:
            EmptyReport([] { pending("BuildStaffingReport"); });
            break;
        case 5:
            EmptyReport([] { pending("BuildEarnedValueReport"); });
            break;
        case 6:
            EmptyReport([] { pending("BuildCostByTaskReport"); });
            break;
        case 7:
            EmptyReport([] { pending("BuildRemindersReport"); });
            break;
        default:
            break;
    }
}

}  // namespace

bool SummaryFlavour() {
    return ToLowerCp1252(Shared().CallingFormName) == "f_summary";
}

const char* const* ReportNames(bool summary, int& count) {
    count = summary ? static_cast<int>(std::size(kSummaryReports))
                    : static_cast<int>(std::size(kOutlineReports));
    return summary ? kSummaryReports : kOutlineReports;
}

const char* DataBoxMask(bool summary, int index) {
    int count = 0;
    ReportNames(summary, count);
    if (index < 0 || index >= count) {
        return "NNNNNNNNN";
    }
    return summary ? kSummaryMasks[index] : kOutlineMasks[index];
}

void RunReportBuilder(int index) {
    if (SummaryFlavour()) {
        RunSummaryBuilder(index);
    } else {
        RunOutlineBuilder(index);
    }
}

}  // namespace kv
