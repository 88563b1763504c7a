#include "ui/calendar/main_duration_unit.h"

#include <string>

#include "forms/f_main1.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "ui/planning/typed_duration.h"

namespace kv {

void SwitchDefaultTimeUnitWithMainDuration(bool hours) {
    F_MAIN1Form& main = F_MAIN1();
    int16_t days = 0;
    int16_t units = 0;
    // Read in the unit the box shows; the read may select that unit again.
    const std::string read = ReadTypedDuration(main.Text5.Text(), days, units, hours ? -1 : 0);
    SelectDefaultTimeUnit(hours);
    if (read != "error") {
        main.Text5.SetText(FormatDuration(days, units));
    }
}

}  // namespace kv
