#include "ui/planning/time_sheet_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace kv {
namespace {

// A hook the time-line view's folder left empty is a wiring fault: it stops the program and
// names itself, whatever it takes.
TEST(TimeSheetViewDeathTest, AnUnfilledHookStopsTheProgramNamingItself) {
    TimeSheetViewHooks hooks;
    const std::pair<std::string, std::function<void()>> calls[] = {
        {"show", [&] { hooks.show(); }},
        {"rebuildRows", [&] { hooks.rebuildRows(-1); }},
        {"drawChart", [&] { hooks.drawChart(45366); }},
        {"addTask", [&] { hooks.addTask(); }},
        {"deleteTask", [&] { hooks.deleteTask(); }},
        {"retitleSummaryRow", [&] { hooks.retitleSummaryRow(); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_DEATH(call(), "time-line view hook " + name + " used but not installed") << name;
    }
}

}  // namespace
}  // namespace kv
