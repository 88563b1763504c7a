/*
 * Exercises the report line store through its calls and through the bytes of its file. The file is
 * a run of 80-byte records: the first holds the line count and line n starts at byte 80 * n. A
 * report is written between BeginReport and FinishReport, then read back by line number from 1.
 */
#include "ui/report_generator/report_line_store.h"

#include <gtest/gtest.h>

#include <string>

#include "base/whole_file.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

// Gives exactly one record's worth of characters; resize would also cut a longer text.
std::string Padded(const std::string& text) {
    std::string line = text;
    line.resize(80, ' ');
    return line;
}

// The folder is declared before the store, so it is created first and removed last. The store is
// closed in the destructor's body, while its folder still exists.
class ReportLineStoreTest : public ::testing::Test {
  protected:
    ReportLineStoreTest() { EXPECT_TRUE(store_.Open(folder_.path()).ok()); }
    ~ReportLineStoreTest() override { EXPECT_TRUE(store_.Close().ok()); }

    // The file's bytes after the store wrote them back.
    std::string Bytes() {
        // The file is read apart from the store, so whatever the store still holds back has to be
        // written first.
        EXPECT_TRUE(store_.Flush().ok());
        return ReadWholeFile(folder_.path() / kReportStoreFileName).value();
    }

    TempFolder folder_;
    ReportLineStore store_;
};

TEST_F(ReportLineStoreTest, AFreshStoreHoldsACountOfZeroAndNoLine) {
    EXPECT_EQ(store_.LineCount(), 0);
    EXPECT_EQ(Bytes(), Padded("0"));
}

TEST_F(ReportLineStoreTest, PlainLinesAreCutOrPaddedToEightyCharacters) {
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {{std::string(85, 'x'), std::string(80, 'x')},
                 {"abc", Padded("abc")},
                 {"", std::string(80, ' ')},
                 {"  keeps its blanks", Padded("  keeps its blanks")}};
    for (const auto& line : cases) {
        store_.BeginReport();
        store_.WriteLine(line.text);
        store_.FinishReport();
        EXPECT_EQ(store_.Line(1), line.stored) << line.text;
    }
}

// The mark, one digit and 77 characters make 79, which leaves column 80 blank. Stop 12 keeps only
// its first digit, so the line starts with ";1".
TEST_F(ReportLineStoreTest, ACodedLineHoldsTheMarkTheStopDigitAndSeventySevenCharacters) {
    const std::string text(100, 'd');
    store_.BeginReport();
    store_.WriteCodedLine(text, 2);
    store_.WriteCodedLine("named", 12);
    store_.FinishReport();
    EXPECT_EQ(store_.Line(1), ";2" + std::string(77, 'd') + " ");
    EXPECT_EQ(store_.Line(2), Padded(";1named"));
}

// Columns count from 1, so column 12 is index 11. Columns 0 and 81 lie outside the line and are
// dropped without an error.
TEST_F(ReportLineStoreTest, AColumnStopLineHasADotAtEachColumnWithinTheLine) {
    store_.BeginReport();
    store_.WriteColumnStops({1, 12, 80});
    store_.WriteColumnStops({0, 2, 81});
    store_.FinishReport();
    std::string first(80, ' ');
    first[0] = first[11] = first[79] = '.';
    EXPECT_EQ(store_.Line(1), first);
    EXPECT_EQ(store_.Line(2), Padded(" ."));
}

// 57 lines and the count make 58 records. The second report rewrites records 0 to 10, and from
// byte 11 * 80 on the old ones remain. The file does not shrink, so a reader must stop at
// LineCount and not at the end of the file.
TEST_F(ReportLineStoreTest, ABuildWritesItsCountAndLeavesTheRecordsOfALongerReport) {
    store_.BeginReport();
    for (int n = 1; n <= 57; ++n) {
        store_.WriteLine("first " + std::to_string(n));
    }
    store_.FinishReport();
    const std::string first = Bytes();
    EXPECT_EQ(first.substr(0, 80), Padded(" 57"));
    EXPECT_EQ(first.size(), 58u * 80);

    store_.BeginReport();
    for (int n = 1; n <= 10; ++n) {
        store_.WriteLine("second " + std::to_string(n));
    }
    store_.FinishReport();
    const std::string second = Bytes();
    EXPECT_EQ(store_.LineCount(), 10);
    EXPECT_EQ(second.substr(0, 80), Padded(" 10"));
    EXPECT_EQ(store_.Line(10), Padded("second 10"));
    EXPECT_EQ(second.substr(11 * 80), first.substr(11 * 80));
}

// 32770 is just past 32767, the largest signed 16-bit number.
TEST_F(ReportLineStoreTest, ACountBeyondSixteenBitsReadsBackWhole) {
    store_.BeginReport();
    for (int n = 1; n <= 32770; ++n) {
        store_.WriteLine(".");
    }
    store_.FinishReport();
    EXPECT_EQ(store_.LineCount(), 32770);
}

// The second Open reports success and must not start a fresh store, which would bring the count
// back to 0.
TEST(ReportLineStore, AnOpenStoreStaysAsItIsWhenOpenedAgain) {
    TempFolder folder;
    ReportLineStore store;
    ASSERT_TRUE(store.Open(folder.path()).ok());
    store.BeginReport();
    store.WriteLine("kept");
    store.FinishReport();
    ASSERT_TRUE(store.Open(folder.path()).ok());
    EXPECT_EQ(store.LineCount(), 1);
    EXPECT_TRUE(store.Close().ok());
}

// The parent folder "missing" does not exist either. After the failure the store must not count as
// open, so there is nothing to close.
TEST(ReportLineStore, AFolderThatCannotHoldTheStoreFailsTheOpening) {
    TempFolder folder;
    ReportLineStore store;
    EXPECT_FALSE(store.Open(folder.path() / "missing" / "deeper").ok());
    EXPECT_FALSE(store.IsOpen());
}

}  // namespace
}  // namespace kv::test
