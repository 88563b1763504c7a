/*
 * Opens the calendar from the summary window and checks the hand-over both ways: the summary is
 * disabled with its form name left in the shared state, and closing the calendar enables it and
 * fills it again from the summary records.
 */
#include "ui/summary/summary_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/fixed_text.h"
#include "forms/f_calendar.h"
#include "tests/ui/summary/summary_fixture.h"
#include "ui/calendar/calendar_commit.h"

namespace kv::test {
namespace {

class SummaryCalendarTest : public SummaryTest {};

TEST_F(SummaryCalendarTest, TheCalendarDisablesTheSummaryWindowAndNamesIt) {
    OpenCalendarFromSummary();
    // Shown as the working calendar: full size, without the picker's Select buttons.
    EXPECT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(F_Calendar().Height(), 6495);
    EXPECT_FALSE(F_Calendar().Command2(2).Visible());
    EXPECT_FALSE(F_Summary().Enabled());
    EXPECT_EQ(Shared().CallingFormName, "F_Summary");
}

TEST_F(SummaryCalendarTest, DoneAndCancelGiveTheSummaryBackRefreshedFromItsRecords) {
    MakeSubprojects({1, 2});
    const std::pair<void (*)(), std::string> closes[] = {{CommitCalendarEditor, "After done"},
                                                         {CancelCalendarEditor, "After cancel"}};
    for (const auto& [close, title] : closes) {
        OpenCalendarFromSummary();
        // The record changes while the calendar is open, so Text1 can show the title only if
        // closing reads the records again. Each close has its own title, so the second pass cannot
        // succeed on leftover text.
        Shared().SummaryRecords[1].Title = FixedText(title, 75);
        close();
        EXPECT_FALSE(F_Calendar().Visible()) << title;
        EXPECT_TRUE(F_Summary().Enabled()) << title;
        EXPECT_EQ(Window().Text1.Text(), title);
    }
}

}  // namespace
}  // namespace kv::test
