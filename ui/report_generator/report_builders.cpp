/*
 * Turns a position in one of two report lists into a name, a check box mask and a builder call.
 * RunReportBuilder picks the list from the calling window at the moment it runs, while ReportNames
 * and DataBoxMask take the choice as an argument, so a caller passes SummaryFlavour() to keep all
 * three on the same list. Nothing but the position ties them together: name, mask row and switch
 * case must stay in the same order.
 */
#include "ui/report_generator/report_builders.h"

#include <iterator>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "ui/report_generator/cost_by_task_report.h"
#include "ui/report_generator/cost_summary_report.h"
#include "ui/report_generator/earned_value_generator_report.h"
#include "ui/report_generator/expenditures_generator_report.h"
#include "ui/report_generator/project_list_schedule_report.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/reminders_report.h"
#include "ui/report_generator/staffing_report.h"

namespace kv {

namespace {

// An entry added in the middle shifts the later positions, so its mask row and its case in
// RunOutlineBuilder have to move with it.
constexpr const char* kOutlineReports[] = {"Project Schedule",     "Cost Summary",   "Expenditures",
                                           "Staffing-Assignments", "Staffing-Costs", "Earned Value",
                                           "Cost By Task",         "Reminders"};
constexpr const char* kSummaryReports[] = {"Project Schedule", "Cost Summary", "Expenditures",
                                           "Staffing",         "Earned Value", "Reminders"};

// One row per name. DataBoxMask tests the index against the number of names alone, so a missing
// row would be read past the array's end. For example, "NNNNNYNNN" for Reminders enables only
// Check1(5).
constexpr const char* kOutlineMasks[] = {"YYYYYYNNN", "NNNNNNNNN", "NNNNNNNNN", "NNNNNYNNN",
                                         "NNNNNNNNN", "NNNNNNNNN", "YNNYNNNNN", "NNNNNYNNN"};
constexpr const char* kSummaryMasks[] = {"NYNNNYYNN", "NNNNNNNNN", "NNNNNNNNN",
                                         "NNNNNNNNN", "NNNNNNNNN", "NNNNNYNNN"};

void RunSummaryBuilder(int index) {
    switch (index) {
        case 0:
            BuildProjectListScheduleReport();
            break;
        case 1:
            BuildProjectListCostReport();
            break;
        case 2:
            BuildProjectListExpendituresReport();
            break;
        case 3:
            BuildProjectListStaffingReport();
            break;
        case 4:
            BuildProjectListEarnedValueReport();
            break;
        case 5:
            BuildRemindersReport();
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
            BuildCostSummaryReport();
            break;
        case 2:
            BuildExpendituresReport();
            break;
        case 3:
            // Positions 3 and 4 share one builder; the argument tells the assignments report (0)
            // from the costs report (-1).
            BuildStaffingReport(0);
            break;
        case 4:
            BuildStaffingReport(-1);
            break;
        case 5:
            BuildEarnedValueReport();
            break;
        case 6:
            BuildCostByTaskReport();
            break;
        case 7:
            BuildRemindersReport();
            break;
        default:
            break;
    }
}

}  // namespace

bool SummaryFlavour() {
    // Lower-casing first makes the case of the stored name irrelevant. The name is read anew at
    // each call, so the answer changes with the shared state.
    return ToLowerCp1252(Shared().CallingFormName) == "f_summary";
}

KeptSubproject::Storing CallerStoring() {
    return SummaryFlavour() ? KeptSubproject::Storing::AlreadyStored
                            : KeptSubproject::Storing::Store;
}

SubprojectWalk ListedSubprojects(bool all) {
    return {.all = all, .order = SubprojectOrder::AsListed, .makesCurrent = true};
}

const char* const* ReportNames(bool summary, int& count) {
    count = summary ? static_cast<int>(std::size(kSummaryReports))
                    : static_cast<int>(std::size(kOutlineReports));
    return summary ? kSummaryReports : kOutlineReports;
}

const char* DataBoxMask(bool summary, int index) {
    int count = 0;
    ReportNames(summary, count);
    // A list with nothing selected may pass -1; the all-N mask then enables no box.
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
