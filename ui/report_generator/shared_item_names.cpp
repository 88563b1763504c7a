/*
 * Collects repeated names with a test that passes each subproject, or just the current one while
 * Check5(0) is ticked.
 */
#include "ui/report_generator/shared_item_names.h"

#include "app/shared_state.h"
#include "forms/f_report_generator.h"
#include "ui/report_generator/report_fields.h"
#include "ui/reports/report_names.h"

namespace kv {

void CollectResourceNames(int16_t kind) {
    CollectRepeatedNames(kind, [](int16_t subproject) {
        return !Ticked(F_ReportGenerator().Check5(0)) || subproject == Shared().CurrentSubproject;
    });
}

}  // namespace kv
