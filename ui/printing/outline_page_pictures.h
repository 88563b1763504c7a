#pragma once
// The outline's pages as page images: drawn on the main window's hidden page picture and
// saved as .bmp files, either where the user chooses (file mode, 0) or as graphics/outl<n>.bmp
// in the program folder for the preview (any other mode), leaving the page grid behind.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The print layout set, the pages filed, the planning view's layout put back in every case.
void FileOutlinePages(float scale, int16_t mode);
void SaveOutlinePagePictures(float scale, int16_t mode);

// The picture twins of the printed page's parts.
void DrawPictureOutlineTitle();
void DrawPictureOutlinePageNumber(int16_t page);
void DrawPictureOutlineHeaders();
void DrawPictureOutlineGrid();
// Saves its full sheets itself; gives the page's number of sheets.
int16_t DrawPictureOutlineTaskList();
std::string FitTextToPictureWidth(std::string_view text, int32_t width);

}  // namespace kv
