// The line index of a box's text against a plain walk of its bytes, on random texts of line
// breaks of every kind, and edits that keep the index true.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/text_lines.h"

namespace kv::test {
namespace {

// Each line's text, a byte at a time: CR LF, CR and LF each end one.
std::vector<std::string> WalkedLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// Runs of letters, blanks and bytes above 0x7F, broken now often, now rarely, by CR, LF or both.
std::string RandomText(std::mt19937& random) {
    const char letters[] = {'a', ' ', '\x0B', '\x0E', '\x8D', '\xFF'};
    const char breaks[] = {'\r', '\n'};
    const unsigned breakOneIn = 1 + random() % 40;
    std::string text(random() % 120, ' ');
    for (char& c : text) {
        c = random() % breakOneIn == 0 ? breaks[random() % 2]
                                       : letters[random() % std::size(letters)];
    }
    return text;
}

TEST(TextLines, LinesAndStepsAgreeWithAWalkOfTheBytes) {
    std::mt19937 random(66);
    for (int round = 0; round < 2000; ++round) {
        TextLines lines;
        lines.Assign(RandomText(random));
        const std::string& text = lines.Text();
        const std::vector<std::string> walked = WalkedLines(text);
        ASSERT_EQ(lines.LineCount(), static_cast<int>(walked.size())) << text;
        size_t widest = 0;
        for (int line = 0; line < lines.LineCount(); ++line) {
            EXPECT_EQ(lines.Line(line), walked[static_cast<size_t>(line)]) << text;
            widest = std::max(widest, walked[static_cast<size_t>(line)].size());
        }
        EXPECT_EQ(lines.Widest(), widest);
        // Stepping on from the start visits every character and every break once.
        size_t steps = 0;
        for (size_t at = 0; at < text.size(); at = lines.After(at)) {
            EXPECT_EQ(lines.Before(lines.After(at)), at) << text;
            ++steps;
        }
        size_t characters = 0;
        for (const std::string& line : walked) {
            characters += line.size();
        }
        EXPECT_EQ(steps, characters + walked.size() - 1) << text;
    }
}

TEST(TextLines, APositionInsideCrLfGoesPastIt) {
    TextLines lines;
    lines.Assign("ab\r\ncd");
    EXPECT_EQ(lines.Snapped(3), 4u);
    EXPECT_EQ(lines.Snapped(2), 2u);
    EXPECT_EQ(lines.Snapped(99), 6u);
    EXPECT_EQ(lines.LineOf(2), 0);
    EXPECT_EQ(lines.LineOf(4), 1);
}

TEST(TextLines, AnEditIndexesTheLinesAgain) {
    std::mt19937 random(60);
    for (int round = 0; round < 500; ++round) {
        TextLines lines;
        lines.Assign(RandomText(random));
        const size_t from = lines.Snapped(random() % (lines.Size() + 1));
        const size_t to = lines.Snapped(random() % (lines.Size() + 1));
        const std::string inserted = RandomText(random).substr(0, 5);
        std::string expected = lines.Text();
        expected.replace(std::min(from, to), std::max(from, to) - std::min(from, to), inserted);
        lines.Replace(from, to, inserted);
        ASSERT_EQ(lines.Text(), expected);
        const std::vector<std::string> walked = WalkedLines(expected);
        ASSERT_EQ(lines.LineCount(), static_cast<int>(walked.size()));
        for (int line = 0; line < lines.LineCount(); ++line) {
            EXPECT_EQ(lines.Line(line), walked[static_cast<size_t>(line)]) << expected;
        }
    }
}

}  // namespace
}  // namespace kv::test
