#include "ui/timeline/resource_load_bars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "files/resource_load_file.h"
#include "timeline_chart_fixture.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// Sunday 7 January 2024 starts the week shown; standard days 8:00 to 12:00 and 13:00 to 17:00.
// Boxes are outlined dark blue ("800000"); loads fill light green ("80ff80") within the limit
// and light yellow ("80ffff") beyond it, task spans light blue ("lilac") and light red ("pink").
class ResourceLoadBars : public TimelineChartTest {
  protected:
    ResourceLoadBars() {
        Chart().SetHasBorder(false);
        MakeProject("bars", {{"One", {Task("A")}, {}}});
        Shared().Rows = RowMode::Resources;
    }

    template <class Record>
    void WriteFile(const std::vector<Record>& records) {
        const char* name = Record::kSlots == DayLoadRecord::kSlots ? kDayLoadFile : kYearLoadFile;
        ASSERT_TRUE(WriteLoadFile(Folder() / name, records).ok());
    }

    // Day k of the week, its working quarter-hours set to the value.
    static void FillWorkingDay(DayLoadRecord& record, int k, float value) {
        for (int q = 32; q <= 67; ++q) {
            if (q < 48 || q >= 52) {
                record.Load[static_cast<size_t>(k * 96 + q)] = value;
            }
        }
    }

    Texts Painted(const std::function<void()>& paint) {
        Chart().Cls();
        paint();
        return Drawn("box");
    }

    Texts PaintWeek() {
        Show("TimeSheet-Week", sun);
        return Painted([this] { PaintTimelineLoadByDays(sun, 7); });
    }

    const double sun = Date(2024, 1, 7);
};

TEST_F(ResourceLoadBars, AWeekFillsEachWorkingDayWithOneBoxAShiftColouredByTheLimit) {
    std::vector<DayLoadRecord> records(2);
    for (int k = 1; k <= 5; ++k) {
        FillWorkingDay(records[0], k, k == 3 ? 2 : 1);
    }
    records[0].Limit = 1;
    // No project resource of the row's name: every load is over the limit.
    FillWorkingDay(records[1], 4, 0.5f);
    records[1].Limit = kNoLoadLimit;
    WriteFile(records);
    Texts expected;
    for (int k = 1; k <= 5; ++k) {
        const std::string fill = k == 3 ? "80ffff" : "80ff80";
        for (const char* half : {"", ".5"}) {
            expected.push_back("box " + std::to_string(k) + half + " 2.2 0.5 0.6 800000/" + fill);
        }
    }
    expected.push_back("box 4 3.2 0.5 0.6 800000/80ffff");
    expected.push_back("box 4.5 3.2 0.5 0.6 800000/80ffff");
    EXPECT_EQ(PaintWeek(), expected);
}

TEST_F(ResourceLoadBars, ARunEndsWhereTheValueChanges) {
    std::vector<DayLoadRecord> records(1);
    records[0].Limit = 1;
    // Monday 8:00 to 9:00 at 1, 9:00 to 9:30 at 1.5, then critical and plain task spans.
    for (int q = 32; q <= 35; ++q) {
        records[0].Load[static_cast<size_t>(96 + q)] = 1;
    }
    records[0].Load[96 + 36] = 1.5f;
    records[0].Load[96 + 37] = 1.5f;
    records[0].Load[2 * 96 + 32] = kCriticalTaskSpanMarker;
    records[0].Load[2 * 96 + 33] = kTaskSpanMarker;
    WriteFile(records);
    EXPECT_EQ(PaintWeek(),
              Texts({"box 1 2.2 0.125 0.6 800000/80ff80", "box 1.125 2.2 0.063 0.6 800000/80ffff",
                     "box 2 2.3 0.031 0.4 800000/pink", "box 2.031 2.3 0.031 0.4 800000/lilac"}));
}

TEST_F(ResourceLoadBars, RowsFollowTheGridsTopRowAndStopAtTheVisibleRows) {
    std::vector<YearLoadRecord> records(4);
    for (size_t r = 0; r < records.size(); ++r) {
        records[r].Load[30 * (r + 1) + 1] = 1;
        records[r].Limit = 1;
    }
    WriteFile(records);
    Show("TimeSheet-Year", sun, 2);
    F_Timeline2().MSFlexGrid1.SetTopRow(3);
    EXPECT_EQ(Painted([] { PaintTimelineLoadYear(0, 365); }),
              Texts({"box 3 2.2 0.033 0.6 800000/80ff80", "box 4 3.2 0.033 0.6 800000/80ff80"}));
    // Rows past the file's last record stay empty.
    Show("TimeSheet-Year", sun, 5);
    F_Timeline2().MSFlexGrid1.SetTopRow(4);
    EXPECT_EQ(Painted([] { PaintTimelineLoadYear(0, 365); }),
              Texts({"box 4 2.2 0.033 0.6 800000/80ff80"}));
}

TEST_F(ResourceLoadBars, EachScaleMapsItsSlotsAcross) {
    std::vector<YearLoadRecord> years(1);
    for (int d = 1; d <= 730; ++d) {
        years[0].Load[static_cast<size_t>(d)] = d > 45 ? 1 : 0;
    }
    years[0].Limit = 1;
    WriteFile(years);
    // The quarter from January: 91 days over 12 columns; a load past its end reaches the edge.
    Show("TimeSheet-Quarter", sun);
    EXPECT_EQ(Painted([] { PaintTimelineLoadQuarter(0, 91); }),
              Texts({"box 5.934 2.2 6.066 0.6 800000/80ff80"}));
    // Two years: 30 days a column, beyond the 24 columns.
    Shared().YearsShown = 2;
    Show("TimeSheet-Year", sun);
    EXPECT_EQ(Painted([] { PaintTimelineLoadYear(0, 730); }),
              Texts({"box 1.5 2.2 22.833 0.6 800000/80ff80"}));

    // The day scale: column c shows the hour firstShown + c - 2.
    std::vector<DayLoadRecord> days(1);
    for (int q = 40; q <= 47; ++q) {
        days[0].Load[static_cast<size_t>(q)] = 1;
    }
    days[0].Limit = 1;
    WriteFile(days);
    const double mon = sun + 1;
    Show("TimeSheet-Day", mon);
    const TimelineDayHours hours = GetTimelineDayHours(mon);
    const std::string left = Number(10 - hours.firstShown + 1);
    EXPECT_EQ(Painted([&] { PaintTimelineLoadDay(mon, hours); }),
              Texts({"box " + left + " 2.2 2 0.6 800000/80ff80"}));
}

TEST_F(ResourceLoadBars, ThePaintersPutTheCanvasBack) {
    std::vector<DayLoadRecord> records(1);
    FillWorkingDay(records[0], 1, 1);
    WriteFile(records);
    Show("TimeSheet-Week", sun);
    Chart().SetFillColor(Rgb(1, 2, 3));
    Chart().SetForeColor(Rgb(4, 5, 6));
    Chart().SetFillStyle(FillStyle::Transparent);
    Chart().SetDrawWidth(3);
    EXPECT_EQ(PaintWeek().size(), 2u);
    EXPECT_EQ(Chart().FillColor(), Rgb(1, 2, 3));
    EXPECT_EQ(Chart().ForeColor(), Rgb(4, 5, 6));
    EXPECT_EQ(Chart().GetFillStyle(), FillStyle::Transparent);
    EXPECT_EQ(Chart().DrawWidth(), 1);
}

TEST_F(ResourceLoadBars, AMissingOrFailedFileDrawsNoBars) {
    EXPECT_EQ(PaintWeek(), Texts{});
    std::vector<DayLoadRecord> records(1);
    FillWorkingDay(records[0], 1, 1);
    WriteFile(records);
    Timeline().DayLoadBuildFailed = true;
    EXPECT_EQ(PaintWeek(), Texts{});
    // The year file's painters are not held back by the day file's failure.
    std::vector<YearLoadRecord> years(1);
    years[0].Load[1] = 1;
    years[0].Limit = 1;
    WriteFile(years);
    Show("TimeSheet-Year", sun);
    EXPECT_EQ(Painted([] { PaintTimelineLoadYear(0, 365); }),
              Texts({"box 0 2.2 0.033 0.6 800000/80ff80"}));
}

}  // namespace
}  // namespace kv::test
