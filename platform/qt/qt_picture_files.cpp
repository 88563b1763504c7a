/*
 * Turns a canvas into BMP bytes and an image file into rows of RGB values. Both ways go through a
 * QImage in memory, while the disk is left to the program's own whole-file reader and atomic
 * writer. A bitmap is thus complete before its file is touched.
 */
#include "platform/qt/qt_picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/whole_file.h"
#include "platform/canvas.h"
#include "platform/qt/canvas_painter.h"

namespace kv {

Status QtPictureFiles::SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                                   OtherWriters others) {
    // A canvas without a usable pixel size ends here with its own error, before anything is drawn.
    Result<PixelSize> size = PicturePixelSize(canvas);
    if (!size) {
        return Error{size.error()};
    }
    const QImage image = RenderCanvas(canvas, *metrics_);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        return Error{"The picture could not be made into a bitmap file."};
    }
    return WriteFileAtomically(
        file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), others);
}

Result<PixelImage> QtPictureFiles::LoadPicture(const std::filesystem::path& file) {
    // Read here, not by Qt: Qt could not name a file whose name is not UTF-8.
    const Result<std::string> bytes = ReadWholeFile(file);
    QImage loaded;
    if (!bytes || !loaded.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                       static_cast<int>(bytes->size()))) {
        return Error{"The picture " + PathText(file) + " could not be read."};
    }
    // One 32-bit value for each pixel, whatever the file held, is what lets the loop below read a
    // scan line as QRgb.
    const QImage image = loaded.convertToFormat(QImage::Format_RGB32);
    PixelImage pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    // The cast comes before the product, so a large picture is not multiplied as int. Rows follow
    // each other from the top: in a picture 4 wide, x 1 of row 2 is at 2 * 4 + 1 = 9.
    pixels.pixels.reserve(static_cast<size_t>(pixels.width) * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width; ++x) {
            pixels.pixels.push_back(Rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
        }
    }
    return pixels;
}

}  // namespace kv
