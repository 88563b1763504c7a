#include "ui/report_generator/report_text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/result.h"
#include "base/whole_file.h"
#include "files/project_paths.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

// Opens with a project, one header line, one footer line and all three repeat boxes ticked. The
// blocks therefore take three lines on each page unless a test unticks them.
class ReportTextFileTest : public ReportTest {
  protected:
    ReportTextFileTest() {
        MakeProject("house", {{"Alpha", {Task("Dig")}, {"Ground"}}});
        // The blanks around the title are deliberate: the file must show it without them, starting
        // at the first column.
        Window().Text2.SetText("  Costs Report ");
        Window().Text3.SetText("Header line");
        Window().Text4.SetText("Footer line");
        for (int index = 0; index < 3; ++index) {
            Tick(Window().Check7(index), true);
        }
    }

    std::filesystem::path Target() { return Folder() / "out.txt"; }

    // The file's lines without their CR LF; every line must end in CR LF.
    Lines FileLines() {
        Result<std::string> read = ReadWholeFile(Target());
        EXPECT_TRUE(read.ok());
        Lines lines;
        const std::string& text = read.value();
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = text.find("\r\n", at);
            EXPECT_NE(end, std::string::npos);
            lines.push_back(text.substr(at, end - at));
            // Steps over both CR and LF, so a file that ends in CR LF gives no extra empty line.
            at = end + 2;
        }
        return lines;
    }

    // The form in which a line stands in the file: filled with blanks to 80 characters. Longer
    // text would be cut to 80 as well.
    static std::string Padded(std::string text) {
        text.resize(80, ' ');
        return text;
    }

    // A heading and n body lines "line 1" ... under one column-stop line.
    static Lines ReportOf(int bodyLines) {
        Lines report = {".         .", "Heading 1", "Heading 2", "Heading 3"};
        for (int n = 1; n <= bodyLines; ++n) {
            report.push_back("line " + std::to_string(n));
        }
        return report;
    }
};

TEST_F(ReportTextFileTest, PagesAreSixtyLinesOfEightyCharactersWithTheBlocksOnTop) {
    StoreReport(ReportOf(2));
    ASSERT_TRUE(WriteReportTextFile(Target(), Folder()).ok());
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 60u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 80u);
    }
    // Three block lines, three heading lines and two body lines make eight, and the ninth shows
    // that the rest is blank. The footer stands under the header at the top, not at the foot of
    // the page.
    const Lines top(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(top, (Lines{Padded("Costs Report"), Padded("Header line"), Padded("Footer line"),
                          Padded("Heading 1"), Padded("Heading 2"), Padded("Heading 3"),
                          Padded("line 1"), Padded("line 2"), Padded("")}));
    // The page buffer stays behind, blank.
    Result<std::string> buffer = ReadWholeFile(Folder() / kPageBufferFileName);
    ASSERT_TRUE(buffer.ok());
    // The buffer holds one page of 60 times 80 characters, 4800 in all, without line ends.
    EXPECT_EQ(buffer.value(), std::string(60 * 80, ' '));
}

TEST_F(ReportTextFileTest, APageHoldsLinesUpToTheLimitOfTheHeaderAndFooterCounts) {
    // One header and one footer line: the limit is 57, so a page holds 58 lines; the title
    // does not count.
    StoreReport(ReportOf(60));
    ASSERT_TRUE(WriteReportTextFile(Target(), Folder()).ok());
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(lines[57], Padded("line 52"));
    EXPECT_EQ(lines[58], Padded(""));
    EXPECT_EQ(lines[60], Padded("Costs Report"));
    EXPECT_EQ(lines[63], Padded("Heading 1"));
    // Page two starts at index 60 with its three block lines and three heading lines, so the body
    // goes on at 66 and the remaining eight lines end at 73.
    EXPECT_EQ(lines[66], Padded("line 53"));
    EXPECT_EQ(lines[73], Padded("line 60"));
}

TEST_F(ReportTextFileTest, BlocksNotRepeatedStillLeaveTheLimitOfLaterPages) {
    for (int index = 0; index < 3; ++index) {
        Tick(Window().Check7(index), false);
    }
    StoreReport(ReportOf(120));
    ASSERT_TRUE(WriteReportTextFile(Target(), Folder()).ok());
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size() % 60, 0u);
    // Page 2 begins with the heading and holds at most the limit + 1 lines.
    EXPECT_EQ(lines[60], Padded("Heading 1"));
    EXPECT_EQ(lines[60 + 57], Padded("line 107"));
    EXPECT_EQ(lines[60 + 58], Padded(""));
}

TEST_F(ReportTextFileTest, HeaderAndFooterBoxesLeftAtTheirPromptsFileNothing) {
    Window().Text3.SetText("Enter Header Text Here");
    Window().Text4.SetText("Enter Footer Text Here");
    StoreReport(ReportOf(3));
    ASSERT_TRUE(WriteReportTextFile(Target(), Folder()).ok());
    for (const std::string& line : FileLines()) {
        EXPECT_EQ(line.find("Enter"), std::string::npos) << line;
    }
}

TEST_F(ReportTextFileTest, CodedLinesAreWrittenOverTheirRowWithinTheirRoom) {
    StoreReport({".         .         .", "H1", "H2", "H3", "row one", ";2a description too long",
                 ";3the last stop keeps its whole text", ";5no such stop", "."});
    ASSERT_TRUE(WriteReportTextFile(Target(), Folder()).ok());
    // Index 6 is the first line after the blocks and heading. The stops are at 1, 11 and 21: the
    // text for stop 2 is cut to its ten columns, the last stop has no such limit, and stop 5 does
    // not exist, so its text is dropped.
    EXPECT_EQ(FileLines()[6], Padded("row one   a descriptthe last stop keeps its whole text"));
}

TEST_F(ReportTextFileTest, ASaveThroughTheWindowAsksForTheFileAndCancelWritesNothing) {
    StoreReport(ReportOf(1));
    // The cancelled dialog comes first, so a file found afterwards can only come from the second
    // save.
    FileDialogs().QueueCancel();
    FileReportAsText();
    EXPECT_FALSE(std::filesystem::exists(Target()));
    FileDialogs().QueueChoice(Target().string());
    FileReportAsText();
    EXPECT_EQ(FileLines().size(), 60u);
    // The shared file name is kept without folder and extension.
    EXPECT_EQ(Shared().ReportFile.Name, "out");
    EXPECT_TRUE(Window().Enabled());
    // The first dialog starts where a project's Save As starts, never in the program's folder.
    EXPECT_EQ(FileDialogs().Requests().at(0).initialFolder, ProjectDialogFolder());
    EXPECT_NE(FileDialogs().Requests().at(0).initialFolder.find(Shared().DocumentsFolder.string()),
              std::string::npos);
}

TEST_F(ReportTextFileTest, AFailedWriteSaysSoOnceAndLeavesNoFile) {
    StoreReport(ReportOf(1));
    // The folder in between does not exist, so the file cannot be opened for writing.
    const std::filesystem::path target = Folder() / "missing" / "out.txt";
    FileDialogs().QueueChoice(target.string());
    Boxes().QueueAnswer(1);
    FileReportAsText();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_TRUE(Boxes().Shown()[0].prompt.starts_with(
        "Cannot Open Requested File\r\nThe file may already be in use by another program.\r\n"));
    EXPECT_FALSE(std::filesystem::exists(target));
    // Neither the target nor the temporary file that belongs to it may remain after the failure.
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(target)));
    EXPECT_TRUE(Window().Enabled());
}

}  // namespace
}  // namespace kv::test
