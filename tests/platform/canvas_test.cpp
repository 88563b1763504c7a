/*
 * Drives a Canvas through its drawing and scale calls and checks what it recorded and what can be
 * read back. Drawing appends items in device twips to a list, while positions and text measures
 * are given in user units, so most tests set a scale, draw and compare the newest item. The
 * fixture's surface is 3000 by 1500 twips, with text metrics that depend only on font size,
 * boldness and text. Point reads go the other way: they find the colour at a place from the
 * recorded items. One randomised test holds the whole-surface read against single point reads.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace kv {
namespace {

class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() { canvas.SetDeviceSize(3000, 1500); }

    // Needs at least one drawn item. If the newest item is of another kind, std::get throws, so a
    // test also checks what kind of item was drawn. Use the reference before drawing again, since
    // the list may grow.
    template <class Item>
    const Item& Last() const {
        return std::get<Item>(canvas.Items().back());
    }

    FixedTextMetrics metrics;
    Canvas canvas{metrics};
};

TEST_F(CanvasTest, CountsInTwipsUntilScaled) {
    EXPECT_EQ(canvas.ScaleWidth(), 3000);
    EXPECT_EQ(canvas.ScaleHeight(), 1500);
    canvas.Line(100, 200, 300, 400);
    EXPECT_EQ(Last<DrawnLine>(), (DrawnLine{100, 200, 300, 400, 0, 1, DrawStyle::Solid}));
}

TEST_F(CanvasTest, UserScaleMapsCornersToTheSurface) {
    struct Row {
        double x1, y1, x2, y2;    // Scale
        double ux, uy;            // a user point
        double deviceX, deviceY;  // where it lands
    };
    // The device position is the distance from the scale's first corner, divided by the scale's
    // extent, times the surface size. For the third row x is (0 + 10) / 120 * 3000 = 250 and y is
    // (0 + 10) / 60 * 1500 = 250.
    const Row rows[] = {
        {0, 0, 10, 5, 1, 1, 300, 300},
        {0, 0, 10, 5, 10, 5, 3000, 1500},
        {-10, -10, 110, 50, 0, 0, 250, 250},
        {-10, -10, 110, 50, 50, 20, 1500, 750},
        // y counting upwards
        {0, 5, 10, 0, 2, 4, 600, 300},
    };
    for (const Row& r : rows) {
        canvas.Scale(r.x1, r.y1, r.x2, r.y2);
        // A line from a point to itself records just where that one point lands.
        canvas.Line(r.ux, r.uy, r.ux, r.uy);
        const auto& line = Last<DrawnLine>();
        EXPECT_DOUBLE_EQ(line.x1, r.deviceX) << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2;
        EXPECT_DOUBLE_EQ(line.y1, r.deviceY) << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2;
    }
    // The last row's scale is still set: y runs from 5 to 0, so the height is 0 - 5 = -5.
    EXPECT_EQ(canvas.ScaleLeft(), 0);
    EXPECT_EQ(canvas.ScaleTop(), 5);
    EXPECT_EQ(canvas.ScaleWidth(), 10);
    EXPECT_EQ(canvas.ScaleHeight(), -5);
}

TEST_F(CanvasTest, ResizingKeepsTheUserScaleButNotTheTwipScale) {
    canvas.Scale(0, 0, 10, 5);
    canvas.SetDeviceSize(6000, 1000);
    EXPECT_EQ(canvas.ScaleWidth(), 10);
    // The same user scale now spreads over the new surface: 5 / 10 * 6000 = 3000 and 5 / 5 * 1000
    // = 1000.
    canvas.Line(5, 5, 5, 5);
    EXPECT_EQ(Last<DrawnLine>().x1, 3000);
    EXPECT_EQ(Last<DrawnLine>().y1, 1000);

    // Without a call of Scale the extent follows the surface.
    Canvas twips(metrics);
    twips.SetDeviceSize(6000, 1000);
    EXPECT_EQ(twips.ScaleWidth(), 6000);
}

TEST_F(CanvasTest, SettingOnePartOfTheScaleKeepsTheOthers) {
    canvas.Scale(0, 0, 10, 5);
    canvas.SetScaleLeft(2);
    canvas.SetScaleHeight(10);
    EXPECT_EQ(canvas.ScaleLeft(), 2);
    EXPECT_EQ(canvas.ScaleTop(), 0);
    EXPECT_EQ(canvas.ScaleWidth(), 10);
    EXPECT_EQ(canvas.ScaleHeight(), 10);
    // Moving the left edge to 2 keeps the width of 10, so x now runs from 2 to 12. The point lands
    // at (7 - 2) / 10 * 3000 = 1500 and 5 / 10 * 1500 = 750.
    canvas.Line(7, 5, 7, 5);
    EXPECT_EQ(Last<DrawnLine>().x1, 1500);
    EXPECT_EQ(Last<DrawnLine>().y1, 750);
}

TEST_F(CanvasTest, ScaleWithoutExtentIsIgnored) {
    canvas.Scale(0, 0, 10, 5);
    // Equal x values would make a scale of width 0 and a division by zero in the mapping. The call
    // is dropped as a whole, so the left edge does not become 3 either.
    canvas.Scale(3, 0, 3, 5);
    canvas.SetScaleWidth(0);
    EXPECT_EQ(canvas.ScaleLeft(), 0);
    EXPECT_EQ(canvas.ScaleWidth(), 10);
    // The start-up font of 8.25 points gives 82.5 twips a character, and a unit is 3000 / 10 = 300
    // twips wide, which makes 0.275 units.
    EXPECT_DOUBLE_EQ(canvas.TextWidth("x"), 8.25 * 10 / 300);
}

TEST_F(CanvasTest, LinesTakePenSettingsAndMoveTheCurrentPoint) {
    canvas.Scale(0, 0, 10, 5);
    canvas.SetForeColor(QBColor(8));
    canvas.SetDrawWidth(2);
    canvas.SetDrawStyle(DrawStyle::Dot);
    canvas.Line(1, 1, 2, 1);
    EXPECT_EQ(Last<DrawnLine>(), (DrawnLine{300, 300, 600, 300, QBColor(8), 2, DrawStyle::Dot}));
    EXPECT_EQ(canvas.CurrentX(), 2);
    EXPECT_EQ(canvas.CurrentY(), 1);

    canvas.SetDrawWidth(1);
    canvas.SetDrawStyle(DrawStyle::Solid);
    // Starts at the current point the line before left at (2, 1), that is 600, 300 in twips.
    canvas.LineTo(2, 3, QBColor(12));
    EXPECT_EQ(Last<DrawnLine>(), (DrawnLine{600, 300, 600, 900, QBColor(12), 1, DrawStyle::Solid}));
    // The end is an offset from the start: (4 + 0.5, 1 - 0.5) is (4.5, 0.5). No colour is given,
    // so the fore colour comes back; the colour passed to LineTo held for that one line.
    canvas.LineStep(4, 1, 0.5, -0.5);
    EXPECT_EQ(Last<DrawnLine>(),
              (DrawnLine{1200, 300, 1350, 150, QBColor(8), 1, DrawStyle::Solid}));
    EXPECT_EQ(canvas.CurrentX(), 4.5);
    EXPECT_EQ(canvas.CurrentY(), 0.5);
}

TEST_F(CanvasTest, DrawWidthBelowOneCountsAsOne) {
    canvas.SetDrawWidth(0);
    EXPECT_EQ(canvas.DrawWidth(), 1);
}

TEST_F(CanvasTest, BoxesAreNormalisedAndFilledByStyle) {
    canvas.Scale(0, 0, 10, 5);
    canvas.SetForeColor(QBColor(9));
    canvas.SetFillColor(QBColor(14));

    // Outline only while the fill style is transparent (the start-up value).
    canvas.Line(3, 2, 1, 1, std::nullopt, LineShape::Box);
    // The corners were given as (3, 2) and (1, 1) but are stored with the smaller values first.
    // The fill colour is recorded even though a transparent box does not use it.
    EXPECT_EQ(Last<DrawnBox>(), (DrawnBox{300, 300, 900, 600, QBColor(9), 1, DrawStyle::Solid,
                                          FillStyle::Transparent, QBColor(14)}));

    canvas.SetFillStyle(FillStyle::Solid);
    // Offset (2, 1) from (1, 1) gives the opposite corner (3, 2), so this is the same rectangle as
    // before.
    canvas.LineStep(1, 1, 2, 1, QBColor(12), LineShape::Box);
    EXPECT_EQ(Last<DrawnBox>(), (DrawnBox{300, 300, 900, 600, QBColor(12), 1, DrawStyle::Solid,
                                          FillStyle::Solid, QBColor(14)}));

    // "BF" paints the box wholly in the pen colour, whatever the fill settings.
    canvas.SetFillStyle(FillStyle::DiagonalCross);
    canvas.Line(1, 1, 3, 2, QBColor(10), LineShape::FilledBox);
    EXPECT_EQ(Last<DrawnBox>(), (DrawnBox{300, 300, 900, 600, QBColor(10), 1, DrawStyle::Solid,
                                          FillStyle::Solid, QBColor(10)}));
    // As after a plain line, the current point is the second corner that was given.
    EXPECT_EQ(canvas.CurrentX(), 3);
    EXPECT_EQ(canvas.CurrentY(), 2);
}

TEST_F(CanvasTest, PrintPlacesTextAtTheCurrentPointAndMovesToTheNextLine) {
    canvas.Scale(0, 0, 300, 150);  // 10 twips a unit
    canvas.SetFontName("Arial");
    canvas.SetFontSize(10);
    canvas.SetForeColor(QBColor(4));
    canvas.SetCurrentX(20);
    canvas.SetCurrentY(5);
    canvas.Print("Total");

    Font arial10;
    arial10.name = "Arial";
    arial10.size = 10;
    // At 10 twips a unit, the position 20, 5 becomes 200, 50.
    EXPECT_EQ(Last<DrawnText>(), (DrawnText{200, 50, "Total", arial10, QBColor(4)}));
    // Back to the left edge, one line (24 twips a point) down.
    EXPECT_EQ(canvas.CurrentX(), 0);
    // The line is 10 * 24 = 240 twips high, which is 24 units on this scale.
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 5 + 24.0);

    // An empty text still takes up a line.
    canvas.Print("");
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 5 + 48.0);
}

TEST_F(CanvasTest, PrintOnLineKeepsTheLine) {
    canvas.SetFontSize(10);
    canvas.SetCurrentX(100);
    canvas.SetCurrentY(40);
    canvas.PrintOnLine("ab");
    canvas.PrintOnLine("c");
    // At 10 points a character is 100 twips wide. "ab" therefore moves x from 100 to 300, where
    // "c" is drawn, and "c" moves it on to 400.
    EXPECT_EQ(Last<DrawnText>().x, 300);
    EXPECT_EQ(Last<DrawnText>().y, 40);
    EXPECT_EQ(canvas.CurrentX(), 400);
    EXPECT_EQ(canvas.CurrentY(), 40);
}

TEST_F(CanvasTest, NewLinesGoDownOnAnUpwardScale) {
    // The height is -150, so a unit is still 10 twips but y shrinks on the way down.
    canvas.Scale(0, 150, 300, 0);
    canvas.SetFontSize(10);
    canvas.SetCurrentY(100);
    canvas.Print("x");
    // The next line lies lower on the surface, which means a smaller y: 100 - 24 = 76. The text
    // itself was placed at (100 - 150) / -150 * 1500 = 500 twips.
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 100 - 24.0);
    EXPECT_EQ(Last<DrawnText>().y, 500);
}

TEST_F(CanvasTest, TextMeasuresFollowFontAndScale) {
    canvas.SetFontSize(8);
    // The fixed metrics give 10 twips a point for each character and 24 twips a point for the line
    // height; bold adds a tenth to the width, so 80 becomes 88.
    EXPECT_EQ(canvas.TextWidth("abcd"), 4 * 80);
    EXPECT_EQ(canvas.TextHeight("abcd"), 192);
    canvas.SetFontBold(true);
    EXPECT_EQ(canvas.TextWidth("abcd"), 4 * 88);
    // The widest line, and one line height per line.
    EXPECT_EQ(canvas.TextWidth("ab\r\nabc\nd"), 3 * 88);
    EXPECT_EQ(canvas.TextHeight("ab\r\nabc\nd"), 3 * 192);

    // Measures are lengths and stay positive although the scale's height is negative.
    canvas.Scale(0, 0, 10, -5);  // 300 twips a unit across, 300 down (flipped)
    EXPECT_DOUBLE_EQ(canvas.TextWidth("abcd"), 4 * 88 / 300.0);
    EXPECT_DOUBLE_EQ(canvas.TextHeight("abcd"), 192 / 300.0);
}

TEST_F(CanvasTest, FontSizeOfZeroOrLessIsIgnored) {
    canvas.SetFontSize(12);
    canvas.SetFontSize(0);
    canvas.SetFontSize(-3);
    EXPECT_EQ(canvas.FontSize(), 12);
    Font font;
    // A whole font with an unusable size must not get past the check that SetFontSize makes.
    font.size = 0;
    canvas.SetFont(font);
    EXPECT_EQ(canvas.FontSize(), 12);
    EXPECT_EQ(canvas.FontName(), "MS Sans Serif");
}

TEST_F(CanvasTest, PointReadsTheBackgroundOfAnEmptySurface) {
    EXPECT_EQ(canvas.Point(10, 10), Rgb(255, 255, 255));
    canvas.SetBackColor(QBColor(7));
    EXPECT_EQ(canvas.Point(2999, 1499), QBColor(7));
    // The surface ends before its width: x = 2999 is still on it and x = 3000 is not. Places
    // outside give -1 instead of a colour.
    EXPECT_EQ(canvas.Point(3000, 10), -1);
    EXPECT_EQ(canvas.Point(-1, 10), -1);
}

TEST_F(CanvasTest, PointOverBoxes) {
    canvas.Scale(0, 0, 10, 5);
    // The fill settings are taken over by each box as it is drawn, so changing them for the next
    // box does not alter those before it.
    canvas.SetFillStyle(FillStyle::Solid);
    canvas.SetFillColor(Rgb(255, 128, 128));
    canvas.Line(1, 1, 4, 2, QBColor(12), LineShape::Box);
    canvas.SetFillStyle(FillStyle::Transparent);
    canvas.Line(6, 1, 9, 2, QBColor(9), LineShape::Box);
    canvas.SetFillStyle(FillStyle::DiagonalCross);
    canvas.Line(1, 3, 4, 4, QBColor(2), LineShape::Box);
    canvas.Line(6, 3, 9, 4, QBColor(10), LineShape::FilledBox);

    struct Row {
        double x, y;
        Color expected;
    };
    // Positions are in user units of 300 twips. The outline is tested before the inside, so x = 1
    // on the first box gives the pen colour and x = 2.5 the fill.
    const Row rows[] = {
        {2.5, 1.5, Rgb(255, 128, 128)},  // solid fill inside
        {1, 1.5, QBColor(12)},           // its outline
        {2.5, 2, QBColor(12)},
        {7.5, 1.5, Rgb(255, 255, 255)},  // transparent: the background shows
        {9, 1.5, QBColor(9)},
        {2.5, 3.5, Rgb(255, 255, 255)},  // hatching is not read back
        {4, 3.5, QBColor(2)},
        {7.5, 3.5, QBColor(10)},  // painted wholly
        {6, 4, QBColor(10)},
        {5, 1.5, Rgb(255, 255, 255)},  // between the boxes
    };
    for (const Row& r : rows) {
        EXPECT_EQ(canvas.Point(r.x, r.y), r.expected) << r.x << ", " << r.y;
    }
}

TEST_F(CanvasTest, PointOverLinesHonoursTheirWidth) {
    // 15 twips a pixel; a line covers half its width on either side.
    canvas.Line(100, 100, 1000, 100, QBColor(8));
    canvas.SetDrawWidth(2);
    canvas.Line(100, 500, 1000, 500, QBColor(9));
    canvas.SetDrawWidth(1);
    canvas.Line(100, 1000, 1000, 1400, QBColor(1));

    // Width 1 covers 7.5 twips on either side, so 107 is on the line at 100 and 110 is not. Width
    // 2 covers 15, so for the line at 500 the limit lies between 514 and 516.
    EXPECT_EQ(canvas.Point(500, 100), QBColor(8));
    EXPECT_EQ(canvas.Point(500, 107), QBColor(8));
    EXPECT_EQ(canvas.Point(500, 110), Rgb(255, 255, 255));
    EXPECT_EQ(canvas.Point(500, 514), QBColor(9));
    EXPECT_EQ(canvas.Point(500, 516), Rgb(255, 255, 255));
    // The ends reach out by half the width too: 1007 is within 7.5 twips of the end at 1000, and
    // 1010 is beyond it.
    EXPECT_EQ(canvas.Point(1007, 100), QBColor(8));
    EXPECT_EQ(canvas.Point(1010, 100), Rgb(255, 255, 255));
    // Along a slanted line.
    EXPECT_EQ(canvas.Point(550, 1200), QBColor(1));
    EXPECT_EQ(canvas.Point(550, 1230), Rgb(255, 255, 255));
}

TEST_F(CanvasTest, PointReadsTheTopmostItem) {
    canvas.Line(0, 0, 1000, 1000, QBColor(12), LineShape::FilledBox);
    canvas.Line(0, 500, 1000, 500, QBColor(8));
    canvas.SetCurrentX(400);
    canvas.SetCurrentY(400);
    canvas.Print("text is not read back");
    EXPECT_EQ(canvas.Point(500, 500), QBColor(8));
    // The text drawn from (400, 400) spreads over this point, yet the box beneath it is what is
    // read.
    EXPECT_EQ(canvas.Point(500, 420), QBColor(12));

    // Drawn last, this box hides the line that was on top before.
    canvas.Line(400, 400, 600, 600, QBColor(9), LineShape::FilledBox);
    EXPECT_EQ(canvas.Point(500, 500), QBColor(9));
}

// The whole-surface read gives, pixel for pixel, what Point gives at each pixel's centre:
// random lines, boxes of every fill, images and texts, overlapping and reaching past the
// surface, on a surface whose size is no whole number of pixels.
TEST(CanvasPixels, AgreeWithPointAtEveryPixelCentre) {
    FixedTextMetrics metrics;
    // The fixed seed lets the same build draw the same rounds again, so a failure can be repeated.
    std::mt19937 random(11);
    // Gives whole twips from -600 to 3599. The cast to int comes before the subtraction because
    // the generator's numbers are unsigned and would wrap round below zero.
    const auto coordinate = [&random] {
        return static_cast<double>(static_cast<int>(random() % 4200) - 600);
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Canvas canvas{metrics};
        canvas.SetDeviceSize(3007, 1493);
        canvas.SetBackColor(QBColor(15));
        for (int n = 0; n < 25; ++n) {
            canvas.SetDrawWidth(1 + static_cast<int>(random() % 4));
            canvas.SetFillStyle(random() % 2 == 0 ? FillStyle::Solid : FillStyle::Transparent);
            canvas.SetFillColor(QBColor(static_cast<int>(random() % 16)));
            const Color pen = QBColor(static_cast<int>(random() % 16));
            const auto shape = static_cast<LineShape>(random() % 3);
            canvas.Line(coordinate(), coordinate(), coordinate(), coordinate(), pen, shape);
            // Holds for n = 0, 8, 16 and 24, so images and texts get covered by later shapes,
            // except those of the last turn.
            if (n % 8 == 0) {
                auto image = std::make_shared<PixelImage>(PixelImage{3, 2, {1, 2, 3, 4, 5, 6}});
                canvas.PaintImage(image, coordinate(), coordinate());
                canvas.Print("not read back");
            }
        }
        const double step = canvas.TwipsPerPixel();
        // With 15 twips a pixel, the centre of column 200 is at 200.5 * 15 = 3007.5, just past the
        // width of 3007. The last row's centre at 99.5 * 15 = 1492.5 is still within 1493.
        const int width = 201;  // one column past the surface
        const int height = 100;
        const std::vector<Color> pixels = canvas.PixelsAt(width, height);
        // Stops here on a wrong size, as the loop below would otherwise index past the end.
        ASSERT_EQ(pixels.size(), static_cast<size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Pixels lie row after row. The assertion ends the test at the first difference
                // instead of reporting up to 20100 of them.
                ASSERT_EQ(pixels[static_cast<size_t>(y * width + x)],
                          canvas.PointAtDevice((x + 0.5) * step, (y + 0.5) * step))
                    << x << ", " << y;
            }
        }
    }
}

TEST_F(CanvasTest, ClsEmptiesTheSurfaceAndResetsThePosition) {
    canvas.Scale(0, 0, 10, 5);
    canvas.Line(1, 1, 2, 2, QBColor(9), LineShape::FilledBox);
    canvas.Cls();
    EXPECT_TRUE(canvas.Items().empty());
    EXPECT_EQ(canvas.CurrentX(), 0);
    EXPECT_EQ(canvas.CurrentY(), 0);
    // This point lay inside the filled box, so the background shows that the box is gone for
    // reading too.
    EXPECT_EQ(canvas.Point(1.5, 1.5), Rgb(255, 255, 255));
    // The scale and the pen stay.
    EXPECT_EQ(canvas.ScaleWidth(), 10);
}

TEST_F(CanvasTest, NewBackColorClearsTheDrawing) {
    canvas.Line(0, 0, 100, 100, QBColor(9), LineShape::FilledBox);
    canvas.SetBackColor(QBColor(15));
    EXPECT_TRUE(canvas.Items().empty());
    // Inside the box drawn before, so its colour would show if the drawing had stayed.
    EXPECT_EQ(canvas.Point(50, 50), QBColor(15));
}

TEST(Colors, RgbAndThePalette) {
    // Red is in the lowest byte, then green, then blue: 255, 128, 128 gives 0x8080FF.
    EXPECT_EQ(Rgb(255, 128, 128), 0x8080FF);
    EXPECT_EQ(Rgb(128, 128, 255), 0xFF8080);
    const Color expected[16] = {
        Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(QBColor(i), expected[i]) << i;
    }
    // Numbers outside 0 to 15 wrap round in both directions. The remainder operator alone would
    // give -1 for -1, so negative numbers need care of their own.
    EXPECT_EQ(QBColor(16), QBColor(0));
    EXPECT_EQ(QBColor(-1), QBColor(15));
}

TEST_F(CanvasTest, UserPositionsOfDevicePointsInvertTheScale) {
    const struct {
        double x1, y1, x2, y2;
    } scales[] = {{0, 0, 3000, 1500}, {0, 0, 10, 5}, {-10, 20, 110, -40}};
    for (const auto& s : scales) {
        canvas.Scale(s.x1, s.y1, s.x2, s.y2);
        canvas.Line(2.5, 3.5, 2.5, 3.5);
        const auto& line = Last<DrawnLine>();
        // On the third scale 2.5 lands at 12.5 / 120 * 3000 = 312.5 twips, and UserX has to lead
        // back from there.
        EXPECT_DOUBLE_EQ(canvas.UserX(line.x1), 2.5) << s.x1 << "," << s.y1;
        EXPECT_DOUBLE_EQ(canvas.UserY(line.y1), 3.5) << s.x1 << "," << s.y1;
    }
    // The last scale is still set, so the surface's left and bottom edges are its corner values.
    EXPECT_DOUBLE_EQ(canvas.UserX(0), -10);
    EXPECT_DOUBLE_EQ(canvas.UserY(1500), -40);
}

TEST_F(CanvasTest, EveryChangeOfTheDrawingGrowsItsVersion) {
    uint64_t seen = canvas.DrawingVersion();
    // Moves the mark along with every call, so a check covers just the steps since the one before
    // it.
    const auto grew = [&] {
        const bool grown = canvas.DrawingVersion() > seen;
        seen = canvas.DrawingVersion();
        return grown;
    };
    canvas.Line(0, 0, 10, 10);
    EXPECT_TRUE(grew());
    canvas.Print("a");
    EXPECT_TRUE(grew());
    canvas.PrintOnLine("b");
    EXPECT_TRUE(grew());
    canvas.SetForeColor(Rgb(1, 2, 3));
    canvas.Scale(0, 0, 1, 1);
    EXPECT_FALSE(grew()) << "settings draw nothing";
    canvas.Cls();
    EXPECT_TRUE(grew());
    // The list is already empty after Cls, but the surface looks different and so the version must
    // grow.
    canvas.SetBackColor(Rgb(0, 0, 0));
    EXPECT_TRUE(grew());
}

}  // namespace
}  // namespace kv
