/*
 * Checks that reading the value of a Result that holds an error ends the process with the error's
 * text, and that a held value can be read and moved out.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

Result<std::string> Failed() {
    return Error{"The disk is full."};
}

TEST(ResultDeathTest, ReadingTheValueOfAnErrorStopsWithTheReason) {
    // The text is a regular expression, hence the escaped full stop.
    EXPECT_DEATH((void)Failed().value(), "failed result was read: The disk is full\\.");
    const Result<std::string> failed = Failed();
    EXPECT_DEATH((void)failed.value(), "The disk is full");
    EXPECT_DEATH((void)failed->size(), "The disk is full");
    EXPECT_DEATH((void)*failed, "The disk is full");
}

TEST(Result, AValueIsReadBackAndMovedOut) {
    Result<std::string> result(std::string("kept"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 4u);
    EXPECT_EQ(std::move(result).value(), "kept");
}

}  // namespace
}  // namespace kv
