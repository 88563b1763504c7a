// The tool strips' pictures: drawn on whole pixels of their 25-pixel square, so that they
// stay sharp at that size and at twice it, and each one its own.

#include "forms/tool_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "forms/note_pictures.h"

namespace kv {
namespace {

// Checks where the pictures' lines and boxes lie, that no two pictures are alike, and how greying
// recolours them. Coordinates are in twips, 15 to a pixel, so the 375 of the square make 25
// pixels. FaultOf turns one item into a short reason, or an empty string, and the first test
// compares that with "", so a failure prints what is wrong together with the picture's number.
constexpr double kPixel = 15;
constexpr double kSquare = 375;

bool OnAWholePixel(double twips) {
    // The last position allowed is 360, the start of the 25th pixel, since 375 would already lie
    // outside. The sign needs its own check because -15 leaves no remainder either.
    return std::fmod(twips, kPixel) == 0 && twips >= 0 && twips < kSquare;
}

// What is wrong with an item's geometry; empty when nothing is.
std::string FaultOf(const DrawItem& item) {
    if (const auto* line = std::get_if<DrawnLine>(&item)) {
        for (double end : {line->x1, line->y1, line->x2, line->y2}) {
            if (!OnAWholePixel(end)) {
                return "a line end between pixels or outside the square";
            }
        }
        return line->penWidth == 1 ? "" : "a line thicker than a pixel";
    }
    if (const auto* box = std::get_if<DrawnBox>(&item)) {
        for (double edge : {box->left, box->top, box->right, box->bottom}) {
            if (!OnAWholePixel(edge)) {
                return "a box edge between pixels or outside the square";
            }
        }
        // The window system draws a box without width or height unevenly at twice the size.
        return box->left < box->right && box->top < box->bottom ? "" : "a flat box";
    }
    return "a text, whose shape depends on the fonts";
}

TEST(ToolPictures, EachIsDrawnOnWholePixelsOfItsSquare) {
    for (ToolPicture name : kToolPictures) {
        const Picture picture = DrawToolPicture(name);
        EXPECT_FALSE(picture.Empty()) << static_cast<int>(name);
        for (const DrawItem& item : picture.items) {
            EXPECT_EQ(FaultOf(item), "") << static_cast<int>(name);
        }
    }
}

TEST(ToolPictures, EachDiffersFromTheOthersAndFromTheNotesPictures) {
    std::vector<Picture> seen = {NotePicture(false), NotePicture(true)};
    for (ToolPicture name : kToolPictures) {
        const Picture picture = DrawToolPicture(name);
        for (const Picture& other : seen) {
            EXPECT_NE(picture, other) << static_cast<int>(name);
        }
        // Adding the picture only after the comparisons keeps it from meeting itself and compares
        // each pair of tool pictures once.
        seen.push_back(picture);
    }
}

TEST(ToolPictures, GreyingKeepsTheShapesInLightGreysAsLightAsTheColours) {
    const Picture picture = DrawToolPicture(ToolPicture::Pert);
    const Picture greyed = GreyedPicture(picture);
    ASSERT_EQ(greyed.items.size(), picture.items.size());
    for (size_t i = 0; i < picture.items.size(); ++i) {
        // Only the kind of item is compared here. The size check above must stop the test first,
        // or this index could run past the greyed list.
        EXPECT_EQ(greyed.items[i].index(), picture.items[i].index());
    }
    const struct {
        Color colour;
        Color grey;
    } rows[] = {{Rgb(0, 0, 0), Rgb(128, 128, 128)},
                {Rgb(0, 0, 255), Rgb(142, 142, 142)},
                {Rgb(255, 0, 0), Rgb(166, 166, 166)},
                {Rgb(255, 255, 255), Rgb(255, 255, 255)}};
    // Black rises to 128 and white stays at 255, so these greys keep to the upper half of the
    // range. Blue becomes 142 and red 166, in the order of their brightness to the eye.
    for (const auto& row : rows) {
        const DrawnBox box{0,         0, 15, 15, row.colour, 1, DrawStyle::Solid, FillStyle::Solid,
                           row.colour};
        const Picture grey = GreyedPicture(Picture{{box}});
        const auto& shown = std::get<DrawnBox>(grey.items.front());
        EXPECT_EQ(shown.outline, row.grey) << row.colour;
        EXPECT_EQ(shown.fillColor, row.grey) << row.colour;
    }
}

}  // namespace
}  // namespace kv
