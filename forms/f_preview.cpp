/*
 * Builds the print preview window: draws its arrow and page icons as lists of lines and boxes,
 * then places the tool strip, the page and two scroll overlays. Parts inside a container are put
 * there before they are moved, since their positions count from its corner. Only the starting
 * state is set here; paging, zooming and scrolling are not handled.
 */
#include "forms/f_preview.h"

#include "platform/color.h"

namespace kv {

namespace {

enum class Direction { Left, Right, Up, Down };

// A filled triangle pointing its way in a square of `side` twips, drawn as lines a pixel
// apart.
Picture ArrowPicture(Direction direction, double side, Color color) {
    Picture picture;
    const double pixel = 15;
    const double middle = side / 2;
    const double depth = side / 4;
    // Each line lies across the pointing axis and is twice as long as its distance from the tip,
    // so the lines widen into a triangle. With side 315 the depth is 78.75, so d runs from 0 to 75
    // in six lines, the last 150 long.
    for (double d = 0; d <= depth; d += pixel) {
        const double half = d;
        // Starting half the depth before the middle centres the triangle: for side 315 the tip
        // lies at 118.125.
        const double at = middle - depth / 2 + d;
        DrawnLine line{};
        switch (direction) {
            case Direction::Left:
                line = {at, middle - half, at, middle + half, color, 1, DrawStyle::Solid};
                break;
            case Direction::Right:
                // Right and Down mirror the position with side - at, which puts the tip at 196.875
                // for side 315.
                line = {side - at, middle - half,   side - at, middle + half, color,
                        1,         DrawStyle::Solid};
                break;
            case Direction::Up:
                line = {middle - half, at, middle + half, at, color, 1, DrawStyle::Solid};
                break;
            case Direction::Down:
                line = {middle - half, side - at, middle + half,   side - at,
                        color,         1,         DrawStyle::Solid};
                break;
        }
        picture.items.emplace_back(line);
    }
    return picture;
}

// A page with a frame around it: at full size (the zoomed-in icon) or fitted small.
Picture ZoomPicture(bool fullSize) {
    const Color black = Rgb(0, 0, 0);
    // The inset sets the page's size: 45 gives a box from 45 to 285 across, 105 one from 105 to
    // 225.
    const double inset = fullSize ? 45 : 105;
    Picture picture;
    picture.items.emplace_back(DrawnBox{inset, inset - 15, 330 - inset, 315 - inset, black, 1,
                                        DrawStyle::Solid, FillStyle::Solid, Rgb(255, 255, 255)});
    // The lines stay clear of the frame: the full-size page gets four, at 90, 135, 180 and 225,
    // the small one just one, at 150.
    for (double y = inset + 45; y < 315 - inset - 30; y += 45) {
        picture.items.emplace_back(
            DrawnLine{inset + 45, y, 330 - inset - 45, y, black, 1, DrawStyle::Solid});
    }
    return picture;
}

}  // namespace

F_PreviewForm::F_PreviewForm() : Form("F_Preview") {
    SetCaption("Print Preview");
    Move(0, 0, 9540, 6705);
    SetMinButton(false);

    Picture1.Move(0, 0, 9195, 375);
    Picture1.SetHasBorder(false);
    const Direction directions[] = {Direction::Left, Direction::Right, Direction::Up,
                                    Direction::Down};
    for (int index = 0; index < 8; ++index) {
        PictureBox& arrow = Picture4.AddDesignElement(index);
        arrow.SetContainer(&Picture1);
        arrow.SetHasBorder(false);
        // The remainder lays each active arrow over its inactive twin: 2 and 6 both point up at
        // left 600, 2 grey and shown, 6 black and hidden.
        arrow.Move(300 * (index % 4), 30, 315, 315);
        const bool active = index >= 4;
        arrow.SetPicture(
            ArrowPicture(directions[index % 4], 315, active ? Rgb(0, 0, 0) : Rgb(192, 192, 192)));
        arrow.SetVisible(!active);
    }
    for (int index = 0; index < 2; ++index) {
        PictureBox& zoom = Picture5.AddDesignElement(index);
        zoom.SetContainer(&Picture1);
        zoom.SetHasBorder(false);
        zoom.Move(1980, 30, 360, 330);
        zoom.SetPicture(ZoomPicture(index == 1));
        // Both icons share one place, so at most one should be shown at a time; they start hidden
        // and disabled.
        zoom.SetVisible(false);
        zoom.SetEnabled(false);
    }
    const struct {
        const char* caption;
        int left, width;
    } buttons[] = {{"", -120, 435},
                   {"Right ->", 300, 315},
                   {"^ - Up - ^", 600, 315},
                   {"v - Down - v", 900, 315},
                   {"Close", 8100, 1035}};
    for (int index = 0; index < 5; ++index) {
        CommandButton& button = Command1.AddDesignElement(index);
        button.SetContainer(&Picture1);
        button.SetCaption(buttons[index].caption);
        button.Move(buttons[index].left, 30, buttons[index].width, 315);
        // The four moves lie under the arrows, which take their clicks.
        button.SetVisible(index == 4);
    }
    Label1.SetContainer(&Picture1);
    Label1.Move(4800, 60, 3195, 255);

    Picture2.Move(0, 420, 8955, 5655);
    Picture2.SetHasBorder(false);
    Picture2.SetBackColor(Rgb(128, 128, 128));
    Picture3.SetContainer(&Picture2);
    Picture3.SetHasBorder(false);
    Picture3.SetAutoSize(true);
    // The page is 11000 high in a viewport 5655 high, so it has to be moved inside Picture2 to
    // bring its lower part into view.
    Picture3.Move(0, 0, 8500, 11000);

    Picture14.Move(8955, 420, 275, 5655);
    Picture16.Move(0, 6075, 8955, 275);
    Command2.Move(8955, 6075, 265, 265);
    struct Overlay {
        PictureBox& track;
        ControlArray<PictureBox>& arrows;
        ControlArray<CommandButton>& thumbs;
        Direction toStart;
        Direction toEnd;
    };
    for (const Overlay& overlay :
         {Overlay{Picture14, Picture15, Command3, Direction::Up, Direction::Down},
          Overlay{Picture16, Picture17, Command10, Direction::Left, Direction::Right}}) {
        overlay.track.SetHasBorder(false);
        for (int index = 0; index < 2; ++index) {
            PictureBox& arrow = overlay.arrows.AddDesignElement(index);
            arrow.SetContainer(&overlay.track);
            arrow.SetHasBorder(false);
            arrow.Move(0, 0, 255, 255);
            arrow.SetPicture(
                ArrowPicture(index == 0 ? overlay.toStart : overlay.toEnd, 255, Rgb(0, 0, 0)));
        }
        // The thumb is element 2, after the two arrows; this loop adds no element 0 or 1 to the
        // thumb arrays.
        CommandButton& thumb = overlay.thumbs.AddDesignElement(2);
        thumb.SetContainer(&overlay.track);
        thumb.Move(0, 0, 255, 255);
    }
}

}  // namespace kv
