/*
 * Checks that fields are written one after another as fixed-length bytes and read back in the same
 * order. The writer can fill a string of its own or one handed in, and the tests compare the exact
 * bytes, since the layout carries no names or lengths to check against. The last test covers the
 * padding and trimming of text that such fixed fields rely on.
 */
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
    // The expected strings are given with their length, because a zero byte would otherwise end
    // them early, as at the start of 1.0f below.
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

// A buffer reused for records of a fixed length, or appended to (by its caller too), holds
// exactly the fields written, whatever it held before.
TEST(Packed, ReusedBuffersHoldExactlyTheFieldsWritten) {
    // The earlier contents are empty, shorter and longer than the records, so both growing and
    // cutting the buffer are covered.
    for (const std::string& before : {std::string(), std::string(3, 'x'), std::string(40, 'x')}) {
        SCOPED_TRACE(before.size());
        std::string fixed = before;
        {
            PackedWriter w(fixed, 8);
            w.Int16(0x0102);
            w.Text("abcdefgh", 6);
        }
        EXPECT_EQ(fixed, std::string("\x02\x01", 2) + "abcdef");
        std::string appended = before;
        {
            PackedWriter w(appended);
            w.Int32(7);
            appended += std::string(50, 'y');  // the caller's own field, moving the buffer
            w.Text("a", 3);
        }
        EXPECT_EQ(appended, before + std::string("\x07\0\0\0", 4) + std::string(50, 'y') + "a  ");
        std::string record = before;
        {
            // Starts at the old end and covers 7 bytes, 2 for the integer and 5 for the text, so
            // what was there before must stay.
            PackedWriter w(record, record.size(), 7);
            w.Int16(0x0102);
            w.Text("abc", 5);
        }
        EXPECT_EQ(record, before + std::string("\x02\x01", 2) + "abc  ");

        std::string text = before;
        PackedReader r(fixed);
        r.Int16();
        r.Text(4, text);
        EXPECT_EQ(text, "abcd");
        // Only "ef" is left of the 8 bytes. The text still gets its full length, filled with zeros
        // and not with blanks, and nothing of "abcd" remains.
        r.Text(4, text);
        EXPECT_EQ(text, std::string("ef\0\0", 4));
    }
}

TEST(Packed, ReadingPastTheEndGivesZeros) {
    const std::string oneByte("\x05", 1);
    PackedReader r(oneByte);
    // Only the low byte is there; the high byte counts as zero, so the result is 5.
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
    // The byte outside ASCII must come through unchanged.
    EXPECT_EQ(ToLowerAscii("F_Main1 \xC9"), "f_main1 \xC9");
}

}  // namespace
}  // namespace kv
