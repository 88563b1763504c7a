/*
 * Turns the twelve box texts into the working schedule copy and either commits it or rolls it
 * back. CommitShiftBoxes first wants some text in each group of boxes, then parses them all,
 * completes new shifts or removes emptied ones, and checks the order last. New and emptied shifts
 * are recognised by comparing the working copy with the committed one, so the committed copy must
 * stay unchanged until the final assignment.
 */
#include "model/calendar/shift_check.h"

#include "model/calendar/calendar_state.h"
#include "model/calendar/time_text.h"

namespace kv {

namespace {

int StartBox(int schedule, int shift) {
    return 6 * schedule + shift;
}
int EndBox(int schedule, int shift) {
    return 6 * schedule + 3 + shift;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Every refusal goes through here, so a half-read working copy never outlasts a failed commit.
std::optional<std::string> Refuse(std::string message) {
    CalendarState& c = Calendar();
    c.StandardDayTimes = c.StandardDaySaved;
    return message;
}

// Fills the end of every shift whose start was just typed; true when one was.
bool FillNewShifts(ScheduleCopy& working, const ScheduleCopy& saved) {
    bool filled = false;
    for (int schedule = 0; schedule < 2; ++schedule) {
        for (int shift = 0; shift < 3; ++shift) {
            const ShiftTime& start = working[StartBox(schedule, shift)];
            if (!start.Text.empty() && saved[StartBox(schedule, shift)].Text.empty()) {
                // End units name the last quarter covered, so equal units make a shift of one
                // quarter: a start at 01:00 PM (52) gets end unit 52 and the text 01:15 PM.
                working[EndBox(schedule, shift)] = {ClockText(start.Unit + 1), start.Unit};
                filled = true;
            }
        }
    }
    return filled;
}

// Removes every shift with a start or an end just emptied; true when one was. Each such shift
// goes whole, so no committed shift is left with one boundary only.
bool RemoveEmptiedShifts(ScheduleCopy& working, const ScheduleCopy& saved) {
    bool removed = false;
    for (int schedule = 0; schedule < 2; ++schedule) {
        for (int shift = 0; shift < 3; ++shift) {
            const int start = StartBox(schedule, shift);
            const int end = EndBox(schedule, shift);
            const bool startEmptied = !saved[start].Text.empty() && working[start].Text.empty();
            const bool endEmptied = !saved[end].Text.empty() && working[end].Text.empty();
            if (startEmptied || endEmptied) {
                working[start] = {"", 0};
                working[end] = {"", -1};
                removed = true;
            }
        }
    }
    return removed;
}

std::optional<std::string> OrderProblem(const ScheduleCopy& working) {
    for (int schedule = 0; schedule < 2; ++schedule) {
        for (int shift = 0; shift < 3; ++shift) {
            const ShiftTime& start = working[StartBox(schedule, shift)];
            // Equal units pass, being a shift of a single quarter.
            if (!start.Text.empty() && working[EndBox(schedule, shift)].Unit < start.Unit) {
                return "Shift End Must Be After Shift Start";
            }
        }
        for (int shift = 1; shift < 3; ++shift) {
            const ShiftTime& start = working[StartBox(schedule, shift)];
            // The earlier end is its last quarter worked, so shifts may touch: an end at 12:00 PM
            // is 47 and a start at 12:00 PM is 48. A blank earlier shift has end -1 and blocks
            // nothing.
            if (!start.Text.empty() && start.Unit <= working[EndBox(schedule, shift - 1)].Unit) {
                return "Next Shift Cannot Start Before\n\rEarlier Shift Ends";
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CommitShiftBoxes(const ShiftBoxTexts& boxes) {
    CalendarState& c = Calendar();
    ScheduleCopy& working = c.StandardDayTimes;
    // The groups are the starts and the ends of the standard workday, then those of this workday.
    // Clearing the last shift of a workday is therefore refused here, before any removal.
    for (int group = 0; group < 4; ++group) {
        bool active = false;
        for (int i = 3 * group; i < 3 * group + 3; ++i) {
            active = active || !IsBlank(boxes[i]);
        }
        if (!active) {
            return Refuse("Must Have at Least One Active Shift");
        }
    }
    bool unreadable = false;
    for (int16_t i = 0; i < 12; ++i) {
        int16_t quarter = 0;
        std::string text = ParseTimeText(boxes[i], quarter, i);
        unreadable = unreadable || text == "Error";
        const bool isStart = i % 6 < 3;
        working[i] = {std::move(text), static_cast<int16_t>(isStart ? quarter : quarter - 1)};
    }
    if (unreadable) {
        return Refuse("Not a Valid Time Format");
    }
    // A newly filled shift still has to pass the order check below; only a removal without a fill
    // commits early.
    if (!FillNewShifts(working, c.StandardDaySaved) &&
        RemoveEmptiedShifts(working, c.StandardDaySaved)) {
        c.StandardDaySaved = working;
        return std::nullopt;
    }
    if (std::optional<std::string> problem = OrderProblem(working)) {
        return Refuse(*problem);
    }
    c.StandardDaySaved = working;
    return std::nullopt;
}

}  // namespace kv
