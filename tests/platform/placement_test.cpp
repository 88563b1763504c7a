// Places of controls: fractions of the container's scale units read back as set, and where
// they land in pixels.

#include <gtest/gtest.h>

#include "platform/placement.h"

#include "tests/platform/sample_form.h"

namespace kv::test {
namespace {

class Placement : public ::testing::Test, public SampleWindow {
  protected:
    // Inside its border of 2 pixels a side, Picture1 is 100 x 80 pixels (1500 x 1200 twips).
    Placement() {
        form.Picture1.Move(0, 0, 1560, 1260);
        form.Label1.SetContainer(&form.Picture1);
    }
    kv::Placement pixels{services.windows.screen};
};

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

TEST_F(Placement, AControlOnTheWindowLandsAtItsTwips) {
    form.Label1.SetContainer(nullptr);
    form.Label1.Move(150, 307.5, 1500, 15);
    EXPECT_EQ(pixels.Of(form.Label1), (PixelRect{10, 20.5, 110, 21.5}));
}

TEST_F(Placement, AControlInAPictureBoxLandsInItsUserScaleInsideTheBorder) {
    form.Picture1.Scale(0, 0, 10, 8);  // 10 pixels a unit
    form.Label1.Move(2 + 0.5, 3 - 1 + 0.02, 1, 0.5);
    EXPECT_EQ(pixels.Of(form.Label1), (PixelRect{27, 22.2, 37, 27.2}));
}

TEST_F(Placement, AnAxisThatRunsBackwardsAndAMovedOriginAreFollowed) {
    form.Picture1.Scale(5, 8, 15, 0);  // y runs upwards from 8 at the top to 0 at the bottom
    form.Label1.Move(6, 3, 2, 1);      // from y = 3 up to y = 4
    EXPECT_EQ(pixels.Of(form.Label1), (PixelRect{12, 42, 32, 52}));
    form.Line1.SetContainer(&form.Picture1);
    form.Line1.SetX1(15);
    form.Line1.SetY1(0);
    form.Line1.SetX2(5);
    form.Line1.SetY2(8);
    EXPECT_EQ(pixels.Of(form.Line1), (PixelRect{2, 2, 102, 82}));
}

TEST_F(Placement, APictureBoxWithoutBorderStartsAtItsCorner) {
    form.Picture1.SetHasBorder(false);  // 104 x 84 pixels
    form.Picture1.Scale(0, 0, 104, 84);
    form.Label1.Move(4, 4, 10, 10);
    EXPECT_EQ(pixels.Of(form.Label1), (PixelRect{4, 4, 14, 14}));
}

TEST_F(Placement, MousePositionsComeBackInTheUnitsOfTheControl) {
    form.Picture1.Scale(0, 0, 10, 8);
    EXPECT_EQ(pixels.MouseUnits(form.Picture1, 27, 22), (PixelPoint{2.5, 2}));
    // Another control in the box reports them from its corner in the box's units.
    EXPECT_EQ(pixels.MouseUnits(form.Label1, 5, 20), (PixelPoint{0.5, 2}));
    form.Label1.SetContainer(nullptr);
    EXPECT_EQ(pixels.MouseUnits(form.Label1, 5, 20), (PixelPoint{75, 300}));
}

}  // namespace
}  // namespace kv::test
