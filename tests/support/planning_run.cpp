/*
 * Builds the planning run, whose members are set up by their own initializers.
 */
#include "tests/support/planning_run.h"

namespace kv::test {

PlanningRun::PlanningRun() = default;

}  // namespace kv::test
