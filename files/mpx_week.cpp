/*
 * Collects the weekday hours of an MPX file calendar by calendar, picks one week for the project,
 * and turns it into the weekday table of the working calendar. Hours go to whichever calendar was
 * begun last, so the order of calls follows the order of records. Both the check of a week and its
 * conversion read all seven days without testing for them, so they need a week that is complete.
 * Units are quarter hours, and a shift's end unit is the last quarter it works.
 */
#include "files/mpx_week.h"

#include <algorithm>
#include <cstdlib>

#include "base/fixed_text.h"
#include "files/import_notice.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv {

namespace {

constexpr size_t kShifts = 3;

// A shift from midnight starts at unit 0, so a shift is told by its text, not by its start.
bool HasShift(const MpxDayHours& day, size_t shift) {
    // Equal units are a shift of one quarter, as the end unit is itself worked.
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

// Compares units only, so differently written texts of the same hours still match. Starts are in
// slots 0 to 2 of the standard day and ends in slots 3 to 5; a slot without a shift must agree
// too.
template <class Shifts>
bool IsStandardDay(const MpxDayHours& day, const Shifts& standard) {
    for (size_t s = 0; s < kShifts; ++s) {
        if (day.FromUnit[s] != standard[s].Unit || day.ToUnit[s] != standard[s + 3].Unit) {
            return false;
        }
    }
    return true;
}

// The count runs on across days: with one shift on Sunday and one on Monday, Monday is the model.
// A week with a single shift gives that shift's day, and a week with none gives null.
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

StandardDayShifts StandardDayOf(const MpxDayHours& model) {
    StandardDayShifts shifts;
    for (size_t s = 0; s < kShifts; ++s) {
        shifts[s] = {model.FromText[s], model.FromUnit[s]};
        shifts[s + 3] = {model.ToText[s], model.ToUnit[s]};
    }
    return shifts;
}

// Minutes from midnight of a time in the 12-hour form ("08:01 AM"); 12:00 AM ending a shift
// is the end of the day.
int ClockMinutes(std::string_view text, bool shiftEnd) {
    const std::string time = TrimBlanks(text);
    // The remainder makes hour 12 zero before the PM half is added: 12:30 PM is (0 + 12) * 60 + 30
    // = 750, and 12:30 AM is 30.
    const int hour = std::atoi(time.c_str()) % 12;
    const size_t colon = time.find(':');
    const int minute = colon == std::string::npos ? 0 : std::atoi(time.c_str() + colon + 1);
    const int minutes = (hour + (Contains(time, "PM") ? 12 : 0)) * 60 + minute;
    return shiftEnd && minutes == 0 ? 24 * 60 : minutes;
}

std::optional<std::string> UnusableDayProblem(const MpxDayHours& day) {
    const std::string name = WeekdayName(day.Day);
    // Below every unit, so that a first shift from midnight, at unit 0, passes the overlap check.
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
        // Compared in minutes before units, so that a shift running backwards is told apart from
        // one that merely holds no whole quarter.
        if (ClockMinutes(to, true) < ClockMinutes(from, false)) {
            return name + "'s hours " + hours + " end before they start";
        }
        if (day.ToUnit[s] < day.FromUnit[s]) {
            return name + "'s hours " + hours + " are too short for a quarter hour";
        }
        // The end unit is inclusive: after a shift whose last unit is 47, the next may start at 48
        // but not at 47.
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

// Hours read before any calendar is begun gather under the empty name. A name begun again
// continues its earlier week.
void MpxCalendars::TakeHours(const MpxDayHours& hours, size_t line) {
    auto found = std::find_if(weeks_.begin(), weeks_.end(),
                              [this](const CalendarWeek& week) { return week.name == current_; });
    if (found == weeks_.end()) {
        found = weeks_.insert(weeks_.end(), {current_, MpxWeek{}, {}});
    }
    // A later record for the same weekday replaces the earlier hours, while the lines of both are
    // kept. The day must be 1 to 7, as it indexes the array directly.
    found->week.days[static_cast<size_t>(hours.Day)] = hours;
    found->lines.push_back(line);
}

// The pointer goes into the vector, so taking further hours can invalidate it. A calendar enters
// the vector only with its first hours, so the front is never one without any.
const MpxCalendars::CalendarWeek* MpxCalendars::Chosen() const {
    if (weeks_.empty()) {
        return nullptr;
    }
    const auto named = std::find_if(weeks_.begin(), weeks_.end(), [this](const CalendarWeek& week) {
        return week.name == project_;
    });
    return named != weeks_.end() ? &*named : &weeks_.front();
}

const MpxWeek* MpxCalendars::ProjectWeek() const {
    const CalendarWeek* chosen = Chosen();
    return chosen != nullptr && chosen->week.complete() ? &chosen->week : nullptr;
}

std::string MpxCalendars::ProjectCalendarName() const {
    const CalendarWeek* chosen = Chosen();
    return chosen != nullptr ? chosen->name : project_;
}

std::optional<std::pair<std::vector<size_t>, std::string>> MpxCalendars::UnappliedHours(
    bool applied) const {
    const CalendarWeek* chosen = Chosen();
    if (chosen == nullptr) {
        return std::nullopt;
    }
    if (!applied) {
        std::vector<size_t> lines;
        for (const CalendarWeek& week : weeks_) {
            lines.insert(lines.end(), week.lines.begin(), week.lines.end());
        }
        // Lines were gathered calendar by calendar, and a calendar begun twice can have lines on
        // both sides of another's.
        std::sort(lines.begin(), lines.end());
        std::string missing;
        for (size_t d = 1; d <= 7; ++d) {
            if (!chosen->week.days[d]) {
                missing += (missing.empty() ? "" : ", ") + WeekdayName(static_cast<int>(d));
            }
        }
        // A full week that still was not applied leaves only its place in the file as the reason.
        if (missing.empty()) {
            return std::pair{lines, std::string("no calendar was applied, as task records read in "
                                                "the calendar in use come before its last hours")};
        }
        return std::pair{lines,
                         "no calendar was applied, as the week" +
                             (chosen->name.empty() ? "" : " of calendar '" + chosen->name + "'") +
                             " has no hours for " + missing};
    }
    const auto undefined = std::find_if(weeks_.begin(), weeks_.end(),
                                        [](const CalendarWeek& week) { return week.name.empty(); });
    // When the chosen week is itself the unnamed one, its lines were applied and there is nothing
    // to report.
    if (chosen->name.empty() || undefined == weeks_.end()) {
        return std::nullopt;
    }
    return std::pair{undefined->lines,
                     "no calendar definition comes before them, so the calendar '" + chosen->name +
                         "' was applied without them"};
}

// Gives the first problem met, Sunday first; the week as a whole is judged only once each day has
// passed.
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

CalendarWeek MpxCalendarWeek(const MpxWeek& week, const ScheduleCopy& standardDay) {
    CalendarWeek changed;
    bool standardFound = false;
    for (size_t d = 1; d <= 7; ++d) {
        standardFound = standardFound || IsStandardDay(*week.days[d], standardDay);
    }
    // One matching day is enough to keep the calendar's standard day; only without one does the
    // model day replace it.
    if (!standardFound) {
        if (const MpxDayHours* model = FindModelDay(week)) {
            changed.StandardDay = StandardDayOf(*model);
        }
    }
    for (size_t d = 1; d <= 7; ++d) {
        const MpxDayHours& day = *week.days[d];
        const bool working = Works(day);
        // Days are measured against the new standard day where there is one, so the model day
        // itself comes out as standard.
        const bool standard = changed.StandardDay ? IsStandardDay(day, *changed.StandardDay)
                                                  : IsStandardDay(day, standardDay);
        WeekdayEntry entry;
        for (size_t s = 0; s < kShifts; ++s) {
            entry.Shifts.StartText[s] = day.FromText[s];
            entry.Shifts.StartUnit[s] = day.FromUnit[s];
            entry.Shifts.EndText[s] = day.ToText[s];
            entry.Shifts.EndUnit[s] = day.ToUnit[s];
        }
        // The two flags together tell three kinds of day: a standard day has 0 and 0, a working
        // day with other hours -1 and -1, a day without hours -1 and 0.
        entry.Weekend = !working || !standard ? int16_t{-1} : int16_t{0};
        entry.Part = working && !standard ? int16_t{-1} : int16_t{0};
        changed.WeekdayTable[d] = entry;
    }
    return changed;
}

}  // namespace kv
