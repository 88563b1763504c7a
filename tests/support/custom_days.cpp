#include "tests/support/custom_days.h"

#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv::test {

int16_t InsertOneShiftDay(double date, const std::string& startText, int16_t startUnit,
                          const std::string& endText, int16_t endUnit) {
    int16_t index = 0;
    InsertCustomDay(date, index);
    DayShifts& shifts = Calendar().CustomDays[index].Shifts;
    shifts.StartText[0] = startText;
    shifts.StartUnit[0] = startUnit;
    shifts.EndText[0] = endText;
    shifts.EndUnit[0] = endUnit;
    shifts.EndUnit[1] = -1;
    shifts.EndUnit[2] = -1;
    return index;
}

}  // namespace kv::test
