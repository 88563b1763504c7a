/*
 * Carries text between Windows-1252 bytes and QString. Short texts go by way of UTF-8; long
 * reports and fixed-width lines use a table with one UTF-16 unit for each byte. Line breaks are
 * rewritten on the way: CR LF, CR or LF becomes a break that Qt's text fields know, and each such
 * break comes back as CR LF. Captions for labels lose their access key marks.
 */
#include "platform/qt/qt_text.h"

#include <array>

#include "base/cp1252.h"

namespace kv {

QString ToQString(std::string_view cp1252) {
    const std::string utf8 = ShownUtf8FromCp1252(cp1252);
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

namespace {

// The break that ends a line: an LF at the end of a paragraph, else a line separator.
QChar LineBreak(int& inParagraph, int linesAParagraph) {
    // With 3 lines a paragraph the breaks run separator, separator, LF, and then start again. With
    // 1 the count reaches the limit at once, so each break is an LF. The caller keeps the count
    // between calls.
    if (++inParagraph < linesAParagraph) {
        return QChar::LineSeparator;
    }
    inParagraph = 0;
    return QLatin1Char('\n');
}

// A line break's mark in the table of shown characters: no Windows-1252 byte shows as it.
constexpr char16_t kBreaksLine = 0xFFFF;

// What each byte shows as; CR and LF carry the mark.
const std::array<char16_t, 256>& ShownCharacters() {
    // Built on the first call and shared from then on. Bytes below 0x80 stand for themselves, so
    // only the upper half needs the code page.
    static const std::array<char16_t, 256> shown = [] {
        std::array<char16_t, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            table[static_cast<size_t>(byte)] = static_cast<char16_t>(
                byte < 0x80 ? byte : CodePointOfCp1252Byte(static_cast<unsigned char>(byte)));
        }
        table['\r'] = kBreaksLine;
        table['\n'] = kBreaksLine;
        return table;
    }();
    return shown;
}

}  // namespace

// One pass, as a long report needs: each byte is one UTF-16 unit.
QString LinesToQString(std::string_view cp1252, int linesAParagraph) {
    int inParagraph = 0;
    // A text with a path mark can show one byte as several characters, which the table cannot do,
    // so it takes the slower way through UTF-8.
    if (cp1252.find(kPathMark) != std::string_view::npos) {
        QString text = ToQString(cp1252);
        // The pairs go first: if lone CRs were replaced before them, a CR LF would end up as two
        // breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (QChar& c : text) {
            if (c == QLatin1Char('\n')) {
                c = LineBreak(inParagraph, linesAParagraph);
            }
        }
        return text;
    }
    const std::array<char16_t, 256>& shown = ShownCharacters();
    // No byte gives more than one unit, so the text's size in bytes is room enough. The characters
    // start out unset, and the unused end is cut off after the loop.
    QString text(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype length = 0;
    for (size_t i = 0; i < cp1252.size(); ++i) {
        const char16_t c = shown[static_cast<unsigned char>(cp1252[i])];
        if (c != kBreaksLine) {
            out[length++] = c;
            continue;
        }
        out[length++] = LineBreak(inParagraph, linesAParagraph).unicode();
        // The LF of a pair belongs to the break just written. "a\r\nb" has 4 bytes and gives 3
        // units.
        if (cp1252[i] == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') {
            ++i;
        }
    }
    text.truncate(length);
    return text;
}

// The caller must pass no CR or LF: they would come out as the table's mark, not as a break.
// Column n of the result is byte n of the line.
QString LineToQString(std::string_view cp1252) {
    const std::array<char16_t, 256>& shown = ShownCharacters();
    QString line(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(line.data());
    for (const char byte : cp1252) {
        *out++ = shown[static_cast<unsigned char>(byte)];
    }
    return line;
}

std::string LinesFromQString(const QString& text) {
    QString lines;
    // Each break grows by one character; room for one in 16 spares most texts a second allocation.
    lines.reserve(text.size() + text.size() / 16);
    for (const QChar c : text) {
        // Both separators count as breaks, so text that LinesToQString put into longer paragraphs
        // gets all its lines back.
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            lines.append(QLatin1Char('\r'));
            lines.append(QLatin1Char('\n'));
        } else {
            lines.append(c);
        }
    }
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
        // Drops the "&" and keeps what follows it, unseen by the next turn: "&Open" gives "Open"
        // and "A&&B" gives "A&B". An "&" at the very end has nothing to mark and stays.
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        plain.append(caption[i]);
    }
    return plain;
}

}  // namespace kv
