#include "platform/qt/paint_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <utility>

namespace kv {

namespace {

// Longer than a view's switch or zoom, also under a sanitizer; short enough to show a long
// task's progress.
constexpr qint64 kLongestHoldMs = 200;

}  // namespace

PaintHold::PaintHold() {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintHold::~PaintHold() {
    if (QCoreApplication* application = QCoreApplication::instance(); application != nullptr) {
        application->removeEventFilter(this);
    }
}

void PaintHold::RunHolding(const std::function<void()>& runEvents) {
    const int outer = heldLoopLevel_;
    heldLoopLevel_ = QThread::currentThread()->loopLevel();
    runEvents();
    heldLoopLevel_ = outer;
    // Qt asks a window for its paint once until it gets it: the held request is asked again.
    for (const QPointer<QWidget>& window : std::exchange(held_, {})) {
        if (window != nullptr) {
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                        Qt::LowEventPriority);
        }
    }
}

bool PaintHold::Holding() const {
    return heldLoopLevel_ == QThread::currentThread()->loopLevel() &&
           (!heldSince_.isValid() || heldSince_.elapsed() < kLongestHoldMs);
}

bool PaintHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType() ||
        !static_cast<QWidget*>(watched)->isWindow()) {
        return false;
    }
    if (!Holding()) {
        heldSince_.invalidate();
        return false;
    }
    if (!heldSince_.isValid()) {
        heldSince_.start();
    }
    auto* window = static_cast<QWidget*>(watched);
    if (std::ranges::none_of(held_,
                             [window](const QPointer<QWidget>& one) { return one == window; })) {
        held_.emplace_back(window);
    }
    return true;
}

}  // namespace kv
