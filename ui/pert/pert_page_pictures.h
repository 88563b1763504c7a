#pragma once
// The PERT chart as page pictures: the pages of the page set-up drawn one at a time on the
// hidden PERT canvas and saved as .bmp files, where the user chooses (mode 0) or as
// graphics/pert<n>.bmp in the program folder for the preview (any other mode).

#include <cstdint>

namespace kv {

// The page grid is left for the preview, each page one sheet; the view is put back as it was,
// showing the map's corner with its corner cell selected, on success and on failure alike. In
// mode 0 the run ends at a page that cannot be written, which is said, or at Cancel.
void FileChartAsBitmaps(float scale, int16_t mode);

// The page from the map's first cell on the PERT canvas, its cells at the scale.
void DrawPertPagePicture(float scale);

}  // namespace kv
