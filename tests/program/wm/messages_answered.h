#pragma once
// Message boxes answered as a user answers them: with Enter on the keyboard, through the X server.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {

// Each message box shown while it lives, by its text, answered with Enter on the keyboard once
// the window manager made it active; again while it stays, as an Enter can come before. A box
// whose text holds `leftToOthers` is another hand's to answer.
class MessagesAnswered {
  public:
    explicit MessagesAnswered(std::vector<QString> leftToOthers = {}) {
        QObject::connect(&watch_, &QTimer::timeout, [this, leftToOthers] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || !box->isActiveWindow() ||
                std::any_of(leftToOthers.begin(), leftToOthers.end(),
                            [box](const QString& part) { return box->text().contains(part); })) {
                return;
            }
            if (box != seen_) {
                seen_ = box;
                shown_.push_back(box->text().toStdString());
            } else if (sinceEnter_.elapsed() < 250) {
                return;
            }
            sinceEnter_.start();
            XServerClickTest::SendKeys({{XServerClickTest::kReturn}});
        });
        watch_.start(20);
    }
    const std::vector<std::string>& Shown() const { return shown_; }

  private:
    QTimer watch_;
    QElapsedTimer sinceEnter_;
    const QMessageBox* seen_ = nullptr;
    std::vector<std::string> shown_;
};

}  // namespace kv::test
