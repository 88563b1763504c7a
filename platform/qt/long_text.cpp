#include "platform/qt/long_text.h"

namespace kv {

namespace {

constexpr int kLinesAParagraph = 100;

}  // namespace

void SetBoxLines(QPlainTextEdit& edit, QString lines) {
    if (lines.count(QLatin1Char('\n')) < kLinesAParagraph) {
        edit.setPlainText(lines);
        return;
    }
    int inGroup = 0;
    for (QChar& c : lines) {
        if (c == QLatin1Char('\n') && ++inGroup < kLinesAParagraph) {
            c = QChar::LineSeparator;
        } else if (c == QLatin1Char('\n')) {
            inGroup = 0;
        }
    }
    edit.setPlainText(lines);
}

}  // namespace kv
