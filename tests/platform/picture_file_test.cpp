// Saving a drawing surface as a bitmap file: the headless service writes real files whose
// pixels are the colours Point reads back.

#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include "base/packed.h"
#include "base/text_file.h"
#include "platform/canvas.h"
#include "platform/look.h"
#include "tests/platform/sample_form.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Keeps the whole file in bytes, header included, so At works with offsets from the start of the
// file.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    int16_t bitsPerPixel = 0;
    std::string bytes;

    // The colour of a pixel counted from the top-left corner.
    Color At(int x, int y) const {
        // Rounds a row of three-byte pixels up to a multiple of four: for 13 pixels, (39 + 3) / 4
        // * 4 = 40.
        const int rowBytes = (width * 3 + 3) / 4 * 4;
        // The pixels follow 54 bytes of headers, with the bottom row first. In a picture 7 pixels
        // high with rows of 40 bytes, At(0, 0) starts at 54 + 6 * 40 = 294.
        const size_t at = 54 + static_cast<size_t>(height - 1 - y) * rowBytes + x * 3;
        // Plain char may be signed, so without the cast a colour value of 255 could come out as
        // -1.
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        // The file stores blue, green, red, so the bytes are taken in reverse for Rgb.
        return Rgb(byte(2), byte(1), byte(0));
    }
};

// Returns a value, so it cannot use the ASSERT macros, which need a void function. A bad file is
// recorded as a failure and gives a Bitmap with zero sizes.
Bitmap ReadBitmap(const std::filesystem::path& file) {
    Bitmap bitmap;
    Result<std::string> content = ReadWholeFile(file);
    EXPECT_TRUE(content.ok()) << file;
    if (!content || content->size() < 54 || content->substr(0, 2) != "BM") {
        ADD_FAILURE() << "not a bitmap file: " << file;
        return bitmap;
    }
    bitmap.bytes = *content;
    // Width and height start at byte 18 of the file. The 16-bit value after them is the number of
    // colour planes, read only to get to the bits per pixel.
    PackedReader reader(std::string_view(bitmap.bytes).substr(18));
    bitmap.width = reader.Int32();
    bitmap.height = reader.Int32();
    reader.Int16();
    bitmap.bitsPerPixel = reader.Int16();
    return bitmap;
}

class PictureFile : public ::testing::Test {
  protected:
    HeadlessServices services;
    TempFolder folder;
};

TEST_F(PictureFile, HasOnePixelForEachPixelOfTheSurface) {
    Canvas canvas(services.windows.textMetrics, 15);
    // Sizes are in twips and this canvas has 15 to a pixel, hence the factor of 15 throughout
    // these tests.
    canvas.SetDeviceSize(15 * 13, 15 * 7);
    const auto file = folder.path() / "page1.bmp";
    ASSERT_TRUE(SavePicture(canvas, file).ok());
    const Bitmap bitmap = ReadBitmap(file);
    EXPECT_EQ(bitmap.width, 13);
    EXPECT_EQ(bitmap.height, 7);
    EXPECT_EQ(bitmap.bitsPerPixel, 24);
    // Rows are padded to four bytes: 13 pixels take 40 bytes.
    EXPECT_EQ(bitmap.bytes.size(), 54u + 7 * 40);
}

TEST_F(PictureFile, PixelsAreTheColoursPointReadsBack) {
    Canvas canvas(services.windows.textMetrics, 15);
    canvas.SetDeviceSize(15 * 20, 15 * 10);
    canvas.SetBackColor(kButtonFace);
    canvas.Line(15 * 2, 15 * 2, 15 * 8, 15 * 6, Rgb(255, 0, 0), LineShape::FilledBox);
    // 10.5 pixels is the middle of column 10, so the line falls clearly within that column and not
    // on the edge between two.
    canvas.Line(15 * 10.5, 0, 15 * 10.5, 15 * 10, Rgb(0, 0, 255));
    canvas.Print("text is left out");
    const auto file = folder.path() / "page.bmp";
    ASSERT_TRUE(SavePicture(canvas, file).ok());
    const Bitmap bitmap = ReadBitmap(file);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Point is asked at the middle of each pixel, half a pixel in from its corner.
            // DrawnRgb turns a system colour such as kButtonFace into the plain colour that the
            // file holds.
            const Color expected = DrawnRgb(canvas.Point(15 * (x + 0.5), 15 * (y + 0.5)));
            ASSERT_EQ(bitmap.At(x, y), expected) << x << "," << y;
        }
    }
    // Fixed colours as well, so that the file and Point cannot agree on a wrong picture: inside
    // the red box, on the blue line in the last row, and on the bare background.
    EXPECT_EQ(bitmap.At(5, 4), Rgb(255, 0, 0));
    EXPECT_EQ(bitmap.At(10, 9), Rgb(0, 0, 255));
    EXPECT_EQ(bitmap.At(0, 0), Rgb(192, 192, 192));
}

TEST_F(PictureFile, ASurfaceWithoutPixelsIsRefusedAndNoFileWritten) {
    Canvas canvas(services.windows.textMetrics, 15);
    // A height of 5 twips is a third of a pixel, so the surface has a width but no rows.
    canvas.SetDeviceSize(15 * 10, 5);
    const auto file = folder.path() / "empty.bmp";
    Status saved = SavePicture(canvas, file);
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "The picture has no pixels to save.");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PictureFile, AFolderThatDoesNotExistFailsTheSave) {
    Canvas canvas(services.windows.textMetrics, 15);
    // The surface is a valid 10 x 10 pixels, so the failure can only come from the folder.
    // SavePicture does not create it.
    canvas.SetDeviceSize(150, 150);
    EXPECT_FALSE(SavePicture(canvas, folder.path() / "missing" / "page.bmp").ok());
}

}  // namespace
}  // namespace kv::test
