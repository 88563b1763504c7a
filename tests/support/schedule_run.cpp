/*
 * Builds the schedule level's run; the header's member initialisers set up the state before its
 * scope.
 */
#include "tests/support/schedule_run.h"

namespace kv::test {

ScheduleRun::ScheduleRun() = default;

}  // namespace kv::test
