// Waiting for events on the real window system: the processor stays free until one comes.

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>

#include "platform/pending_events.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

using QtEventWait = QtWindow;

TEST_F(QtEventWait, WaitsWithoutSpendingTheProcessor) {
    Settle();
    QElapsedTimer wall;
    wall.start();
    const std::clock_t processor = std::clock();
    // Any event of the window system may end a wait early; the loop waits out the rest.
    while (wall.elapsed() < 300) {
        windows.Services().events->RunAfterWaiting(300 - wall.elapsed());
    }
    const double spentMs = 1000.0 * static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    EXPECT_LT(spentMs, 100);
}

TEST_F(QtEventWait, AnEventEndsTheWaitAndIsDelivered) {
    Settle();
    bool delivered = false;
    QTimer::singleShot(20, [&] { delivered = true; });
    QElapsedTimer wall;
    wall.start();
    while (!delivered && wall.elapsed() < 10000) {
        windows.Services().events->RunAfterWaiting(10000);
    }
    EXPECT_TRUE(delivered);
    EXPECT_LT(wall.elapsed(), 5000);
}

}  // namespace
}  // namespace kv::test
