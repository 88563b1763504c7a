// AddWorkingTime and SubtractWorkingTime over spans of 1 to 500 duration days, a million calls
// each, on the default calendar and on one that works only on Mondays.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"

namespace {

// Times single calls of the working-time functions on a calendar built for the run. RunCalls
// creates a Setting, which installs its own shared and calendar state and builds the work-unit
// table, then takes from it a list of Call inputs before the timed loop starts. The loop cycles
// through that list and counts calls that set the flag; one is enough to void the timing.
struct Call {
    double date;
    int16_t unit;
    int16_t days;
    int16_t units;
};

constexpr int kCalls = 1'000'000;

class Setting {
  public:
    explicit Setting(bool mondaysOnly) {
        if (mondaysOnly) {
            for (int w = 1; w <= 7; ++w) {
                // Day 2 is Monday; it alone is a working day. This comes before the table is built
                // from the calendar.
                calendar_.WeekdayTable[w].Weekend = w == 2 ? 0 : -1;
            }
        }
        for (int i = 0; i < 20; ++i) {
            // Steps of 37 days move on two weekdays each time, so holidays also hit Mondays: days
            // 91, 350 and 609.
            kv::InsertHoliday(base_ + 17 + 37 * i);
        }
        kv::BuildWorkUnitTable(kv::Calendar(), base_);
        // A long span from the base lets the table reach as far as the calls below need.
        int16_t unit = 0;
        int16_t flag = 0;
        kv::AddWorkingTime(kv::Calendar(), base_, 0, 700, 0, unit, flag);
        // 500 Mondays take 3500 days and the three holidays on Mondays 21 more, so a subtraction
        // from day 3600 stays after the base.
        reach_ = mondaysOnly ? 3600 : 720;
    }

    // Starts after the base, or ends far enough from it, for every span to fit the table.
    std::vector<Call> Calls(bool fromStart) const {
        // A fixed seed gives the same calls in every run.
        std::mt19937 random(42);
        std::vector<Call> calls(4096);
        for (Call& call : calls) {
            const double offset = static_cast<double>(random() % 300);
            call.date = fromStart ? base_ + offset : base_ + reach_ + offset;
            call.unit = static_cast<int16_t>(random() % 32);
            call.days = static_cast<int16_t>(1 + random() % 500);
            call.units = static_cast<int16_t>(random() % 32);
        }
        return calls;
    }

  private:
    kv::SharedState shared_;
    kv::CalendarState calendar_;
    // The scopes come after the states they refer to: members are built in this order and
    // destroyed in reverse.
    kv::SharedStateScope sharedScope_{shared_};
    kv::CalendarStateScope calendarScope_{calendar_};
    const double base_ = kv::DayNumberFromDate(2009, 1, 5);
    double reach_ = 0;
};

void RunCalls(benchmark::State& state, bool mondaysOnly, bool add) {
    Setting setting(mondaysOnly);
    const std::vector<Call> calls = setting.Calls(add);
    size_t next = 0;
    int64_t failures = 0;
    for (auto _ : state) {
        // 4095 masks the index to the 4096 calls, so the length must stay a power of two matching
        // it.
        const Call& call = calls[next++ & 4095];
        int16_t unit = 0;
        int16_t flag = 0;
        const double date = add ? kv::AddWorkingTime(kv::Calendar(), call.date, call.unit,
                                                     call.days, call.units, unit, flag)
                                : kv::SubtractWorkingTime(kv::Calendar(), call.date, call.unit,
                                                          call.days, call.units, unit, flag);
        benchmark::DoNotOptimize(date);
        failures += flag != 0 ? 1 : 0;
    }
    if (failures != 0) {
        state.SkipWithError("a call left the work-unit table");
    }
}

void BM_AddWorkingTime(benchmark::State& state) {
    RunCalls(state, false, true);
}
void BM_SubtractWorkingTime(benchmark::State& state) {
    RunCalls(state, false, false);
}
void BM_AddWorkingTimeMondaysOnly(benchmark::State& state) {
    RunCalls(state, true, true);
}
void BM_SubtractWorkingTimeMondaysOnly(benchmark::State& state) {
    RunCalls(state, true, false);
}

BENCHMARK(BM_AddWorkingTime)->Iterations(kCalls);
BENCHMARK(BM_SubtractWorkingTime)->Iterations(kCalls);
BENCHMARK(BM_AddWorkingTimeMondaysOnly)->Iterations(kCalls);
BENCHMARK(BM_SubtractWorkingTimeMondaysOnly)->Iterations(kCalls);

}  // namespace
