/*
 * Watches a widget through an event filter and tallies its paint events, letting each event
 * through because the filter returns false.
 */
#pragma once
// Counts the paints a widget gets.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kv::test {

class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace kv::test
