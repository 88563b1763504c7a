#include "platform/qt/qt_picture_files.h"

#include <QBuffer>
#include <QImage>

#include "base/atomic_write.h"
#include "platform/canvas.h"
#include "platform/qt/canvas_painter.h"

namespace kv {

Status QtPictureFiles::SavePicture(const Canvas& canvas, const std::filesystem::path& file) {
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
        file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace kv
