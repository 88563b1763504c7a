#pragma once
// A project of several subprojects with the summary window's events and services; the services
// of the windows above recorded in `calls`.

#include <string>
#include <vector>

#include "forms/f_summary.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_summary_run.h"

namespace kv::test {

class SummaryTest : public OpenProjectTest<UiSummaryRun> {
  protected:
    SummaryTest() { RecordServicesAbove(UiSummaryRun::kLevel, calls); }

    // Subprojects "P1", "P2", ... with these task counts, titled "P1 title", ...
    void MakeSubprojects(const std::vector<int>& taskCounts) {
        std::vector<SubprojectPlan> plans;
        for (size_t s = 0; s < taskCounts.size(); ++s) {
            SubprojectPlan plan{"P" + std::to_string(s + 1), {}, {"Row"}};
            for (int t = 0; t < taskCounts[s]; ++t) {
                plan.tasks.push_back(Task("task", 0, static_cast<int16_t>(t)));
            }
            plans.push_back(plan);
        }
        MakeProject("Summary", plans);
    }

    static F_SummaryForm& Window() { return F_Summary(); }
    static FlexGrid& List() { return F_Summary().MSFlexGrid1; }
    // The titles in the list's order.
    static std::vector<std::string> ListedTitles() {
        std::vector<std::string> titles;
        for (int row = 1; row < List().Rows(); ++row) {
            titles.push_back(List().TextMatrix(row, 1));
        }
        return titles;
    }

    std::vector<std::string> calls;
};

}  // namespace kv::test
