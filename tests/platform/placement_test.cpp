// Places of controls: fractions of the container's scale units read back as set.

#include <gtest/gtest.h>

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

class Placement : public ::testing::Test, public SampleWindow {};

// The board places labels at half a cell and the drag line at a fiftieth of a row.
TEST_F(Placement, FractionalPlacesReadBackAsSet) {
    form.Label1.Move(3.5, 7.02, 0.75, 1.25);
    EXPECT_EQ(form.Label1.Left(), 3.5);
    EXPECT_EQ(form.Label1.Top(), 7.02);
    EXPECT_EQ(form.Label1.Width(), 0.75);
    EXPECT_EQ(form.Label1.Height(), 1.25);
    form.Label1.SetLeft(-0.5);
    form.Label1.SetTop(2.98);
    EXPECT_EQ(form.Label1.Left(), -0.5);
    EXPECT_EQ(form.Label1.Top(), 2.98);

    form.Line1.SetX1(0.5);
    form.Line1.SetY1(4.02);
    form.Line1.SetX2(12.25);
    form.Line1.SetY2(-1.5);
    EXPECT_EQ(form.Line1.X1(), 0.5);
    EXPECT_EQ(form.Line1.Y1(), 4.02);
    EXPECT_EQ(form.Line1.X2(), 12.25);
    EXPECT_EQ(form.Line1.Y2(), -1.5);
}

TEST_F(Placement, ANegativeSizeBecomesZero) {
    form.Label1.Move(1, 2, -0.5, -3);
    EXPECT_EQ(form.Label1.Width(), 0);
    EXPECT_EQ(form.Label1.Height(), 0);
}

}  // namespace
}  // namespace kv::test
