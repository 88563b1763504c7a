/*
 * Converts between a canvas or pixel image and the bytes of a Windows bitmap. Saving goes from the
 * surface's pixel size through its resolved colors to the encoder and an atomic write; loading
 * reads the whole file and decodes it. The free LoadPicture and SavePicture hand over to the
 * installed service, which may be another one than the point-by-point implementation here. Pixels
 * in memory run row by row from the top, whichever way the file stores them.
 */
#include "platform/picture_file.h"

#include <cmath>

#include "base/atomic_write.h"
#include "base/packed.h"
#include "base/whole_file.h"
#include "platform/canvas.h"
#include "platform/platform.h"

namespace kv {

namespace {

// Beyond this a side is no page picture but a mistake, and would exhaust the memory.
constexpr int kLargestSide = 32767;
// The file header of 14 bytes and the information header of 40.
constexpr int kHeaderBytes = 54;

}  // namespace

Result<PixelSize> PicturePixelSize(const Canvas& canvas) {
    const double width = std::round(canvas.DeviceWidth() / canvas.TwipsPerPixel());
    const double height = std::round(canvas.DeviceHeight() / canvas.TwipsPerPixel());
    // Written as a negated test so that a size that is not a number fails as well.
    if (!(width >= 1 && height >= 1)) {
        return Error{"The picture has no pixels to save."};
    }
    if (width > kLargestSide || height > kLargestSide) {
        return Error{"The picture is too large to save."};
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::string EncodeBitmap(int width, int height, const std::vector<Color>& pixels) {
    // Each stored row is filled up to a multiple of 4 bytes: 5 pixels take 15 bytes, (15 + 3) / 4
    // * 4 gives 16, and one zero byte is appended.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto imageBytes = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(height);
    const auto fileBytes = static_cast<int32_t>(kHeaderBytes + imageBytes);
    PackedWriter out;
    out.Text("BM", 2);
    out.Int32(fileBytes);
    out.Int32(0);
    out.Int32(kHeaderBytes);
    out.Int32(40);  // the size of the information header
    out.Int32(width);
    out.Int32(height);  // rows bottom-up
    out.Int16(1);       // planes
    out.Int16(24);      // bits a pixel
    out.Int32(0);       // no compression
    out.Int32(static_cast<int32_t>(imageBytes));
    out.Int32(3780);  // 96 dots an inch
    out.Int32(3780);
    out.Int32(0);
    out.Int32(0);
    std::string content = out.Take();
    content.reserve(kHeaderBytes + imageBytes);
    // Rows are written last to first because a positive height in the header means bottom-up. The
    // caller must pass at least width * height pixels.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const auto rgb = static_cast<uint32_t>(pixels[static_cast<size_t>(y) * width + x]);
            // A Color has red in its lowest byte, while the file wants blue, green, red.
            content.push_back(static_cast<char>((rgb >> 16) & 0xFF));
            content.push_back(static_cast<char>((rgb >> 8) & 0xFF));
            content.push_back(static_cast<char>(rgb & 0xFF));
        }
        content.append(static_cast<size_t>(rowBytes - width * 3), '\0');
    }
    return content;
}

Status PointPictureFiles::SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                                      OtherWriters others) {
    Result<PixelSize> size = PicturePixelSize(canvas);
    if (!size) {
        return Error{size.error()};
    }
    std::vector<Color> pixels = canvas.PixelsAt(size->width, size->height);
    for (Color& pixel : pixels) {
        // A pixel of -1 has no color of its own and takes the background's. DrawnRgb comes after
        // that choice, so the background color goes through it too.
        pixel = DrawnRgb(pixel == -1 ? canvas.BackColor() : pixel);
    }
    return WriteFileAtomically(file, EncodeBitmap(size->width, size->height, pixels), others);
}

Result<PixelImage> DecodeBitmap(std::string_view bytes) {
    const Error unreadable{"The file is no bitmap this program reads."};
    if (bytes.size() < kHeaderBytes || bytes.substr(0, 2) != "BM") {
        return unreadable;
    }
    // Skips the two letters, the file size and the reserved field (2 + 4 + 4 bytes), so the first
    // number read is the offset of the pixels.
    PackedReader header(bytes.substr(10));
    const int32_t pixelsAt = header.Int32();
    header.Int32();  // the information header's size
    const int32_t width = header.Int32();
    const int32_t storedHeight = header.Int32();
    header.Int16();  // planes
    const int16_t bitsPerPixel = header.Int16();
    const int32_t compression = header.Int32();
    const bool topDown = storedHeight < 0;
    // A negative height marks rows stored top-down. It is widened before the sign changes because
    // the smallest 32-bit number has no positive counterpart in 32 bits.
    const int64_t height = topDown ? -int64_t{storedHeight} : storedHeight;
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || (compression != 0 && compression != 3) ||
        width < 1 || height < 1 || width > kLargestSide || height > kLargestSide || pixelsAt < 0) {
        return unreadable;
    }
    const int bytesPerPixel = bitsPerPixel / 8;
    const int64_t rowBytes = (int64_t{width} * bytesPerPixel + 3) / 4 * 4;
    // Counted in 64 bits, as the largest accepted image of 32 bits a pixel needs more bytes than
    // an int can hold. The row reads below rely on this check to stay inside the data.
    if (static_cast<int64_t>(bytes.size()) < pixelsAt + rowBytes * height) {
        return Error{"The bitmap file is cut short."};
    }
    PixelImage image;
    image.width = width;
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<size_t>(width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // In a bottom-up file of 3 rows, image row 0 is stored row 2.
        const int64_t storedRow = topDown ? y : image.height - 1 - y;
        const char* row = bytes.data() + pixelsAt + storedRow * rowBytes;
        for (int x = 0; x < width; ++x) {
            const auto* pixel = reinterpret_cast<const unsigned char*>(row + x * bytesPerPixel);
            // The bytes are blue, green, red; the fourth byte of a 32-bit pixel is ignored.
            image.pixels[static_cast<size_t>(y) * width + x] = Rgb(pixel[2], pixel[1], pixel[0]);
        }
    }
    return image;
}

Result<PixelImage> PointPictureFiles::LoadPicture(const std::filesystem::path& file) {
    Result<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        return Error{bytes.error()};
    }
    return DecodeBitmap(*bytes);
}

Result<PixelImage> LoadPicture(const std::filesystem::path& file) {
    return Platform().pictures->LoadPicture(file);
}

Status SavePicture(const Canvas& canvas, const std::filesystem::path& file, OtherWriters others) {
    return Platform().pictures->SavePicture(canvas, file, others);
}

}  // namespace kv
