#include "files/mpx_week.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv {

namespace {

constexpr size_t kShifts = 3;

// A shift from midnight starts at unit 0, so a shift is told by its text, not by its start.
bool HasShift(const MpxDayHours& day, size_t shift) {
    return !TrimBlanks(day.FromText[shift]).empty() && day.ToUnit[shift] >= day.FromUnit[shift];
}

bool Works(const MpxDayHours& day) {
    for (size_t s = 0; s < kShifts; ++s) {
        if (HasShift(day, s)) {
            return true;
        }
    }
    return false;
}

bool IsStandardDay(const MpxDayHours& day, const ScheduleCopy& standard) {
    for (size_t s = 0; s < kShifts; ++s) {
        if (day.FromUnit[s] != standard[s].Unit || day.ToUnit[s] != standard[s + 3].Unit) {
            return false;
        }
    }
    return true;
}

const MpxDayHours* FindModelDay(const MpxWeek& week) {
    const MpxDayHours* first = nullptr;
    int shifts = 0;
    for (size_t d = 1; d <= 7; ++d) {
        const MpxDayHours& day = *week.days[d];
        for (size_t s = 0; s < kShifts; ++s) {
            if (HasShift(day, s)) {
                first = first ? first : &day;
                if (++shifts == 2) {
                    return &day;
                }
            }
        }
    }
    return first;
}

void TakeStandardDay(const MpxDayHours& model) {
    CalendarState& calendar = Calendar();
    for (size_t s = 0; s < kShifts; ++s) {
        for (ScheduleCopy* copy : {&calendar.StandardDayTimes, &calendar.StandardDaySaved}) {
            (*copy)[s] = {model.FromText[s], model.FromUnit[s]};
            (*copy)[s + 3] = {model.ToText[s], model.ToUnit[s]};
        }
    }
    ComputeStandardDayUnits();
}

constexpr const char* kDayNames[] = {"",          "Sunday",   "Monday", "Tuesday",
                                     "Wednesday", "Thursday", "Friday", "Saturday"};

std::optional<std::string> UnusableDayProblem(const MpxDayHours& day) {
    const std::string name = kDayNames[static_cast<size_t>(day.Day)];
    int16_t lastEnd = -1;
    for (size_t s = 0; s < kShifts; ++s) {
        const std::string from = TrimBlanks(day.FromText[s]);
        const std::string to = TrimBlanks(day.ToText[s]);
        if (from.empty() && to.empty()) {
            continue;
        }
        if (from.empty() || to.empty()) {
            return name + "'s hours " + from + to + " lack a start or an end";
        }
        const std::string hours = from + " - " + to;
        if (day.ToUnit[s] < day.FromUnit[s]) {
            return name + "'s hours " + hours + " end before they start";
        }
        if (day.FromUnit[s] <= lastEnd) {
            return name + "'s hours " + hours + " start before the hours before them end";
        }
        lastEnd = day.ToUnit[s];
    }
    return std::nullopt;
}

}  // namespace

void MpxCalendars::Begin(std::string name) {
    current_ = std::move(name);
}

void MpxCalendars::NameProjectCalendar(std::string name) {
    project_ = std::move(name);
}

void MpxCalendars::TakeHours(const MpxDayHours& hours) {
    auto found = std::find_if(weeks_.begin(), weeks_.end(),
                              [this](const auto& week) { return week.first == current_; });
    if (found == weeks_.end()) {
        found = weeks_.insert(weeks_.end(), {current_, MpxWeek{}});
    }
    found->second.days[static_cast<size_t>(hours.Day)] = hours;
}

const std::pair<std::string, MpxWeek>* MpxCalendars::Chosen() const {
    if (weeks_.empty()) {
        return nullptr;
    }
    const auto named = std::find_if(weeks_.begin(), weeks_.end(),
                                    [this](const auto& week) { return week.first == project_; });
    return named != weeks_.end() ? &*named : &weeks_.front();
}

const MpxWeek* MpxCalendars::ProjectWeek() const {
    const auto* chosen = Chosen();
    return chosen != nullptr && chosen->second.complete() ? &chosen->second : nullptr;
}

std::string MpxCalendars::ProjectCalendarName() const {
    const auto* chosen = Chosen();
    return chosen != nullptr ? chosen->first : project_;
}

std::optional<std::string> UnusableWeekProblem(const MpxWeek& week) {
    bool working = false;
    for (size_t d = 1; d <= 7; ++d) {
        if (std::optional<std::string> problem = UnusableDayProblem(*week.days[d])) {
            return problem;
        }
        working = working || Works(*week.days[d]);
    }
    if (!working) {
        return "no day of its week has working hours";
    }
    return std::nullopt;
}

bool MpxWeek::complete() const {
    for (size_t d = 1; d <= 7; ++d) {
        if (!days[d]) {
            return false;
        }
    }
    return true;
}

void ApplyMpxWeek(const MpxWeek& week) {
    CalendarState& calendar = Calendar();
    bool standardFound = false;
    for (size_t d = 1; d <= 7; ++d) {
        standardFound = standardFound || IsStandardDay(*week.days[d], calendar.StandardDayTimes);
    }
    if (!standardFound) {
        if (const MpxDayHours* model = FindModelDay(week)) {
            TakeStandardDay(*model);
        }
    }
    for (size_t d = 1; d <= 7; ++d) {
        const MpxDayHours& day = *week.days[d];
        const bool working = Works(day);
        const bool standard = IsStandardDay(day, calendar.StandardDayTimes);
        WeekdayEntry entry;
        for (size_t s = 0; s < kShifts; ++s) {
            entry.Shifts.StartText[s] = day.FromText[s];
            entry.Shifts.StartUnit[s] = day.FromUnit[s];
            entry.Shifts.EndText[s] = day.ToText[s];
            entry.Shifts.EndUnit[s] = day.ToUnit[s];
        }
        entry.Weekend = !working || !standard ? int16_t{-1} : int16_t{0};
        entry.Part = working && !standard ? int16_t{-1} : int16_t{0};
        calendar.WeekdayTable[d] = entry;
    }
}

}  // namespace kv
