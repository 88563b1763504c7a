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

constexpr double kPixel = 15;
constexpr double kSquare = 375;

bool OnAWholePixel(double twips) {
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
        seen.push_back(picture);
    }
}

}  // namespace
}  // namespace kv
