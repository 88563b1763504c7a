#pragma once
// The time-line's pages saved as pictures, one .bmp file a page: into files the user names
// (mode 0), or as the preview's pages in the program's graphics folder (any other mode).

#include <cstdint>

namespace kv {

// False when Select's dates are not dates; true when the run went through, was cancelled or
// the user named no file.
bool SaveTimeSheetPagePictures(float scale, int16_t mode);

// The page picture a class A page (10000 twips high, landscape) times the scale; portrait from
// the dialog turns it. Records the orientation.
void SizePagePicture(float scale);

// The rows a page takes, times the page size class's scale.
void SetPicturePageRows();

}  // namespace kv
