#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kv {
namespace {

// The literal way: every control character dropped, then cut or padded.
std::string LineTextByFiltering(std::string_view text, size_t length) {
    std::string kept;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 32) {
            kept += c;
        }
    }
    return FixedText(kept, length);
}

TEST(FixedLineText, AgreesWithDroppingControlCharactersOnRandomLines) {
    std::mt19937 random(66);
    const std::string alphabet = std::string("ab \t\r\n\x1f\x7f") + "\xe9" + std::string(1, '\0');
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 40, ' ');
        const bool plain = round % 2 == 0;
        for (char& c : text) {
            c = alphabet[random() % (plain ? 3 : alphabet.size())];
        }
        const size_t length = random() % 35;
        ASSERT_EQ(FixedLineText(text, length), LineTextByFiltering(text, length)) << round;
        // Into a field that held a longer or a shorter text before.
        std::string field(random() % 60, 'x');
        AssignFixedLineText(field, text, length);
        ASSERT_EQ(field, LineTextByFiltering(text, length)) << round;
    }
}

// The trims against a character-by-character reading, on texts of blanks with a few other
// characters (a tab, a zero) at every position around eight-byte steps.
TEST(FixedText, TrimsCutExactlyTheBlanksAtEachEnd) {
    std::mt19937 random(66);
    const std::string others("x\t", 3);
    for (int run = 0; run < 3000; ++run) {
        std::string text(random() % 40, ' ');
        for (size_t marks = random() % 3; marks > 0 && !text.empty(); --marks) {
            text[random() % text.size()] = others[random() % others.size()];
        }
        size_t end = text.size();
        while (end > 0 && text[end - 1] == ' ') {
            --end;
        }
        size_t start = 0;
        while (start < end && text[start] == ' ') {
            ++start;
        }
        ASSERT_EQ(TrimTrailingBlanks(text), text.substr(0, end)) << run;
        ASSERT_EQ(TrimBlanks(text), text.substr(start, end - start)) << run;
    }
}

TEST(EndsWithNoCase, ComparesTheEndInEitherCase) {
    struct Row {
        const char* text;
        const char* suffix;
        bool ends;
    };
    const Row rows[] = {{"2:30 pm", "PM", true}, {"2:30 PM", "pm", true},
                        {"PM", "pM", true},      {"2:30 PM ", "PM", false},
                        {"M", "PM", false},      {"2:30 AM", "PM", false},
                        {"abc", "", false},      {"", "", false}};
    for (const Row& row : rows) {
        EXPECT_EQ(EndsWithNoCase(row.text, row.suffix), row.ends)
            << '"' << row.text << "\" \"" << row.suffix << '"';
    }
}

}  // namespace
}  // namespace kv
