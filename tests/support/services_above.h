#pragma once
// For the fixtures that several levels share: the services that the folders above a test's
// level would install, recorded in `calls` by name (and argument) in their place. What a test
// of a lower folder reads there is what its folder asks of the layers above it.

#include <string>
#include <vector>

#include "tests/support/test_run.h"

namespace kv::test {

// Installs the recorders in the run's table; `calls` must outlive the run.
void RecordServicesAbove(Level level, std::vector<std::string>& calls);

}  // namespace kv::test
