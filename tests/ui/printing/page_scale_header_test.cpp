/*
 * Compares the scale header and grid of a page with the screen's grid for the same view. Show
 * writes the view, start date and column count into shared state before either is drawn.
 * DrawPictureScaleHeader draws on the page picture and DrawTimeSheetGridOn on a cleared copy of
 * it, so positions can be compared directly. The tests cover line colours, day-off shading and the
 * quarter day counts that the picture and printer calls write.
 */
#include "ui/printing/page_scale_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "printing_fixture.h"
#include "tests/ui/timeline/drawn_items.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_background.h"

namespace kv::test {
namespace {

// A page frame of legend 10, two header rows and 20 body rows on the page picture.
class PageScaleHeader : public PrintingTest {
  protected:
    PageScaleHeader() {
        MakeProject("page", {{"One", {Task("A")}, {}}});
        SharedState& shared = kv::Shared();
        shared.TimeSheetLegendWidth = 10;
        shared.TimeSheetHeaderRows = 2;
        shared.TimeSheetRowsPerScreen = 20;
        Canvas& picture = F_MAIN1().Picture19;
        picture.SetDeviceSize(41 * 300, 22 * 300);
        picture.Scale(0, 0, 41, 22);
    }

    // With the legend of 10, 31 columns end at 41, the picture's right edge, and 7 columns end at
    // 17.
    static void Show(const char* viewKey, double start, float columns) {
        kv::Shared().ViewKey = viewKey;
        kv::Shared().ViewStartDate = start;
        kv::Shared().TimeSheetColumns = columns;
    }

    static std::vector<std::string> Lines(const Canvas& canvas, const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : DrawnItems(canvas, "line")) {
            if (line.starts_with(prefix)) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(PageScaleHeader, ColumnAndRowLinesRunBlackThroughTheBodyWhereTheScreenGreysThem) {
    Show("TimeSheet-Month", DayNumberFromDate(2026, 1, 15), 31);
    DrawPictureScaleHeader();
    const Canvas& picture = F_MAIN1().Picture19;
    // 1 February, the 18th column, begins at a double line; the 17th column's line is single.
    EXPECT_EQ(Lines(picture, "line 27"),
              (std::vector<std::string>{"line 27 0 27 2 black", "line 27 2 27 22 black",
                                        "line 27.1 0 27.1 2 black", "line 27.1 2 27.1 22 black"}));
    // A column line is drawn in two pieces that meet at 2, the bottom of the header, so its body
    // part can have a colour of its own.
    EXPECT_EQ(Lines(picture, "line 26 "),
              (std::vector<std::string>{"line 26 0 26 2 black", "line 26 2 26 22 black"}));
    const std::vector<std::string> rows = Lines(picture, "line 10 ");
    // The line at 21 begins the last body row and must be drawn exactly once.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& line) { return line.ends_with("41 21 black"); }),
              1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "line 10 2 41 2 black w2"), rows.end());

    // The screen's grid, drawn alike, greys the body lines.
    Canvas screen(picture);
    screen.Cls();
    DrawTimeSheetGridOn(screen, {});
    EXPECT_EQ(Lines(screen, "line 26 "),
              (std::vector<std::string>{"line 26 0 26 2 black", "line 26 2 26 22 grey"}));
}

TEST_F(PageScaleHeader, AWeekdayHolidayTakesTheCustomDaysGreyWhereTheScreenTakesSilver) {
    // Sunday 11 January 2026 to Saturday 17: a holiday on Tuesday and on Saturday.
    InsertHoliday(DayNumberFromDate(2026, 1, 13));
    InsertHoliday(DayNumberFromDate(2026, 1, 17));
    // Both holidays stay in place for the two views. Sunday is at column 10, so Tuesday is at 12
    // and Saturday at 16; the boxes cover the 20 body rows from 2 down.
    for (const char* viewKey : {"TimeSheet-Week", "TimeSheet-Month"}) {
        Show(viewKey, DayNumberFromDate(2026, 1, 11), 7);
        Canvas& picture = F_MAIN1().Picture19;
        picture.Cls();
        DrawPictureScaleHeader();
        // The page draws Saturday twice, the custom grey first and the day-off colour after it, so
        // the order of the items matters. Only the weekday holiday is left with the custom grey
        // alone.
        EXPECT_EQ(DrawnItems(picture, "box"),
                  (std::vector<std::string>{"box 10 2 1 20 dayoff/=", "box 12 2 1 20 custom/=",
                                            "box 16 2 1 20 custom/=", "box 16 2 1 20 dayoff/="}))
            << viewKey;
        Canvas screen(picture);
        screen.Cls();
        DrawTimeSheetGridOn(screen, {});
        EXPECT_EQ(DrawnItems(screen, "box"),
                  (std::vector<std::string>{"box 10 2 1 20 dayoff/=", "box 12 2 1 20 dayoff/=",
                                            "box 16 2 1 20 dayoff/="}))
            << viewKey;
    }
}

TEST_F(PageScaleHeader, OnlyThePrintersQuarterBecomesTheTimelineWindowsQuarter) {
    Show("TimeSheet-Quarter", DayNumberFromDate(2026, 11, 1), 12);
    // No quarter has 5 days, so this value shows whether a call overwrites the timeline's count.
    // The quarter from 1 November has 30 + 31 + 31 = 92 days.
    Timeline().QuarterDayCount = 5;
    DrawPictureScaleHeader();
    EXPECT_EQ(kv::Shared().TimeSheetQuarterDayCount, 92);
    EXPECT_EQ(Timeline().QuarterDayCount, 5);
    // The last Sunday of the quarter, 31 January, keeps its line but has no number.
    const double lastSunday = 10 + 12.0 * 91 / 92;
    // 31 January is 91 days after the start, which puts its line at 10 + 12 × 91 / 92 = 21.87, in
    // the second header row.
    const std::vector<std::string> drawn = DrawnItems(F_MAIN1().Picture19, "line text");
    EXPECT_NE(
        std::find(drawn.begin(), drawn.end(),
                  "line " + DrawnNumber(lastSunday) + " 1 " + DrawnNumber(lastSunday) + " 2 black"),
        drawn.end());
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [&](const std::string& item) {
                                return item.starts_with("text " + DrawnNumber(lastSunday));
                            }),
              0);

    // Zeroed so that the 92 below must come from the printer call, which also sets the timeline's
    // count.
    kv::Shared().TimeSheetQuarterDayCount = 0;
    PrintScaleHeader();
    EXPECT_EQ(kv::Shared().TimeSheetQuarterDayCount, 92);
    EXPECT_EQ(Timeline().QuarterDayCount, 92);
}

}  // namespace
}  // namespace kv::test
