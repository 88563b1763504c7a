#pragma once
// The picture box: a control that is a drawing surface (see canvas.h) and may hold other
// controls. Its surface is the inside of the box: the size less a border of two pixels a
// side when it has one. Drawing is shown when pending events run or on Refresh.
//
// Needs the installed platform services when constructed (the text measures and the pixel
// size of the screen).

#include <optional>
#include <string>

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

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void GeometryChanged() override;

  private:
    bool hasBorder_ = true;
    bool designHasBorder_ = true;
    std::optional<Canvas> designCanvas_;
};

}  // namespace kv
