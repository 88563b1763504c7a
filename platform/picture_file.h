#pragma once
// Saving what a drawing surface shows as a Windows bitmap file (.bmp), and loading one back,
// through one service: one pixel of the file for each pixel of the surface. Headless runs
// draw the background, lines, boxes and images exactly as Point reads them back and leave
// texts out, and read uncompressed 24- and 32-bit files; the program draws everything, texts
// in the real fonts, and reads what the window system reads.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/result.h"
#include "platform/canvas.h"
#include "platform/color.h"

namespace kv {

class PictureFileService {
  public:
    virtual ~PictureFileService() = default;
    // Writes the whole file or nothing; an existing file is replaced.
    virtual Status SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                               OtherWriters others) = 0;
    virtual Result<PixelImage> LoadPicture(const std::filesystem::path& file) = 0;
};

class PointPictureFiles : public PictureFileService {
  public:
    Status SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                       OtherWriters others) override;
    Result<PixelImage> LoadPicture(const std::filesystem::path& file) override;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};
// The surface in whole pixels; fails for a surface without pixels or too large to save.
Result<PixelSize> PicturePixelSize(const Canvas& canvas);

// A 24-bit bitmap file of width x height pixels given row by row from the top.
std::string EncodeBitmap(int width, int height, const std::vector<Color>& pixels);

// The pixels of an uncompressed 24- or 32-bit bitmap file; fails for anything else.
Result<PixelImage> DecodeBitmap(std::string_view bytes);

// Through the installed service.
[[nodiscard]] Status SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                                 OtherWriters others = OtherWriters::kMayRun);
[[nodiscard]] Result<PixelImage> LoadPicture(const std::filesystem::path& file);

}  // namespace kv
