#pragma once
// What every page-picture filing shares: the file the user names for the pages, and the
// font a page picture takes for the dialog's size text.

#include <optional>
#include <string_view>

#include "app/page_setup.h"

namespace kv {

// None when the user leaves the save dialog without a name; else the pages' folder, base name
// and extension, and the project's folder moved there for the next file dialog.
std::optional<PageImageDestination> ChooseFileDestination();

struct PictureFont {
    const char* name;
    int16_t size;
};
// "6" gives "Small Fonts" at 6 points, "10" Arial at 10, any other text Arial at 8; compared
// as it stands, blanks and all.
PictureFont PictureFontFor(std::string_view sizeText);

}  // namespace kv
