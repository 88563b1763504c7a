#include "base/packed.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"

namespace kv {
namespace {

TEST(Packed, WritesLittleEndianFieldsWithoutGaps) {
    PackedWriter w;
    w.Int16(0x0102);
    w.Int32(-2);
    w.Text("ab", 4);
    w.Single(1.0f);
    w.Double(-2.5);
    const std::string& b = w.bytes();
    ASSERT_EQ(b.size(), 2u + 4 + 4 + 4 + 8);
    EXPECT_EQ(b.substr(0, 2), std::string("\x02\x01", 2));
    EXPECT_EQ(b.substr(2, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(b.substr(6, 4), "ab  ");
    EXPECT_EQ(b.substr(10, 4), std::string("\x00\x00\x80\x3F", 4));

    PackedReader r(b);
    EXPECT_EQ(r.Int16(), 0x0102);
    EXPECT_EQ(r.Int32(), -2);
    EXPECT_EQ(r.Text(4), "ab  ");
    EXPECT_EQ(r.Single(), 1.0f);
    EXPECT_EQ(r.Double(), -2.5);
    EXPECT_EQ(r.position(), b.size());
}

TEST(Packed, ReadingPastTheEndGivesZeros) {
    const std::string oneByte("\x05", 1);
    PackedReader r(oneByte);
    EXPECT_EQ(r.Int16(), 5);
    EXPECT_EQ(r.Int32(), 0);
    EXPECT_EQ(r.Text(2), std::string(2, '\0'));
}

TEST(FixedText, CutsOrPadsWithBlanks) {
    EXPECT_EQ(FixedText("abcdef", 4), "abcd");
    EXPECT_EQ(FixedText("ab", 4), "ab  ");
    EXPECT_EQ(FixedText("", 2), "  ");
    EXPECT_EQ(TrimTrailingBlanks(" a b  "), " a b");
    EXPECT_EQ(TrimLeadingBlanks("  a b "), "a b ");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(ToLowerAscii("F_Main1 \xC9"), "f_main1 \xC9");
}

}  // namespace
}  // namespace kv
