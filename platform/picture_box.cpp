/*
 * Keeps the drawing surface of a picture box in step with its size, border and container scale,
 * and swaps whole drawings in and out. Changes of size or border lead to GeometryChanged, which
 * works out the inner surface anew. Changes to the picture replace the canvas items and then send
 * a notification.
 */
#include "platform/picture_box.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_file.h"
#include "platform/placement.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace kv {

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index),
      Canvas(*Platform().textMetrics, Platform().screen->TwipsPerPixelX()) {}

void PictureBox::SetHasBorder(bool border) {
    hasBorder_ = border;
    GeometryChanged();
    Notify(Change::Look);
}

void PictureBox::GeometryChanged() {
    // Its size is in its container's scale units (a picture box's user scale); its own surface
    // counts twips.
    const ScaleMapping outer = Placement::ScaleOf(Container());
    // The difference of two converted positions drops the origin of the container's scale, and the
    // absolute value allows for an axis that runs backwards.
    const double width = std::abs(outer.TwipsX(Width()) - outer.TwipsX(0));
    const double height = std::abs(outer.TwipsY(Height()) - outer.TwipsY(0));
    // Both sides together: at 15 twips a pixel, a border of 2 pixels takes 60 twips. A box smaller
    // than its border gets a surface of size 0, not a negative one.
    const double border = 2 * BorderPixels() * TwipsPerPixel();
    SetDeviceSize(std::max(0.0, width - border), std::max(0.0, height - border));
}

void PictureBox::SetPicture(const Picture& picture) {
    ReplaceItems(picture.items);
    Notify(Change::Drawing);
}

Status PictureBox::LoadPicture(const std::filesystem::path& file) {
    Cls();
    Notify(Change::Drawing);
    // The qualifier is needed because the member of the same name hides the free function.
    Result<PixelImage> loaded = kv::LoadPicture(file);
    if (!loaded) {
        return Error{loaded.error()};
    }
    auto image = std::make_shared<const PixelImage>(std::move(*loaded));
    if (autoSize_) {
        const double border = 2 * BorderPixels() * TwipsPerPixel();
        Move(Left(), Top(), image->width * TwipsPerPixel() + border,
             image->height * TwipsPerPixel() + border);
    }
    ReplaceItems({DrawnImage{0, 0, std::move(image)}});
    Notify(Change::Drawing);
    return {};
}

void PictureBox::KeepDesignValues() {
    Control::KeepDesignValues();
    designHasBorder_ = hasBorder_;
    designCanvas_ = static_cast<const Canvas&>(*this);
}

void PictureBox::RestoreDesignValues() {
    Control::RestoreDesignValues();
    hasBorder_ = designHasBorder_;
    if (designCanvas_) {
        // Assigns only the canvas part. It brings back the surface size of design time too, so
        // GeometryChanged must follow.
        static_cast<Canvas&>(*this) = *designCanvas_;
    }
    GeometryChanged();
    Notify(Change::Drawing);
}

void PictureBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& picture = static_cast<const PictureBox&>(other);
    hasBorder_ = picture.hasBorder_;
    static_cast<Canvas&>(*this) = static_cast<const Canvas&>(picture);
    // The canvas assignment brought the other box's drawing along; only its settings are wanted.
    Cls();
    GeometryChanged();
}

}  // namespace kv
