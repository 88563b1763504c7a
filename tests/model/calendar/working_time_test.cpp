/*
 * Tests the arithmetic that turns a start or an end and a duration into a date and a working unit,
 * using running totals of working quarters for 1024 days from a base date. Fixed examples pin the
 * results, the edges of the table and its rebuilds. A randomised test then compares the functions
 * with two local models, LiteralArithmetic and Walker. The table and its base live in the shared
 * calendar, so a result can depend on what an earlier call built.
 */
#include "model/calendar/working_time.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/numbers.h"
#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"

namespace kv::test {
namespace {

// Gathers the returned date and the two output arguments of one call. The unit is the zero-based
// working quarter within the date; the flag is 0 for a found end and -1 for a failure.
struct Span {
    double date;
    int16_t unit;
    int16_t flag;
};

class WorkingTime : public CalendarTest {
  protected:
    Span Add(double start, int16_t unit, int16_t days, int16_t units) {
        // The -7 shows whether a failed call left the unit alone, and 9 is neither of the expected
        // flags, so an unset flag is noticed.
        Span out{0, -7, 9};
        out.date = AddWorkingTime(Calendar(), start, unit, days, units, out.unit, out.flag);
        return out;
    }
    Span Subtract(double end, int16_t unit, int16_t days, int16_t units) {
        Span out{0, -7, 9};
        out.date = SubtractWorkingTime(Calendar(), end, unit, days, units, out.unit, out.flag);
        return out;
    }
    // What the task date computation does: on -1 rebuild from its own date and call once more.
    Span AddAsCallersDo(double start, int16_t unit, int16_t days, int16_t units) {
        Span out = Add(start, unit, days, units);
        // A -1 can mean just that the span runs off the table. A base at the start leaves the
        // whole table ahead for the second call, whose answer is final.
        if (out.flag == -1) {
            BuildWorkUnitTable(Calendar(), start);
            out = Add(start, unit, days, units);
        }
        return out;
    }
    Span SubtractAsCallersDo(double end, int16_t unit, int16_t days, int16_t units) {
        Span out = Subtract(end, unit, days, units);
        if (out.flag == -1) {
            BuildWorkUnitTable(Calendar(), end);
            out = Subtract(end, unit, days, units);
        }
        return out;
    }
};

void ExpectSpan(const Span& got, double date, int16_t unit) {
    EXPECT_EQ(got.flag, 0);
    EXPECT_EQ(got.date, date);
    EXPECT_EQ(got.unit, unit);
}

TEST_F(WorkingTime, WorkedExamplesOnTheDefaultCalendar) {
    // An earlier base keeps these dates inside the table, so the last check can show that no call
    // rebuilt it.
    BuildWorkUnitTable(Calendar(), mon - 30);
    ExpectSpan(Add(mon, 0, 1, 0), mon, 31);
    // The span is 32 + 4 = 36 quarters: Monday takes 32 and Tuesday 4, the last of them unit 3.
    ExpectSpan(Add(mon, 0, 1, 4), tue, 3);
    ExpectSpan(Add(fri, 16, 0, 20), monNext, 3);
    ExpectSpan(Add(fri, 31, 0, 2), monNext, 0);
    ExpectSpan(Add(sat, 0, 0, 1), mon, 0);
    // Unit 40 is past Monday's 32, so the start runs on: position 41 less 32 is Tuesday's ninth
    // quarter, unit 8.
    ExpectSpan(Add(mon, 40, 0, 1), tue, 8);
    ExpectSpan(Add(mon, 0, 0, 1), mon, 0);
    // The end quarter is counted in: Tuesday's units 3 to 0 make 4, and the other 28 reach from
    // Monday's unit 31 down to 4. The addition below covers the same span forwards.
    ExpectSpan(Subtract(tue, 3, 1, 0), mon, 4);
    ExpectSpan(Add(mon, 4, 1, 0), tue, 3);
    EXPECT_EQ(calendar.WorkUnitTableBase, mon - 30);
}

TEST_F(WorkingTime, ZeroDurationLeavesDateUnitAndTableAlone) {
    BuildWorkUnitTable(Calendar(), mon);
    // Both dates lie before the base and Saturday does not work, yet nothing is moved and no table
    // is built.
    ExpectSpan(Add(sat, 5, 0, 0), sat, 5);
    ExpectSpan(Subtract(sat - 40, 6, 0, 0), sat - 40, 6);
    EXPECT_EQ(calendar.WorkUnitTableBase, mon);
}

TEST_F(WorkingTime, StartBeforeTheBaseRebuildsFromTheStart) {
    BuildWorkUnitTable(Calendar(), tue);
    ExpectSpan(Add(mon, 0, 1, 4), tue, 3);
    EXPECT_EQ(calendar.WorkUnitTableBase, mon);
}

// Every day works 32 quarters, so day base + k holds positions 32k + 1 to 32k + 32.
TEST_F(WorkingTime, EndOnTheTablesLastDayNeedsTheCallersRebuild) {
    WorkEveryDay();
    const double base = mon;
    BuildWorkUnitTable(Calendar(), base);
    ExpectSpan(Add(base + 1000, 0, 23, 0), base + 1022, 31);
    // One day more than above ends on base + 1023. The table covers that day, but the call still
    // reports -1.
    const Span out = Add(base + 1000, 0, 24, 0);
    EXPECT_EQ(out.flag, -1);
    // A failure returns kToday as its date, so the flag must be read before the date is used.
    EXPECT_EQ(out.date, kToday);
    EXPECT_EQ(out.unit, -7);
    EXPECT_EQ(calendar.WorkUnitTableBase, base);
    BuildWorkUnitTable(Calendar(), base + 1000);
    ExpectSpan(Add(base + 1000, 0, 24, 0), base + 1023, 31);
}

TEST_F(WorkingTime, SubtractFromAnEndAfterTheTableBuildsBack) {
    BuildWorkUnitTable(Calendar(), mon);
    const double end = mon + 7 * 300 + 1;  // a Tuesday
    ExpectSpan(Subtract(end, 3, 1, 0), end - 1, 4);
    // The end becomes the last of the table's 1024 days, which leaves the other 1023 for spans
    // reaching back.
    EXPECT_EQ(calendar.WorkUnitTableBase, end - 1023);
}

TEST_F(WorkingTime, SubtractToBeforeTheBaseFails) {
    BuildWorkUnitTable(Calendar(), tue);
    // The end is before the base, and unlike Add this call does not rebuild the table to reach it.
    const Span early = Subtract(mon, 31, 1, 0);
    EXPECT_EQ(early.flag, -1);
    EXPECT_EQ(early.date, kToday);
    EXPECT_EQ(early.unit, -7);
    // Three days ending on Wednesday start on Monday, one day before the base, although the end
    // itself is inside the table.
    const Span beforeBase = Subtract(tue + 1, 31, 3, 0);
    EXPECT_EQ(beforeBase.flag, -1);
    EXPECT_EQ(calendar.WorkUnitTableBase, tue);
    // The rebuild from the end the late-start pass does makes the same call succeed.
    ExpectSpan(SubtractAsCallersDo(tue + 1, 31, 3, 0), mon, 0);
}

// Positions are 32-bit: a full-day calendar far from the base needs no rebuild, and the answer
// is the one the rebuild would give.
TEST_F(WorkingTime, PositionsBeyondSixteenBitsStillFindTheEnd) {
    WorkEveryDay();
    // With 96 quarters a day, 342 * 96 = 32832 quarters precede day 342, above the 16-bit limit of
    // 32767.
    SetStandardDay(0, 95);
    BuildWorkUnitTable(Calendar(), mon);
    const Span far = Add(mon + 342, 10, 100, 0);
    BuildWorkUnitTable(Calendar(), mon + 342);
    const Span rebuilt = Add(mon + 342, 10, 100, 0);
    ExpectSpan(far, rebuilt.date, rebuilt.unit);
    // Of the 9600 quarters, 86 fit on the first day from unit 10 and 9504 fill the next 99 days;
    // the last 10 end at unit 9.
    ExpectSpan(rebuilt, mon + 442, 9);
}

// 500 duration days on a calendar that works only on Mondays cover about 3,500 days.
TEST_F(WorkingTime, LongSpansOnASparseCalendar) {
    WorkOnlyOn(2);
    BuildWorkUnitTable(Calendar(), mon - 100);
    // The first Monday counts, so the 500th lies 499 weeks on, far outside the 1024 days of one
    // table.
    const double lastMonday = mon + 7 * 499;
    ExpectSpan(AddAsCallersDo(mon, 0, 500, 0), lastMonday, 31);
    ExpectSpan(AddAsCallersDo(mon, 0, 0, 16000), lastMonday, 31);
    // A start on a day without work begins on the next working quarters.
    ExpectSpan(AddAsCallersDo(mon + 2, 5, 500, 0), lastMonday + 14, 4);
    BuildWorkUnitTable(Calendar(), mon - 100);
    ExpectSpan(SubtractAsCallersDo(lastMonday, 31, 500, 0), mon, 0);
    BuildWorkUnitTable(Calendar(), mon - 100);
    const double farMonday = lastMonday + 7 * 300;
    ExpectSpan(Subtract(farMonday, 31, 500, 0), farMonday - 7 * 499, 0);
}

TEST_F(WorkingTime, NoWorkingTimeAtAllFailsAfterTheRebuildToo) {
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = -1;
    }
    BuildWorkUnitTable(Calendar(), mon);
    // A rebuild cannot help when no day adds a quarter, so the second -1 stands, and the search
    // must still end.
    const Span add = AddAsCallersDo(mon, 0, 1, 0);
    EXPECT_EQ(add.flag, -1);
    EXPECT_EQ(add.date, kToday);
    EXPECT_EQ(add.unit, -7);
    const Span subtract = SubtractAsCallersDo(mon + 10, 0, 1, 0);
    EXPECT_EQ(subtract.flag, -1);
    EXPECT_EQ(subtract.unit, -7);
}

TEST_F(WorkingTime, BuildersCoverTheirDays) {
    BuildWorkUnitTable(Calendar(), mon);
    ASSERT_EQ(calendar.WorkUnitTable.size(), 1025u);
    EXPECT_EQ(calendar.WorkUnitTable[0], 0);
    // Entry k totals the first k days: five days give 5 * 32 = 160, and the weekend leaves entry 7
    // at the same value.
    EXPECT_EQ(calendar.WorkUnitTable[5], 160);
    EXPECT_EQ(calendar.WorkUnitTable[7], 160);
    EXPECT_EQ(calendar.WorkUnitTable[1024], 32 * 732);  // 146 weeks and two working days
    BuildWorkUnitTableBack(Calendar(), mon + 1023);
    EXPECT_EQ(calendar.WorkUnitTableBase, mon);
    EXPECT_EQ(calendar.WorkUnitTable[1024], 32 * 732);
}

TEST_F(WorkingTime, CountWorkUnitsBetween) {
    EXPECT_EQ(CountWorkUnitsBetween(Calendar(), mon, mon), 32);
    // A later end date is not counted, or monNext would make this 192; equal dates still count
    // their one day.
    EXPECT_EQ(CountWorkUnitsBetween(Calendar(), mon, monNext), 160);
    EXPECT_EQ(CountWorkUnitsBetween(Calendar(), sat, mon - 5), 0);
    // The true total is above 100000 and is held at the largest 16-bit value.
    EXPECT_EQ(CountWorkUnitsBetween(Calendar(), mon, mon + 5000), 32767);
}

TEST_F(WorkingTime, SplitPercentComplete) {
    struct Row {
        int16_t days, units, percent, doneDays, doneUnits;
    };
    // Two days and 16 quarters are 80, and half of them, 40, is one day and 8. A tenth of 5 is
    // half a quarter and gives 1, and a negative percentage gives 0.
    const Row rows[] = {{2, 16, 50, 1, 8}, {1, 0, 100, 1, 0}, {0, 5, 10, 0, 1},
                        {0, 0, 50, 0, 0},  {3, 0, 0, 0, 0},   {1, 0, -20, 0, 0}};
    for (const Row& row : rows) {
        int16_t doneUnits = -1;
        EXPECT_EQ(SplitPercentComplete(row.days, row.units, row.percent, doneUnits), row.doneDays)
            << row.days << " " << row.units << " " << row.percent;
        EXPECT_EQ(doneUnits, row.doneUnits) << row.days << " " << row.units << " " << row.percent;
    }
}

// The plain table arithmetic: a 1024-day table, 16-bit positions and a halving search. Every
// answer it finds must come out the same.
class LiteralArithmetic {
  public:
    void Build(double date) {
        ComputeStandardDayUnits(Calendar());
        table_[0] = 0;
        for (int i = 1; i <= 1024; ++i) {
            table_[i] = table_[i - 1] + GetDayWorkUnits(Calendar(), date + i - 1);
        }
        base_ = date;
    }
    void BuildBack(double lastDay) { Build(lastDay - 1023); }

    Span Add(double s, int16_t su, int16_t days, int16_t units) {
        if (days == 0 && units == 0) {
            return {s, su, 0};
        }
        if (s < base_) {
            Build(s);
        }
        return Find(s - base_, su, int64_t{days} * Calendar().UnitsPerStandardDay + units, 0);
    }
    Span Subtract(double e, int16_t eu, int16_t days, int16_t units) {
        if (days == 0 && units == 0) {
            return {e, eu, 0};
        }
        // True once the end is past the last table day, base_ + 1023. Add has no such test, so a
        // start far beyond the table fails in Find.
        if (e + 1 > base_ + 1024) {
            BuildBack(e);
        }
        // Units count from 0 and positions from 1, so the end quarter sits at p + 1 in Find. Going
        // back over the span with that quarter included lands on p - span + 2, hence the extra 2.
        return Find(e - base_, eu, -(int64_t{days} * Calendar().UnitsPerStandardDay + units), 2);
    }

  private:
    Span Find(double offset, int16_t unit, int64_t span, int extra) {
        const Span failed{Shared().ReferenceDate, -7, -1};
        if (offset < 0 || offset > 1024) {
            return failed;
        }
        const int64_t p = table_[static_cast<int>(offset)] + unit;
        const int64_t target = p + span + extra;
        // These limits hold the model to 16-bit positions, so it gives up on spans that the tested
        // functions can still place.
        if (p > 32767 || target > 32767 || target < -32768) {
            return failed;
        }
        int r = 512;
        double step = 512;
        // The strict left side passes over days that add no quarters, whose two entries are equal.
        while (!(table_[r - 1] < target && target <= table_[r])) {
            // Steps run from 256 down to 1, then 0.5 rounds to 0 and ends the search. Starting at
            // 512, r stays within 1 and 1023, so r - 1 is a valid index and the table's last day,
            // base_ + 1023, is never found.
            step = RoundHalfEven(step / 2);
            if (step < 1) {
                return failed;
            }
            r += table_[r] < target ? static_cast<int>(step) : -static_cast<int>(step);
        }
        return {base_ + r - 1, static_cast<int16_t>(target - table_[r - 1] - 1), 0};
    }

    std::vector<int32_t> table_ = std::vector<int32_t>(1025);
    double base_ = 0;
};

// The end found by walking the calendar day by day from `date`, where `position` counts
// working quarters from the date's first one (1 is its first quarter). Day units are looked up
// once per calendar.
class Walker {
  public:
    explicit Walker(double first, int days) : first_(first) {
        for (int i = 0; i < days; ++i) {
            units_.push_back(GetDayWorkUnits(Calendar(), first + i));
        }
    }
    Span Walk(double date, int64_t position) const {
        // Stepping back adds the quarters of the day before: position -27 on a Tuesday plus
        // Monday's 32 is 5, which is unit 4.
        while (position < 1) {
            date -= 1;
            position += UnitsOf(date);
        }
        // A position equal to the day's total is its last quarter and stays on that day.
        while (position > UnitsOf(date)) {
            position -= UnitsOf(date);
            date += 1;
        }
        return {date, static_cast<int16_t>(position - 1), 0};
    }

  private:
    int UnitsOf(double date) const { return units_.at(static_cast<size_t>(date - first_)); }
    double first_;
    std::vector<int> units_;
};

TEST_F(WorkingTime, AgreesWithTheLiteralArithmeticAndWithWalking) {
    std::mt19937 random(3);
    int rescued = 0;
    for (int calendarRound = 0; calendarRound < 20; ++calendarRound) {
        calendar.resetDays();
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = random() % 3 == 0 ? -1 : 0;
        }
        calendar.WeekdayTable[2].Weekend = 0;
        for (int i = 0; i < 30; ++i) {
            InsertHoliday(mon + static_cast<double>(random() % 2000));
        }
        for (int i = 0; i < 20; ++i) {
            int16_t index = 0;
            const double day = mon + static_cast<double>(random() % 2000);
            if (!FindCustomDay(Calendar(), day, index)) {
                InsertCustomDay(day, index);
                const auto start = static_cast<int16_t>(random() % 80);
                // The length drawn is 0 to 15 quarters; 0 puts the end one before the start, which
                // makes a custom day without work.
                calendar.CustomDays[index].Shifts =
                    OneShift("", start, "", static_cast<int16_t>(start + random() % 16 - 1));
            }
        }
        // Built after the custom days, because it reads the units once. Up to 599 standard days in
        // a week that works only on Mondays cover about 4200 days, so the range leaves room on
        // both sides.
        const Walker walker(mon - 5000, 13000);
        LiteralArithmetic literal;
        const double firstBase = mon + static_cast<double>(random() % 500);
        literal.Build(firstBase);
        BuildWorkUnitTable(Calendar(), firstBase);
        for (int call = 0; call < 300; ++call) {
            const double date = mon + static_cast<double>(random() % 2500);
            // Units up to 39 go past the 32 of a standard day, so starts that run on into a later
            // day are tried too.
            const auto unit = static_cast<int16_t>(random() % 40);
            // Short spans as well as long ones: most tasks last a few days.
            const auto days =
                static_cast<int16_t>(random() % 2 == 0 ? random() % 600 : random() % 4);
            const auto units = static_cast<int16_t>(random() % 100);
            const int kind = static_cast<int>(random() % 8);
            Span expected{};
            Span got{};
            int64_t position = 0;
            if (kind == 0) {
                literal.Build(date);
                BuildWorkUnitTable(Calendar(), date);
                continue;
            }
            if (kind % 2 == 1) {
                expected = literal.Add(date, unit, days, units);
                got = Add(date, unit, days, units);
                position = unit + int64_t{days} * calendar.UnitsPerStandardDay + units;
            } else {
                expected = literal.Subtract(date, unit, days, units);
                got = Subtract(date, unit, days, units);
                position = unit - int64_t{days} * calendar.UnitsPerStandardDay - units + 2;
            }
            // Where the model fails there is nothing to compare, and the walk below judges the
            // answer.
            if (expected.flag == 0) {
                ASSERT_EQ(got.flag, 0) << calendarRound << "/" << call;
                ASSERT_EQ(got.date, expected.date) << calendarRound << "/" << call;
                ASSERT_EQ(got.unit, expected.unit) << calendarRound << "/" << call;
            }
            // A zero duration returns its input unchanged, which Walk does not model: position 0
            // would step back a day.
            if (got.flag == 0 && (days != 0 || units != 0)) {
                const Span walked = walker.Walk(date, position);
                ASSERT_EQ(got.date, walked.date) << calendarRound << "/" << call;
                ASSERT_EQ(got.unit, walked.unit) << calendarRound << "/" << call;
                rescued += expected.flag == -1 ? 1 : 0;
            }
        }
    }
    // Spans the literal arithmetic could not place, placed right.
    EXPECT_GT(rescued, 0);
}

}  // namespace
}  // namespace kv::test
