#pragma once
// The screen: its size, its pixel size, its fonts and the mouse pointer shown over every
// window (Default lets each window show its own; the values are those of the windows' pointers).

#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"

namespace kv {

// A part of the screen, twips from its top left corner.
struct ScreenArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class Screen {
  public:
    virtual ~Screen() = default;
    // Twips.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Where windows may lie: the screen less the desktop's panels.
    virtual ScreenArea WorkArea() const { return {0, 0, Width(), Height()}; }
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // The installed screen fonts.
    virtual std::vector<std::string> Fonts() const = 0;
    virtual int MousePointer() const = 0;
    virtual void SetMousePointer(int pointer) = 0;
};

// A screen of fixed size for headless runs: 1024 x 768 pixels at 96 dots an inch unless a
// test says otherwise.
class FixedScreen : public Screen {
  public:
    FixedScreen() = default;
    FixedScreen(int widthPixels, int heightPixels, double twipsPerPixel = 15);

    void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }

    double Width() const override { return widthPixels_ * twipsPerPixel_; }
    double Height() const override { return heightPixels_ * twipsPerPixel_; }
    double TwipsPerPixelX() const override { return twipsPerPixel_; }
    double TwipsPerPixelY() const override { return twipsPerPixel_; }
    std::vector<std::string> Fonts() const override { return fonts_; }
    int MousePointer() const override { return mousePointer_; }
    void SetMousePointer(int pointer) override { mousePointer_ = pointer; }

  private:
    int widthPixels_ = 1024;
    int heightPixels_ = 768;
    double twipsPerPixel_ = 15;
    int mousePointer_ = kv::MousePointer::Default;
    std::vector<std::string> fonts_{"Arial",         "Courier",     "Courier New",
                                    "MS Sans Serif", "Small Fonts", "Times New Roman"};
};

}  // namespace kv
