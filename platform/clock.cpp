/*
 * Supplies date values counted in days, with the time as a fraction, and a separate millisecond
 * count for measuring intervals. SystemClock reads both from the system; FakeClock moves only when
 * told to.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "base/day_number.h"

namespace kv {

namespace {
constexpr double kMsPerDay = 86400000.0;
}

double Clock::Today() const {
    return DayOfDateValue(Now());
}

double SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0. Fractions of a second are dropped.
    int32_t day = DayNumberFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return DateValue(day, TimeFraction(local.tm_hour, local.tm_min, local.tm_sec));
}

int64_t SystemClock::MonotonicMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double FakeClock::Now() const {
    // Milliseconds add up before the cut to whole seconds: two advances of 600 ms show as one
    // second.
    int64_t wholeSeconds = sinceStartMs_ / 1000;
    return start_ + static_cast<double>(wholeSeconds) * 1000.0 / kMsPerDay;
}

void FakeClock::Set(double now) {
    start_ = now;
    // The monotonic count is left alone, so setting the date does not disturb measured intervals.
    sinceStartMs_ = 0;
}

void FakeClock::Advance(int64_t milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    monotonicMs_ += milliseconds;
    sinceStartMs_ += milliseconds;
}

void FakeClock::AdvanceSeconds(double seconds) {
    // Rounded to milliseconds; 0.0004 becomes 0 and is ignored.
    Advance(static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace kv
