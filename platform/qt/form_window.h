#pragma once
// The Qt window of a form. It reports what the user does to the window itself (closing,
// resizing, moving, minimizing) and its activation to the backend, which passes it on to the
// form.

#include <QMainWindow>
#include <functional>

namespace kv {

class FormWindow : public QMainWindow {
  public:
    // The user asks to close the window; false keeps it open.
    std::function<bool()> onCloseRequest;
    // The window system changed the window's size, place or state.
    std::function<void()> onGeometryChanged;
    std::function<void()> onStateChanged;
    // The window system made the window the active one.
    std::function<void()> onActivated;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace kv
