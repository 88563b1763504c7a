#pragma once
// The picture box: a control that is a drawing surface (see canvas.h) and may hold other
// controls. Its surface is the inside of the box: the size less a border of two pixels a
// side when it has one. Drawing is shown when pending events run or on Refresh.
//
// Needs the installed platform services when constructed (the text measures and the pixel
// size of the screen).

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/picture.h"

namespace kv {

class PictureBox : public Control, public Canvas {
  public:
    PictureBox(Form& form, std::string name, int index = -1);

    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool border);
    // The border's width on each side.
    int BorderPixels() const { return hasBorder_ ? 2 : 0; }

    // The image the box shows: what is drawn on it. Setting one replaces the drawing.
    Picture GetPicture() const { return {Items()}; }
    void SetPicture(const Picture& picture);

    // With AutoSize on, a loaded image sizes the box to itself (its border added).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    // Shows the image file in place of the drawing. A file that cannot be read leaves the box
    // empty, in its size, and says why.
    Status LoadPicture(const std::filesystem::path& file);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void GeometryChanged() override;

  private:
    bool hasBorder_ = true;
    bool autoSize_ = false;
    bool designHasBorder_ = true;
    std::optional<Canvas> designCanvas_;
};

}  // namespace kv
