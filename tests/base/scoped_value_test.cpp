/*
 * Checks that nested ScopedValue guards each put back the value they found, also when an exception
 * leaves the scope.
 */
#include "base/scoped_value.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

TEST(ScopedValueTest, EachScopeGivesItsCallerTheValueBackOnEveryExit) {
    int value = 1;
    {
        const ScopedValue outer(value, 2);
        EXPECT_THROW(
            {
                const ScopedValue inner(value, 3);
                EXPECT_EQ(value, 3);
                throw std::runtime_error("stopped");
            },
            std::runtime_error);
        // The inner guard gave back 2, not the first 1.
        EXPECT_EQ(value, 2);
    }
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace kv
