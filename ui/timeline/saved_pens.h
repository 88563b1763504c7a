#pragma once
// The chart canvas's pens as a painter found them, put back when it ends, with the line width
// back to one pixel.

#include "platform/canvas.h"

namespace kv {

class SavedPens {
  public:
    explicit SavedPens(Canvas& canvas)
        : canvas_(canvas),
          foreColor_(canvas.ForeColor()),
          fillColor_(canvas.FillColor()),
          fillStyle_(canvas.GetFillStyle()) {}
    ~SavedPens() {
        canvas_.SetForeColor(foreColor_);
        canvas_.SetFillColor(fillColor_);
        canvas_.SetFillStyle(fillStyle_);
        canvas_.SetDrawWidth(1);
    }
    SavedPens(const SavedPens&) = delete;
    SavedPens& operator=(const SavedPens&) = delete;

  private:
    Canvas& canvas_;
    Color foreColor_;
    Color fillColor_;
    FillStyle fillStyle_;
};

}  // namespace kv
