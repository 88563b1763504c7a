#include "platform/qt/long_text.h"

#include <QTextDocument>

#include "platform/qt/qt_text.h"

namespace kv {

namespace {

constexpr int kLinesAParagraph = 100;

// Whether the text breaks lines at least so many times; CR LF, CR and LF each break once.
bool BreaksAtLeast(std::string_view cp1252, int breaks) {
    int found = 0;
    for (size_t at = cp1252.find_first_of("\r\n"); at != std::string_view::npos && found < breaks;
         at = cp1252.find_first_of("\r\n", at + 1)) {
        if (cp1252[at] == '\r' && at + 1 < cp1252.size() && cp1252[at + 1] == '\n') {
            ++at;
        }
        ++found;
    }
    return found >= breaks;
}

bool ShowsLines(QPlainTextEdit& edit, const QString& lines) {
    // The document counts one more character than its text; a length that differs spares
    // reading a long text back.
    if (edit.document()->characterCount() - 1 != lines.size()) {
        return false;
    }
    QString plain = lines;
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return edit.toPlainText() == plain;
}

}  // namespace

void SetBoxLines(QPlainTextEdit& edit, std::string_view cp1252) {
    const int linesAParagraph = BreaksAtLeast(cp1252, kLinesAParagraph) ? kLinesAParagraph : 1;
    const QString lines = LinesToQString(cp1252, linesAParagraph);
    if (!ShowsLines(edit, lines)) {
        edit.setPlainText(lines);
    }
}

}  // namespace kv
