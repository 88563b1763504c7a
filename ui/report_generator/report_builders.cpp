#include "ui/report_generator/report_builders.h"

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
void EmptyReport(const char* builder) {
    ReportLineStore& store = Reports().Store;
    store.BeginReport();
    pending(builder);
    store.FinishReport();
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
        constexpr const char* builders[] = {
            "BuildProjectListScheduleReport",     "BuildProjectListCostReport",
            "BuildProjectListExpendituresReport", "BuildProjectListStaffingReport",
            "BuildProjectListEarnedValueReport",  "BuildRemindersReport"};
        if (index >= 0 && index < static_cast<int>(std::size(builders))) {
            EmptyReport(builders[index]);
        }
        return;
    }
    constexpr const char* builders[] = {nullptr,
                                        "BuildCostSummaryReport",
                                        "BuildExpendituresReport",
                                        "BuildStaffingReport",
                                        "BuildStaffingReport",
                                        "BuildEarnedValueReport",
                                        "BuildCostByTaskReport",
                                        "BuildRemindersReport"};
    if (index == 0) {
        BuildProjectScheduleReport();
    } else if (index > 0 && index < static_cast<int>(std::size(builders))) {
        EmptyReport(builders[index]);
    }
}

}  // namespace kv
