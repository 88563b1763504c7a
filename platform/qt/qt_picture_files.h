#pragma once
// Saving a drawing surface as a bitmap file with everything it shows, texts in the real fonts,
// and loading any image file the window system reads.

#include "platform/picture_file.h"
#include "platform/text_metrics.h"

namespace kv {

class QtPictureFiles : public PictureFileService {
  public:
    explicit QtPictureFiles(const TextMetrics& metrics) : metrics_(&metrics) {}
    Status SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                       OtherWriters others) override;
    Result<PixelImage> LoadPicture(const std::filesystem::path& file) override;

  private:
    const TextMetrics* metrics_;
};

}  // namespace kv
