#pragma once
// Saving what a drawing surface shows as a Windows bitmap file (.bmp) through one service:
// one pixel of the file for each pixel of the surface. Headless runs draw the background,
// lines and boxes exactly as Point reads them back and leave texts out; the program draws
// everything, texts in the real fonts.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/color.h"

namespace kv {

class Canvas;

class PictureFileService {
  public:
    virtual ~PictureFileService() = default;
    // Writes the whole file or nothing; an existing file is replaced.
    virtual Status SavePicture(const Canvas& canvas, const std::filesystem::path& file) = 0;
};

class PointPictureFiles : public PictureFileService {
  public:
    Status SavePicture(const Canvas& canvas, const std::filesystem::path& file) override;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};
// The surface in whole pixels; fails for a surface without pixels or too large to save.
Result<PixelSize> PicturePixelSize(const Canvas& canvas);

// A 24-bit bitmap file of width x height pixels given row by row from the top.
std::string EncodeBitmap(int width, int height, const std::vector<Color>& pixels);

// Through the installed service.
[[nodiscard]] Status SavePicture(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace kv
