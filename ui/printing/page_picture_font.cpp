/*
 * Maps a size text to a font by exact match, with Arial 8 as fallback.
 */
#include "ui/printing/page_picture_font.h"

namespace kv {

PictureFont PictureFontFor(std::string_view sizeText) {
    if (sizeText == "6") {
        return {"Small Fonts", 6};
    }
    if (sizeText == "10") {
        return {"Arial", 10};
    }
    return {"Arial", 8};
}

}  // namespace kv
