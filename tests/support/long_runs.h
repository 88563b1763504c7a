#pragma once
// Randomised tests try a few cases in the default run, enough to meet every kind of case, and
// many in a long run that the test command also makes: kv_add_long_run (tests/CMakeLists.txt)
// runs a test once more with KV_LONG_RUNS=1, under the ctest label "long".

#include <cstdlib>
#include <string_view>

namespace kv::test {

// usual in the default run, inLongRun in the long one.
inline int CasesToTry(int usual, int inLongRun) {
    const char* value = std::getenv("KV_LONG_RUNS");
    return value != nullptr && std::string_view(value) == "1" ? inLongRun : usual;
}

}  // namespace kv::test
