/*
 * Reports the primary screen's measures in twips and sets one pointer for the whole application.
 * The twips in a pixel are worked out once, when the object is made, while sizes are asked of Qt
 * on each call and multiplied by them. Qt's application object must exist first, as the
 * constructor already reads the screen.
 */
#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/keys.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/fonts.h"

namespace kv {

namespace {

QScreen* PrimaryScreen() {
    return QGuiApplication::primaryScreen();
}

}  // namespace

Qt::CursorShape CursorShapeOf(int pointer) {
    switch (pointer) {
        case MousePointer::Cross:
            return Qt::CrossCursor;
        case MousePointer::IBeam:
            return Qt::IBeamCursor;
        case MousePointer::SizeWE:
            return Qt::SizeHorCursor;
        case MousePointer::UpArrow:
            return Qt::UpArrowCursor;
        case MousePointer::Hourglass:
            return Qt::WaitCursor;
        case MousePointer::NoDrop:
            return Qt::ForbiddenCursor;
        case MousePointer::SizeAll:
            return Qt::SizeAllCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// At 96 dots an inch a pixel is 1440 / 96 = 15 twips, so a screen 1920 pixels wide has a Width of
// 28800.
QtScreen::QtScreen()
    : twipsPerPixelX_(kTwipsPerInch / PrimaryScreen()->logicalDotsPerInchX()),
      twipsPerPixelY_(kTwipsPerInch / PrimaryScreen()->logicalDotsPerInchY()) {}

// Qt keeps override cursors on a stack that outlives this object, so its own entry is taken off.
QtScreen::~QtScreen() {
    if (mousePointer_ != MousePointer::Default) {
        QGuiApplication::restoreOverrideCursor();
    }
}

double QtScreen::Width() const {
    return PrimaryScreen()->geometry().width() * twipsPerPixelX_;
}

double QtScreen::Height() const {
    return PrimaryScreen()->geometry().height() * twipsPerPixelY_;
}

// The part of the screen that the desktop's bars leave free; its corner need not be 0, 0.
ScreenArea QtScreen::WorkArea() const {
    const QRect area = PrimaryScreen()->availableGeometry();
    return {area.x() * twipsPerPixelX_, area.y() * twipsPerPixelY_, area.width() * twipsPerPixelX_,
            area.height() * twipsPerPixelY_};
}

std::vector<std::string> QtScreen::Fonts() const {
    return InstalledFontNames();
}

void QtScreen::SetMousePointer(int pointer) {
    if (pointer == mousePointer_) {
        return;
    }
    // The old override goes before the new one comes, so this object has at most one on Qt's stack
    // and Default shows each window's own pointer again.
    if (mousePointer_ != MousePointer::Default) {
        QGuiApplication::restoreOverrideCursor();
    }
    mousePointer_ = pointer;
    if (pointer != MousePointer::Default) {
        QGuiApplication::setOverrideCursor(QCursor(CursorShapeOf(pointer)));
    }
}

}  // namespace kv
