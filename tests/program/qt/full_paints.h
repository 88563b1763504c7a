/*
 * An event filter set on the widget for this object's lifetime raises a public count at each
 * qualifying paint, so the widget must outlive it.
 */
#pragma once
// Counts the paints of a widget that cover the whole of it.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

namespace kv::test {

class FullPaints : public QObject {
  public:
    explicit FullPaints(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~FullPaints() override { widget_.removeEventFilter(this); }
    FullPaints(const FullPaints&) = delete;
    FullPaints& operator=(const FullPaints&) = delete;
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->rect().contains(widget_.rect())) {
            ++count;
        }
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }

  private:
    QWidget& widget_;
};

}  // namespace kv::test
