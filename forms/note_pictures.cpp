/*
 * Composes a page with a folded corner from one filled box and some lines, adding four lines of
 * writing when there is a note.
 */
#include "forms/note_pictures.h"

#include "platform/color.h"

namespace kv {

Picture NotePicture(bool hasNote) {
    const Color ink = Rgb(0, 0, 0);
    const Color paper = Rgb(255, 255, 230);
    Picture picture;
    picture.items.push_back(
        DrawnBox{90, 45, 285, 330, ink, 1, DrawStyle::Solid, FillStyle::Solid, paper});
    // The folded corner.
    picture.items.push_back(DrawnLine{225, 45, 285, 105, ink, 1, DrawStyle::Solid});
    picture.items.push_back(DrawnLine{225, 45, 225, 105, ink, 1, DrawStyle::Solid});
    picture.items.push_back(DrawnLine{225, 105, 285, 105, ink, 1, DrawStyle::Solid});
    if (hasNote) {
        const Color writing = Rgb(0, 0, 160);
        // The writing starts at 150, below the fold's end at 105, and stops at 285, above the
        // page's lower edge at 330.
        for (double y : {150.0, 195.0, 240.0, 285.0}) {
            picture.items.push_back(DrawnLine{120, y, 255, y, writing, 1, DrawStyle::Solid});
        }
    }
    return picture;
}

}  // namespace kv
