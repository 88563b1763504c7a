// The fixed-width text reports show their lines in the view of long lines, which holds the
// report as the dialog's box does.

#include <gtest/gtest.h>

#include <string>

#include "forms/f_earned_value.h"
#include "forms/f_expenditures.h"
#include "forms/f_project_cost.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "platform/qt/line_text_view.h"
#include "tests/support/qt_program.h"
#include "ui/reports/reports_handlers.h"

namespace kv::test {
namespace {

// Runs five reports through one table-driven sequence: open the report, settle, find the widget
// behind its text box, then compare the widget's text with the box's.
class ReportBoxesQt : public QtProgramTest {};

TEST_F(ReportBoxesQt, EveryTextReportShowsItsLinesInTheViewOfLongLines) {
    const struct {
        // Only labels failures, since the rows share the same checks.
        const char* report;
        void (*open)();
        // A function rather than a reference, so the form is not asked for until its report has
        // been opened.
        TextBox& (*box)();
    } rows[] = {
        {"Project Data", OpenProjectDataReport, []() -> TextBox& { return F_Reports1().Text1; }},
        {"Task Costs", OpenExpenseReport, []() -> TextBox& { return F_Reports2().Text1; }},
        {"Project Cost", OpenCostSummary, []() -> TextBox& { return F_ProjectCost().Text1; }},
        {"Earned Value", OpenEarnedValueReport, []() -> TextBox& { return F_EarnedValue().Text1; }},
        {"Expenditures", OpenExpendituresSummary,
         []() -> TextBox& { return F_Expenditures().Text1; }},
    };
    for (const auto& row : rows) {
        row.open();
        Settle();
        TextBox& box = row.box();
        auto* view = dynamic_cast<LineTextView*>(Backend().WidgetOf(box));
        // The cast gives null for any other widget type, so this ends the test, later rows
        // included, before the pointer is used.
        ASSERT_NE(view, nullptr) << row.report;
        EXPECT_TRUE(view->isVisible()) << row.report;
        // Two empty texts would pass the comparison below.
        EXPECT_FALSE(box.Text().empty()) << row.report;
        EXPECT_EQ(view->Text(), box.Text()) << row.report;
        box.Parent().Hide();
    }
}

}  // namespace
}  // namespace kv::test
