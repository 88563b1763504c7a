#pragma once
// The real screen: its size and resolution, its fonts and the pointer over every window.

#include <QCursor>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace kv {

// The pointer a window or control shows for a MousePointer value; an arrow for a value
// without its own shape.
Qt::CursorShape CursorShapeOf(int pointer);

class QtScreen : public Screen {
  public:
    QtScreen();
    ~QtScreen() override;
    QtScreen(const QtScreen&) = delete;
    QtScreen& operator=(const QtScreen&) = delete;

    double Width() const override;
    double Height() const override;
    ScreenArea WorkArea() const override;
    double TwipsPerPixelX() const override { return twipsPerPixelX_; }
    double TwipsPerPixelY() const override { return twipsPerPixelY_; }
    // The names every window may ask for, then the installed families.
    std::vector<std::string> Fonts() const override;
    int MousePointer() const override { return mousePointer_; }
    void SetMousePointer(int pointer) override;

  private:
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    int mousePointer_ = kv::MousePointer::Default;
};

}  // namespace kv
