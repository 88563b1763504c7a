#pragma once
// The test fixture over an open project: every message box a test causes must have had its
// answer queued.

#include <gtest/gtest.h>

#include "tests/files/open_project.h"

namespace kv::test {

class OpenProjectTest : public ::testing::Test, public OpenProject {
  protected:
    void TearDown() override { EXPECT_TRUE(Boxes().Unanswered().empty()); }
};

}  // namespace kv::test
