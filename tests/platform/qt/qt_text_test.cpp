// Texts across the window boundary: a multi-line text box's lines as Qt shows them.

#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "base/cp1252.h"
#include "platform/qt/qt_text.h"

namespace kv::test {
namespace {

TEST(QtText, EachLineBreakOfABoxIsOneLf) {
    const struct {
        const char* cp1252;
        const char16_t* shown;
    } rows[] = {
        {"a\r\nb", u"a\nb"},
        {"a\rb", u"a\nb"},
        {"a\nb", u"a\nb"},
        {"\r\r\n", u"\n\n"},
        {"\n\r", u"\n\n"},
        {"end\r", u"end\n"},
        {"\x80 \xE9\x9F", u"€ é\u0178"},
        {"\x81\x8D", u"\u0081\u008D"},
        {"", u""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LinesToQString(row.cp1252), QString::fromUtf16(row.shown)) << row.cp1252;
    }
}

// A byte of a file's name that is not UTF-8 shows by its value, not as U+FFFD, which any such
// byte and a name holding that very character would show alike.
TEST(QtText, AByteOfANameThatIsNotUtf8ShowsByItsValue) {
    EXPECT_EQ(ToQString(PathTextFromUtf8("plan\xFF\xFE.prm")),
              QStringLiteral("plan\\xFF\\xFE.prm"));
    EXPECT_EQ(ToQString(PathTextFromUtf8("plan\xEF\xBF\xBD.prm")),
              QStringLiteral("plan\uFFFD.prm"));
    EXPECT_EQ(ToQString(PathTextFromUtf8("plan\xC3\xBF.prm")), QStringLiteral("plan\u00FF.prm"));
}

// The one-pass conversion against the whole text through UTF-8 and two replacements.
TEST(QtText, LinesOfRandomTextsShowAsTheirUtf8) {
    // Line breaks, hex digits after path marks, and every kind of byte, the zero too.
    const std::string alphabet("\r\n\r\nab09AF\x81\x80\x9F\xA0\xFF\x8D \0", 18);
    std::mt19937 random(66);
    int marked = 0;
    for (int run = 0; run < 2000; ++run) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        marked += text.find(kPathMark) != std::string::npos ? 1 : 0;
        const std::string utf8 = ShownUtf8FromCp1252(text);
        QString expected = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        ASSERT_EQ(LinesToQString(text), expected) << run;
        // Three lines a paragraph: the third break of each three stays an LF.
        int breaks = 0;
        for (QChar& c : expected) {
            if (c == QLatin1Char('\n') && ++breaks % 3 != 0) {
                c = QChar::LineSeparator;
            }
        }
        ASSERT_EQ(LinesToQString(text, 3), expected) << run;
    }
    EXPECT_GT(marked, 100);
    EXPECT_LT(marked, 1900);
}

}  // namespace
}  // namespace kv::test
