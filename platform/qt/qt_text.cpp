#include "platform/qt/qt_text.h"

#include "base/cp1252.h"

namespace kv {

QString ToQString(std::string_view cp1252) {
    const std::string utf8 = Utf8FromCp1252(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp1252FromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

std::string PathTextFromQString(const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return PathTextFromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString LinesToQString(std::string_view cp1252) {
    QString text = ToQString(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string LinesFromQString(const QString& text) {
    QString lines = text;
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return FromQString(lines);
}

QString CaptionToPlainQString(std::string_view cp1252) {
    const QString caption = ToQString(cp1252);
    QString plain;
    plain.reserve(caption.size());
    const QChar cr = QLatin1Char('\r');
    const QChar lf = QLatin1Char('\n');
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == cr || c == lf) {
            // A CR, an LF, or either pair of them is one line break, as Windows draws a label.
            const QChar other = c == cr ? lf : cr;
            if (i + 1 < caption.size() && caption[i + 1] == other) {
                ++i;
            }
            plain.append(lf);
            continue;
        }
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        plain.append(caption[i]);
    }
    return plain;
}

}  // namespace kv
