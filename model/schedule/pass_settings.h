#pragma once
// What a schedule run takes from outside the records: the options that steer it and the day
// against which tasks count as late.

#include <cstdint>

namespace kv {

// The checked item of the main window's Critical Path menu.
enum class CriticalPathOption { Normal, AllCritical, NonCritical, Important };

struct PassSettings {
    int16_t LevellingEnabled = 0;
    CriticalPathOption CriticalPath = CriticalPathOption::Normal;
    // A task whose progress point lies before this day, and that is not complete, is late.
    double LateReferenceDay = 0;
};

}  // namespace kv
