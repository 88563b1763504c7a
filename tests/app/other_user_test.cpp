// A step run in another user's child that throws fails the test with what it threw, and the
// child ends there: it never runs the rest of the test binary beside the parent.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/other_user.h"

namespace kv::test {
namespace {

TEST(AsAUserOtherThanRoot, AStepThatThrowsFailsTheTestWithWhatItThrew) {
    EXPECT_NONFATAL_FAILURE(
        AsAUserOtherThanRoot([]() -> std::string { throw std::runtime_error("no folder"); }),
        "the step threw in the child: no folder");
}

}  // namespace
}  // namespace kv::test
