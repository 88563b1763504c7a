/*
 * Hands Qt's window events to the callbacks, skipping those that are not set; a close request
 * without a callback is accepted. Size and place are reported only for spontaneous events, which
 * Qt marks as coming from the window system rather than from the program's own calls.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>

namespace kv {

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (event->spontaneous() && onGeometryChanged) {
        onGeometryChanged();
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (event->spontaneous() && onGeometryChanged) {
        onGeometryChanged();
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && onStateChanged) {
        onStateChanged();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) {
        onActivated();
    }
}

}  // namespace kv
