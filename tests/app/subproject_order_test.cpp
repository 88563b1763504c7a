/*
 * Checks that two arrays, slot to position and position to slot, agree after ResetSubprojectOrder
 * and after BuildSubprojectOrderIndex derives the second from the first.
 */
#include "app/subproject_order.h"

#include <gtest/gtest.h>

#include "app/shared_state.h"

namespace kv {
namespace {

class SubprojectOrderTest : public ::testing::Test {
  protected:
    // Must stay above scope, which is built from it and destroyed before it.
    SharedState state;
    SharedStateScope scope{state};
};

TEST_F(SubprojectOrderTest, ResetListsEverySlotAtItsOwnNumber) {
    // Disturbs both arrays so that the reset has something to undo.
    state.SubprojectListPosition[7] = 3;
    state.SubprojectAtPosition[3] = 7;
    ResetSubprojectOrder();
    for (int16_t p = 1; p <= 100; ++p) {
        EXPECT_EQ(state.SubprojectListPosition[p], p);
        EXPECT_EQ(state.SubprojectAtPosition[p], p);
    }
}

TEST_F(SubprojectOrderTest, IndexIsTheInverseOfThePositions) {
    ResetSubprojectOrder();
    state.SubprojectListPosition[1] = 3;
    state.SubprojectListPosition[2] = 1;
    state.SubprojectListPosition[3] = 2;
    BuildSubprojectOrderIndex();
    EXPECT_EQ(state.SubprojectAtPosition[1], 2);
    EXPECT_EQ(state.SubprojectAtPosition[2], 3);
    EXPECT_EQ(state.SubprojectAtPosition[3], 1);
}

TEST_F(SubprojectOrderTest, HigherSlotWinsASharedPositionAndStrayPositionsAreIgnored) {
    ResetSubprojectOrder();
    // Slots 1 and 2 now share position 1. Positions 500 and -2 are outside 1 to 100, and entries 3
    // and 4, claimed by no slot, keep their values from the reset.
    state.SubprojectListPosition[2] = 1;
    state.SubprojectListPosition[3] = 500;
    state.SubprojectListPosition[4] = -2;
    BuildSubprojectOrderIndex();
    EXPECT_EQ(state.SubprojectAtPosition[1], 2);
    EXPECT_EQ(state.SubprojectAtPosition[3], 3);
    EXPECT_EQ(state.SubprojectAtPosition[4], 4);
}

}  // namespace
}  // namespace kv
