/*
 * Checks reading typed or shown amounts into whole units and cents, writing amounts with a
 * currency symbol, and limiting a typed maximum. Reading typed text also cleans that text in
 * place, while writing rounds the amount and puts the symbol before or after the digits.
 */
#include "model/costs/money_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

struct ParseCase {
    std::string typed;
    int32_t whole;
    int16_t cents;
    std::string cleaned;
};

TEST(ParseMoneyText, ReadsTypedAmounts) {
    // A single decimal digit means tens, so 12.5 has 50 cents, and digits past the second are cut:
    // 12.567 has 56, not 57. A second point makes the amount 0 but stays in the text, and a whole
    // part too large stops at the largest 32-bit value.
    const ParseCase cases[] = {
        {"12.5", 12, 50, "12.5"},
        {"12.05", 12, 5, "12.05"},
        {"12.567", 12, 56, "12.567"},
        {".5", 0, 50, ".5"},
        {"12.", 12, 0, "12."},
        {"1,234.56", 1234, 56, "1234.56"},
        {"-7", 7, 0, "7"},
        {"1.2.3", 0, 0, "1.2.3"},
        {"", 0, 0, ""},
        {"$ 9.99", 9, 99, "9.99"},
        {".", 0, 0, "."},
        {"  42  ", 42, 0, "42"},
        {"99999999999", 2147483647, 0, "99999999999"},
    };
    for (const ParseCase& c : cases) {
        std::string text = c.typed;
        Money money = ParseMoneyText(text);
        EXPECT_EQ(money.Whole, c.whole) << c.typed;
        EXPECT_EQ(money.Cents, c.cents) << c.typed;
        EXPECT_EQ(text, c.cleaned) << c.typed;
    }
}

// A shown rate reads back as the rate it shows, whatever the symbol and its place.
TEST(ParseShownMoney, ReadsTheAmountBesideTheSymbol) {
    struct Case {
        CurrencyStyle style;
        std::string shown;
        Money money;
    };
    // The point in R. has to go with the symbol; left in, R. 20.05 would have two points and read
    // as 0 like 1.2.3.
    const Case cases[] = {
        {{"R.", -1}, "R. 20.05", {20, 5}}, {{"R.", 0}, "20.05 R.", {20, 5}},
        {{"R.", -1}, "20.05", {20, 5}},    {{"$", -1}, "$ 12.50", {12, 50}},
        {{"", -1}, "  7.10", {7, 10}},     {{"kr", 0}, "3 kr", {3, 0}},
        {{"R.", -1}, "R. 1.2.3", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseShownMoney(c.shown, c.style), c.money) << c.shown;
    }
}

struct FormatCase {
    double amount;
    int16_t showCents;
    std::string text;
};

TEST(FormatCurrencyAmount, WritesWholeUnitsAndCentsWithTheSymbolBefore) {
    const CurrencyStyle dollarsBefore{"$", -1};
    // 0.125 and 12.5 are exact halves and go to the even digit, 0.12 and 12. An amount that rounds
    // to 0 loses its minus, and NaN or infinity shows as 0.
    const FormatCase cases[] = {
        {12.05, -1, "$ 12.05"},       {7, -1, "$ 7.00"},      {0.05, -1, "$ 0.05"},
        {12.996, -1, "$ 13.00"},      {12.6, 0, "$ 13"},      {12.5, 0, "$ 12"},
        {0.29, -1, "$ 0.29"},         {0.125, -1, "$ 0.12"},  {1e12, -1, "$ 1000000000000.00"},
        {-2.75, -1, "$ -2.75"},       {-0.001, -1, "$ 0.00"}, {1e20, 0, "$ 100000000000000000000"},
        {std::nan(""), -1, "$ 0.00"}, {-HUGE_VAL, 0, "$ 0"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatCurrencyAmount(c.amount, c.showCents, dollarsBefore), c.text) << c.amount;
    }
}

TEST(FormatCurrencyAmount, PutsTheSymbolAfterOrLeavesABlankForNone) {
    EXPECT_EQ(FormatCurrencyAmount(12.05, -1, {"$", 0}), "12.05 $");
    EXPECT_EQ(FormatCurrencyAmount(3, -1, {" ", -1}), "  3.00");
    EXPECT_EQ(AttachCurrencySymbol("4.10", {"", 0}), "4.10 ");
}

TEST(ClampResourceMax, KeepsTypedMaxWithinOneToAThousand) {
    // Numbers are held to 1 to 1000, even 1e400 and 1e-50, which no float can hold. Text that does
    // not count as a number gives 0, a value outside that range, so it can be told apart.
    const std::pair<const char*, float> cases[] = {
        {"0", 1},        {"-5", 1},   {"2.5", 2.5f}, {"1500", 1000}, {"word", 0},
        {"", 0},         {" 7 ", 7},  {"1e2", 100},  {"inf", 0},     {"0x10", 0},
        {"1e400", 1000}, {"3abc", 0}, {"1e-50", 1},
    };
    for (const auto& [text, max] : cases) {
        EXPECT_EQ(ClampResourceMax(text), max) << text;
    }
}

}  // namespace
}  // namespace kv
