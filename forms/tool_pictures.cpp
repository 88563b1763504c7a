#include "forms/tool_pictures.h"

#include <cmath>
#include <variant>

#include "platform/color.h"

namespace kv {

namespace {

constexpr double kTwipsPerPixel = 15;

constexpr Color kInk = Rgb(0, 0, 0);
constexpr Color kPaper = Rgb(255, 255, 255);
constexpr Color kSilver = Rgb(192, 192, 192);
constexpr Color kGrey = Rgb(128, 128, 128);
// The planning view's task boxes: blue, red when critical.
constexpr Color kTaskBlue = Rgb(0, 0, 255);
constexpr Color kCriticalRed = Rgb(255, 0, 0);
constexpr Color kFolder = Rgb(255, 208, 64);
constexpr Color kFolderBack = Rgb(224, 168, 32);
constexpr Color kFolderEdge = Rgb(136, 96, 0);
constexpr Color kDisk = Rgb(32, 64, 160);
constexpr Color kLamp = Rgb(0, 192, 0);
constexpr Color kCalendarHead = Rgb(208, 32, 32);
constexpr Color kNote = Rgb(160, 224, 160);
constexpr Color kNoteEdge = Rgb(0, 112, 0);
constexpr Color kGold = Rgb(255, 200, 0);
constexpr Color kGoldEdge = Rgb(160, 112, 0);
constexpr Color kHelpBlue = Rgb(0, 96, 200);

// Draws in whole pixels of the picture's 25 x 25 grid; every position given is a pixel and
// every range includes both ends. The window system draws a box without width or height
// unevenly, so a run one pixel thin is a line, which leaves its last pixel out.
class PixelPen {
  public:
    void Fill(int left, int top, int right, int bottom, Color color) {
        if (left == right || top == bottom) {
            Line(left, top, right + (top == bottom ? 1 : 0), bottom + (top == bottom ? 0 : 1),
                 color);
        } else {
            Framed(left, top, right, bottom, color, color);
        }
    }
    // A one-pixel outline round a filled inside.
    void Framed(int left, int top, int right, int bottom, Color outline, Color fill) {
        picture_.items.push_back(DrawnBox{Twips(left), Twips(top), Twips(right), Twips(bottom),
                                          outline, 1, DrawStyle::Solid, FillStyle::Solid, fill});
    }
    void Dot(int x, int y, Color color) { Fill(x, y, x, y, color); }
    // A slanting line one pixel wide, both ends drawn.
    void Slant(int x1, int y1, int x2, int y2, Color color) {
        Line(x1, y1, x2, y2, color);
        Dot(x2, y2, color);
    }
    Picture Take() { return std::move(picture_); }

  private:
    static double Twips(int pixel) { return pixel * kTwipsPerPixel; }
    void Line(int x1, int y1, int x2, int y2, Color color) {
        picture_.items.push_back(
            DrawnLine{Twips(x1), Twips(y1), Twips(x2), Twips(y2), color, 1, DrawStyle::Solid});
    }

    Picture picture_;
};

// A folder with its front flap tipped open.
Picture OpenPicture() {
    PixelPen pen;
    pen.Framed(3, 4, 9, 6, kFolderEdge, kFolderBack);
    pen.Framed(3, 6, 19, 19, kFolderEdge, kFolderBack);
    constexpr int kTop = 10;
    constexpr int kBottom = 19;
    for (int y = kTop; y <= kBottom; ++y) {
        const int left = 3 + (kBottom - y) / 2;
        const int right = left + 16;
        const bool edge = y == kTop || y == kBottom;
        pen.Fill(left, y, right, y, edge ? kFolderEdge : kFolder);
        pen.Dot(left, y, kFolderEdge);
        pen.Dot(right, y, kFolderEdge);
    }
    return pen.Take();
}

// A diskette: the shutter at the top, the label below.
Picture SavePicture() {
    PixelPen pen;
    pen.Framed(3, 3, 21, 21, kInk, kDisk);
    pen.Framed(7, 3, 17, 10, kInk, kSilver);
    pen.Fill(13, 5, 15, 8, kDisk);
    pen.Framed(6, 13, 18, 21, kInk, kPaper);
    pen.Fill(8, 16, 16, 16, kGrey);
    pen.Fill(8, 18, 14, 18, kGrey);
    return pen.Take();
}

// A printer with a sheet going in at the back and a printed one coming out.
Picture PrintPicture() {
    PixelPen pen;
    pen.Framed(7, 2, 17, 10, kInk, kPaper);
    pen.Framed(2, 9, 22, 17, kInk, kSilver);
    pen.Fill(3, 15, 21, 16, kGrey);
    pen.Fill(6, 12, 18, 12, kInk);
    pen.Fill(19, 10, 20, 10, kLamp);
    pen.Framed(7, 14, 17, 22, kInk, kPaper);
    pen.Fill(9, 17, 15, 17, kGrey);
    pen.Fill(9, 19, 13, 19, kGrey);
    return pen.Take();
}

// A wall calendar page with its rings, its month band and the days, one of them marked.
Picture CalendarPicture() {
    PixelPen pen;
    pen.Framed(3, 5, 21, 21, kInk, kPaper);
    pen.Fill(4, 6, 20, 9, kCalendarHead);
    for (int ring : {7, 16}) {
        pen.Fill(ring, 3, ring + 1, 7, kGrey);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int x = 5 + column * 4;
            const int y = 11 + row * 3;
            const bool marked = row == 1 && column == 2;
            pen.Fill(x, y, x + 2, y + 1, marked ? kTaskBlue : kGrey);
        }
    }
    return pen.Take();
}

// Two tasks, the first linked to the second by an arrow.
Picture LinksPicture() {
    PixelPen pen;
    pen.Framed(2, 3, 10, 9, kInk, kTaskBlue);
    pen.Framed(14, 15, 22, 21, kInk, kTaskBlue);
    pen.Fill(11, 6, 18, 6, kInk);
    pen.Fill(18, 6, 18, 11, kInk);
    // The arrow's head, its tip on the second task.
    pen.Fill(15, 11, 21, 11, kInk);
    pen.Fill(16, 12, 20, 12, kInk);
    pen.Fill(17, 13, 19, 13, kInk);
    pen.Dot(18, 14, kInk);
    return pen.Take();
}

// A coin seen from its edge, as a layer of a stack.
void Coin(PixelPen& pen, int left, int top) {
    pen.Framed(left, top, left + 10, top + 3, kGoldEdge, kGold);
}

// A bank note behind a stack of coins.
Picture CostsPicture() {
    PixelPen pen;
    pen.Framed(2, 4, 18, 13, kNoteEdge, kNote);
    pen.Framed(4, 6, 16, 11, kNoteEdge, kNote);
    pen.Fill(9, 7, 11, 10, kNoteEdge);
    for (int top : {19, 16, 13}) {
        Coin(pen, 12, top);
    }
    return pen.Take();
}

// A list of resources, one a line, with a coin over its corner.
Picture ResourceListPicture() {
    PixelPen pen;
    pen.Framed(3, 2, 18, 22, kInk, kPaper);
    for (int y = 5; y <= 17; y += 4) {
        pen.Fill(5, y, 6, y + 1, kTaskBlue);
        pen.Fill(8, y, 16, y, kGrey);
        pen.Fill(8, y + 1, 13, y + 1, kGrey);
    }
    Coin(pen, 12, 16);
    Coin(pen, 12, 19);
    return pen.Take();
}

// The planning board: a grid of cells with tasks in some.
Picture PlanningViewPicture() {
    PixelPen pen;
    pen.Framed(2, 2, 22, 22, kGrey, kPaper);
    for (int line : {9, 16}) {
        pen.Fill(line, 3, line, 21, kSilver);
        pen.Fill(3, line, 21, line, kSilver);
    }
    pen.Framed(4, 4, 7, 7, kInk, kTaskBlue);
    pen.Framed(11, 11, 14, 14, kInk, kTaskBlue);
    pen.Framed(18, 11, 21, 14, kInk, kCriticalRed);
    pen.Framed(18, 18, 21, 21, kInk, kTaskBlue);
    return pen.Take();
}

// A network: one task leading to two.
Picture PertPicture() {
    PixelPen pen;
    pen.Slant(8, 12, 16, 6, kInk);
    pen.Slant(8, 12, 16, 18, kInk);
    pen.Framed(2, 9, 8, 15, kInk, kTaskBlue);
    pen.Framed(16, 3, 22, 9, kInk, kTaskBlue);
    pen.Framed(16, 15, 22, 21, kInk, kCriticalRed);
    return pen.Take();
}

// Task bars along a time axis.
Picture TimelinePicture() {
    PixelPen pen;
    pen.Fill(2, 2, 2, 22, kInk);
    pen.Fill(2, 22, 22, 22, kInk);
    pen.Framed(4, 4, 12, 7, kInk, kTaskBlue);
    pen.Framed(9, 10, 18, 13, kInk, kTaskBlue);
    pen.Framed(15, 16, 22, 19, kInk, kCriticalRed);
    return pen.Take();
}

// A question mark on a round blue badge.
Picture HelpPicture() {
    PixelPen pen;
    constexpr double kCentre = 12;
    constexpr double kRadius = 10.5;
    for (int y = 2; y <= 22; ++y) {
        const double half = std::sqrt(kRadius * kRadius - (y - kCentre) * (y - kCentre));
        const int reach = static_cast<int>(std::floor(half));
        pen.Fill(12 - reach, y, 12 + reach, y, kHelpBlue);
    }
    // The mark, two pixels thick, one pixel each side of the middle column.
    struct Run {
        int y, left, right;
    };
    constexpr Run kMark[] = {{6, 10, 14},  {7, 9, 15},   {8, 9, 10},   {8, 14, 15},
                             {9, 14, 15},  {10, 13, 15}, {11, 12, 14}, {12, 11, 13},
                             {13, 11, 13}, {16, 11, 13}, {17, 11, 13}};
    for (const Run& run : kMark) {
        pen.Fill(run.left, run.y, run.right, run.y, kPaper);
    }
    return pen.Take();
}

Color Greyed(Color color) {
    const Color drawn = DrawnRgb(color);
    const int red = drawn & 0xFF;
    const int green = (drawn >> 8) & 0xFF;
    const int blue = (drawn >> 16) & 0xFF;
    const int brightness = (red * 299 + green * 587 + blue * 114) / 1000;
    const int grey = 128 + brightness / 2;
    return Rgb(grey, grey, grey);
}

}  // namespace

Picture GreyedPicture(const Picture& picture) {
    Picture greyed = picture;
    for (DrawItem& item : greyed.items) {
        if (auto* line = std::get_if<DrawnLine>(&item)) {
            line->color = Greyed(line->color);
        } else if (auto* box = std::get_if<DrawnBox>(&item)) {
            box->outline = Greyed(box->outline);
            box->fillColor = Greyed(box->fillColor);
        } else if (auto* text = std::get_if<DrawnText>(&item)) {
            text->color = Greyed(text->color);
        }
    }
    return greyed;
}

Picture DrawToolPicture(ToolPicture picture) {
    switch (picture) {
        case ToolPicture::Open:
            return OpenPicture();
        case ToolPicture::Save:
            return SavePicture();
        case ToolPicture::Print:
            return PrintPicture();
        case ToolPicture::Calendar:
            return CalendarPicture();
        case ToolPicture::Links:
            return LinksPicture();
        case ToolPicture::Costs:
            return CostsPicture();
        case ToolPicture::ResourceList:
            return ResourceListPicture();
        case ToolPicture::PlanningView:
            return PlanningViewPicture();
        case ToolPicture::Pert:
            return PertPicture();
        case ToolPicture::Timeline:
            return TimelinePicture();
        case ToolPicture::Help:
            break;
    }
    return HelpPicture();
}

}  // namespace kv
