#include "ui/timesheet/timesheet_load_bars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/resource_load_file.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_chart.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_refresh.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// Standard days 8:00 to 12:00 and 13:00 to 17:00 (working quarter-hours 32 to 47 and 52 to
// 67). Boxes are outlined dark blue ("800000"); loads fill light green ("80ff80") within the
// limit and light yellow ("80ffff") beyond it, task spans light blue ("lilac") and light red
// ("pink"). Every surface is scaled as the screen: legend, then the time columns; two header
// rows, then the rows shown.
class TimeSheetLoadBars : public TimeSheetTest {
  protected:
    TimeSheetLoadBars() {
        Open({Task("A")});
        Shared().Rows = RowMode::Resources;
    }

    // One task from the start of Monday to the end of its working day `end`, of the one resource.
    void OneTaskOfTheCrew(double end) {
        TaskPlan task = Task("Dig");
        task.resources = 1;
        MakeProject("loads", {{"One", {task}, {}}});
        EditTask(1, [this, end](TaskRecord& record) {
            record.Start = mon;
            record.StartUnit = 0;
            record.End = end;
            record.EndUnit = 31;
        });
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1].Name = FixedText("Crew 1", 30);
        Shared().ProjectResources[1].Amount = 1;
    }

    template <class Record>
    void WriteFile(const std::vector<Record>& records) {
        const char* name = Record::kSlots == DayLoadRecord::kSlots ? kDayLoadFile : kYearLoadFile;
        ASSERT_TRUE(WriteLoadFile(Folder() / name, records).ok());
    }

    static void Fill(DayLoadRecord& record, int from, int to, float value) {
        for (int s = from; s <= to; ++s) {
            record.Load[static_cast<size_t>(s)] = value;
        }
    }

    // Painted on the canvas scaled as the screen; the canvas's line width checked back at 1.
    static Texts Painted(Canvas& canvas, const std::function<Status()>& paint) {
        const SharedState& shared = kv::Shared();
        canvas.Cls();
        canvas.Scale(0, 0, shared.TimeSheetLegendWidth + shared.TimeSheetColumns,
                     shared.TimeSheetHeaderRows + shared.TimeSheetRowsPerScreen);
        canvas.SetDrawWidth(3);
        EXPECT_TRUE(paint().ok());
        EXPECT_EQ(canvas.DrawWidth(), 1);
        return DrawnItems(canvas, "box");
    }

    const double sun = Date(2024, 1, 7);
    const double mon = sun + 1;
};

TEST_F(TimeSheetLoadBars, EverySurfaceDrawsTheWeeksRunsOverTheWorkingTimeAlone) {
    Show("TimeSheet-Week", sun);
    ASSERT_EQ(Shared().TimeSheetLegendWidth, 2);
    std::vector<DayLoadRecord> records(3);
    // Monday: the whole working day within the limit; Wednesday afternoon above it.
    Fill(records[0], 96 + 32, 96 + 47, 1);
    Fill(records[0], 96 + 52, 96 + 67, 1);
    Fill(records[0], 3 * 96 + 52, 3 * 96 + 67, 2);
    records[0].Limit = 1;
    // Tuesday afternoon and Wednesday morning of a critical task; Thursday's of another.
    Fill(records[1], 2 * 96 + 52, 2 * 96 + 67, kCriticalTaskSpanMarker);
    Fill(records[1], 3 * 96 + 32, 3 * 96 + 47, kCriticalTaskSpanMarker);
    Fill(records[1], 4 * 96 + 40, 4 * 96 + 47, kTaskSpanMarker);
    records[1].Limit = kNoLoadLimit;
    // Slot 0 is never drawn.
    records[2].Load[0] = 1;
    WriteFile(records);
    const Texts expected{
        "box 3 2.2 0.5 0.6 800000/80ff80",
        "box 3.5 2.2 0.5 0.6 800000/80ff80",
        "box 5.5 2.2 0.5 0.6 800000/80ffff",
        // The night takes no width: Tuesday's run ends where Wednesday's begins.
        "box 4.5 3.3 0.5 0.4 800000/pink",
        "box 5 3.3 0.5 0.4 800000/pink",
        "box 6.25 3.3 0.25 0.4 800000/lilac",
    };
    double first = sun;
    int16_t days = 7;
    EXPECT_EQ(Painted(Grid(), [&] { return PaintTimeSheetLoadByDays(first, days); }), expected);
    EXPECT_EQ(Painted(F_MAIN1().Picture19, [&] { return DrawPictureLoadByDays(first, days); }),
              expected);
    EXPECT_EQ(Painted(*Platform().printer, [&] { return PrintLoadByDays(first, days); }), expected);
}

TEST_F(TimeSheetLoadBars, TheRowsFollowTheTopRowAndChangesOfValueShareAnEdge) {
    Show("TimeSheet-Month", mon);
    std::vector<DayLoadRecord> records(2);
    Fill(records[1], 32, 39, 1);
    Fill(records[1], 40, 47, 2);
    records[1].Limit = 1;
    WriteFile(records);
    TimeSheet().FirstShownRow = 2;
    double first = mon;
    int16_t days = 31;
    // Legend 10; Monday's first two working hours, then two more above the limit.
    EXPECT_EQ(Painted(Grid(), [&] { return PaintTimeSheetLoadByDays(first, days); }),
              Texts({"box 10 2.2 0.25 0.6 800000/80ff80", "box 10.25 2.2 0.25 0.6 800000/80ffff"}));
}

TEST_F(TimeSheetLoadBars, TheDayScaleDrawsQuarterHoursInTheirClockHoursColumns) {
    Show("TimeSheet-Day", mon);
    Shared().TimeSheetColumns = 12;
    std::vector<DayLoadRecord> records(1);
    // 6:00 to 8:00, and 9:15 to 9:30.
    Fill(records[0], 24, 31, 1);
    Fill(records[0], 37, 37, 1);
    records[0].Limit = 1;
    WriteFile(records);
    double date = mon;
    int16_t firstHour = 7;
    int16_t unused = 0;
    const double legend = Shared().TimeSheetLegendWidth;
    EXPECT_EQ(
        Painted(Grid(),
                [&] { return PaintTimeSheetLoadDay(date, firstHour, unused, unused, unused); }),
        Texts({"box " + DrawnNumber(legend) + " 2.2 2 0.6 800000/80ff80",
               "box " + DrawnNumber(legend + 3.25) + " 2.2 0.25 0.6 800000/80ff80"}));
}

TEST_F(TimeSheetLoadBars, TheYearTakesThirtyDaysAColumnAndTheQuarterTwelveColumns) {
    Show("TimeSheet-Year", mon);
    ASSERT_EQ(Shared().TimeSheetLegendWidth, 3);
    std::vector<YearLoadRecord> records(1);
    records[0].Load[1] = 1;
    for (int d = 300; d <= 365; ++d) {
        records[0].Load[static_cast<size_t>(d)] = 3;
    }
    records[0].Limit = 2;
    WriteFile(records);
    double first = mon;
    int16_t days = 365;
    EXPECT_EQ(Painted(Grid(), [&] { return PaintTimeSheetLoadYear(first, days); }),
              Texts({"box 3 2.2 0.033 0.6 800000/80ff80", "box 12.967 2.2 2.2 0.6 800000/80ffff"}));
    // Over a quarter of D days the last day ends at the twelfth column's edge.
    Show("TimeSheet-Quarter", mon);
    int16_t quarterDays = 365;
    EXPECT_EQ(Painted(Grid(), [&] { return PaintTimeSheetLoadQuarter(first, quarterDays); }).back(),
              "box " + DrawnNumber(Shared().TimeSheetLegendWidth + 12.0 * 299 / 365) + " 2.2 " +
                  DrawnNumber(12.0 * 66 / 365) + " 0.6 800000/80ffff");
    int16_t none = 0;
    EXPECT_EQ(Painted(Grid(), [&] { return PaintTimeSheetLoadQuarter(first, none); }), Texts{});
}

TEST_F(TimeSheetLoadBars, TheChartPaintsTheLoadsOfItsScaleFromTheRebuiltFile) {
    OneTaskOfTheCrew(mon);
    auto chart = [this](const char* viewKey, double start) {
        Show(viewKey, start);
        EXPECT_TRUE(ComputeTimeSheetResourceUsage().ok());
        Grid().Cls();
        double date = start;
        DrawTimeSheetChart(date);
        return DrawnItems(Grid(), "box");
    };
    // The week from the Sunday before Wednesday: Monday is its second column.
    EXPECT_EQ(chart("TimeSheet-Week", mon + 2),
              Texts({"box 3 2.2 0.5 0.6 800000/80ff80", "box 3.5 2.2 0.5 0.6 800000/80ff80"}));
    // The year from 1 January: Monday 8 January is day 8.
    EXPECT_EQ(chart("TimeSheet-Year", mon + 2),
              Texts({"box " + DrawnNumber(3 + 7.0 / 30) + " 2.2 0.033 0.6 800000/80ff80"}));
}

// A build of the load file that fails at a step of the view (its temporary's place taken): told
// once, in a message, and no bar is drawn from what the file holds meanwhile, though another
// build (the timeline window's) has filled it since, until a build of the view succeeds again.
TEST_F(TimeSheetLoadBars, AFailedBuildIsToldOnceAndDrawsNoBarOfAnotherBuild) {
    OneTaskOfTheCrew(mon + 21);
    Show("TimeSheet-Week", mon);
    // The load bars after a press of the week's "<" or ">" button, or a redraw alone: the boxes
    // outlined dark blue.
    auto bars = [](const std::function<void()>& draw) {
        Grid().Cls();
        draw();
        Texts drawn;
        for (const std::string& box : DrawnItems(Grid(), "box")) {
            if (box.find(" 800000/") != std::string::npos) {
                drawn.push_back(box);
            }
        }
        return drawn;
    };
    auto step = [&](int16_t button) {
        return bars([button]() mutable { StepTimeSheetView(button); });
    };
    const int16_t back = 2;
    const int16_t on = 3;
    EXPECT_NE(step(on), Texts{});
    const std::filesystem::path blocked = TemporaryFileFor(Folder() / kDayLoadFile);
    std::filesystem::create_directory(blocked);
    Boxes().QueueAnswer(answer::kOk);
    EXPECT_EQ(step(on), Texts{});
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
    EXPECT_TRUE(Boxes().Shown()[0].prompt.starts_with("The resource loads cannot be shown: "))
        << Boxes().Shown()[0].prompt;
    EXPECT_EQ(step(back), Texts{});
    EXPECT_EQ(Boxes().Shown().size(), 1u);

    std::filesystem::remove(blocked);
    std::vector<DayLoadRecord> other(1);
    Fill(other[0], 96 + 32, 96 + 47, 1);
    other[0].Limit = 1;
    WriteFile(other);
    EXPECT_EQ(bars(RedrawTimeSheet), Texts{});
    EXPECT_NE(step(back), Texts{});
}

TEST_F(TimeSheetLoadBars, AMissingFileIsAnErrorAndDrawsNothing) {
    Show("TimeSheet-Year", mon);
    std::filesystem::remove(Folder() / kYearLoadFile);
    double first = mon;
    int16_t days = 365;
    Grid().Cls();
    EXPECT_FALSE(PaintTimeSheetLoadYear(first, days).ok());
    EXPECT_EQ(Drawn("box"), Texts{});
}

}  // namespace
}  // namespace kv::test
