#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kv {
namespace {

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

}  // namespace
}  // namespace kv
