#pragma once
// Holds back the windows' paints while a handler lets events run, so that a command that lays
// out a window in steps paints it once, when it is done. A handler that runs long still shows
// its progress: paints held for a fifth of a second go out.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kv {

class PaintHold : public QObject {
  public:
    PaintHold();
    ~PaintHold() override;
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

    // Runs the events, holding back the windows' paints unless they waited long enough.
    void RunHolding(const std::function<void()>& runEvents);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Holding() const;

    // The event loop's nesting where the paints are held: a dialog opened meanwhile paints.
    int heldLoopLevel_ = -1;
    // Since the first paint held back; invalid once a paint went out.
    QElapsedTimer heldSince_;
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace kv
