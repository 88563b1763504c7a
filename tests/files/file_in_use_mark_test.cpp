/*
 * Checks how SetFileInUseMark adds FILE_IN_USE to a project file's first line or takes it away,
 * and which files and bytes it must leave alone. A test writes a file in the fixture's folder,
 * sets the option IndicateFileInUse, makes the call and compares the text byte for byte.
 * FileInUseMarkSet in the shared state records the outcome: -1 with a mark set, 0 without. The
 * older-layout test goes through ReadProjectFile, which sets the mark itself while the option is
 * on.
 */
#include "files/file_in_use_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/text_file.h"
#include "files/project_file_reader.h"
#include "model/calendar/default_time_unit.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"

namespace kv::test {
namespace {

class FileInUseMarkTest : public OpenProjectTest<FilesRun> {
  protected:
    // What a read asks of the windows is for ProjectReadServices to check.
    FileInUseMarkTest() { RecordServicesAbove(FilesRun::kLevel, windowCalls_); }
    std::vector<std::string> windowCalls_;

    std::filesystem::path path_ = Folder() / "plan.prm";
    // Mixes CR LF, a bare LF and a last line with no end. A rewrite that split the text into lines
    // and joined them with one ending would change these bytes and fail the comparisons.
    std::string rest_ = "Revision =7.4\r\n#Windows = 1\nlast line without its end";

    // A failed ASSERT in here leaves this helper only; the calling test records the failure and
    // goes on.
    void WriteFile(const std::string& firstLine) {
        ASSERT_TRUE(WriteFileAtomically(path_, firstLine + "\r\n" + rest_).ok());
    }
    std::string FileText() { return *ReadWholeFile(path_); }
};

TEST_F(FileInUseMarkTest, SettingMarksTheFirstLineAndKeepsEveryOtherByte) {
    Files().IndicateFileInUse = -1;
    WriteFile("-- Project Environment Data ----V2D--MXR--RMU");
    ASSERT_TRUE(SetFileInUseMark(path_, -1).ok());
    EXPECT_EQ(FileText(), "-- Project Environment Data ----V2D--MXR--RMU--FILE_IN_USE\r\n" + rest_);
    EXPECT_EQ(Shared().FileInUseMarkSet, -1);
}

// Names that do not end in .prm, plan.prm.bak and a bare plan among them, get an ok status but no
// mark, although the option is on.
TEST_F(FileInUseMarkTest, ImportedFilesAreNeverMarkedNorRewritten) {
    Files().IndicateFileInUse = -1;
    for (const char* name : {"plan.csv", "plan.mpx", "plan.lpi", "plan.prm.bak", "plan"}) {
        const std::filesystem::path imported = Folder() / name;
        ASSERT_TRUE(WriteFileAtomically(imported, "first line\r\n" + rest_).ok());
        ASSERT_TRUE(SetFileInUseMark(imported, -1).ok());
        EXPECT_EQ(*ReadWholeFile(imported), "first line\r\n" + rest_) << name;
        EXPECT_EQ(Shared().FileInUseMarkSet, 0) << name;
    }
    // The extension counts in capitals too. The -1 also shows that the zeros above came from those
    // files, not from a state in which no mark could be set.
    path_ = Folder() / "PLAN.PRM";
    WriteFile("-- Project Environment Data ----V2D--MXR--RMU");
    ASSERT_TRUE(SetFileInUseMark(path_, -1).ok());
    EXPECT_EQ(Shared().FileInUseMarkSet, -1);
}

// The option holds back setting a mark, not removing one; otherwise a file marked while it was on
// would stay marked once it was turned off.
TEST_F(FileInUseMarkTest, LeavingAFileRemovesTheMarkEvenWithTheOptionOff) {
    Files().IndicateFileInUse = 0;
    WriteFile("-- Project Environment Data ----V2D--MXR--RMU--FILE_IN_USE");
    ASSERT_TRUE(SetFileInUseMark(path_, 0).ok());
    EXPECT_EQ(FileText(), "-- Project Environment Data ----V2D--MXR--RMU\r\n" + rest_);
    EXPECT_EQ(Shared().FileInUseMarkSet, 0);
}

// A call that sets no mark still rewrites the first line: V2D becomes V2H for the unit selected
// here.
TEST_F(FileInUseMarkTest, WithTheOptionOffNoMarkIsSetAndTheUnitFollowsTheCalendar) {
    Files().IndicateFileInUse = 0;
    WriteFile("-- Project Environment Data ----V2D--MXR--RMU");
    SelectDefaultTimeUnit(true);
    ASSERT_TRUE(SetFileInUseMark(path_, -1).ok());
    EXPECT_EQ(FileText(), "-- Project Environment Data ----V2H--MXR--RMU\r\n" + rest_);
    EXPECT_EQ(Shared().FileInUseMarkSet, 0);
}

TEST_F(FileInUseMarkTest, MissingFileOnlyRecordsTheMark) {
    Files().IndicateFileInUse = 0;
    // Starts at -1 so that the 0 below can come only from the call; this test never writes path_.
    Shared().FileInUseMarkSet = -1;
    ASSERT_TRUE(SetFileInUseMark(path_, 0).ok());
    EXPECT_EQ(Shared().FileInUseMarkSet, 0);
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(FileInUseMarkTest, LongFileKeepsAllItsLinesAndNoTemporaryFileStays) {
    Files().IndicateFileInUse = -1;
    rest_.clear();
    // Each line is 7 characters plus one to five digits, 708,890 bytes in all.
    for (int i = 0; i < 60000; ++i) {
        rest_ += "line " + std::to_string(i) + "\r\n";
    }
    WriteFile("-- Project Environment Data ----V2D--MXR--RMU");
    ASSERT_TRUE(SetFileInUseMark(path_, -1).ok());
    EXPECT_EQ(FileText().substr(FileText().find('\n') + 1), rest_);
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(path_)));
}

// A file of an older writer has no unit, Max and usage lines; a first line naming them would
// make the next read take other lines for them and fail.
TEST_F(FileInUseMarkTest, OlderLayoutFileMarkedInUseReadsAgainAndClearsToItsOwnBytes) {
    const std::string original =
        *ReadWholeFile(std::filesystem::path(KV_FIXTURE_DIR) / "project/older_revision.prm");
    const std::filesystem::path unmarked = Folder() / "unmarked.prm";
    ASSERT_TRUE(WriteFileAtomically(path_, original).ok());
    ASSERT_TRUE(WriteFileAtomically(unmarked, original).ok());
    Files().IndicateFileInUse = -1;
    // With this unit, a unit marker wrongly added to the older first line would show in the check
    // below.
    SelectDefaultTimeUnit(true);
    ASSERT_TRUE(ReadProjectFile(path_, 0).ok());
    EXPECT_EQ(FileText().substr(0, FileText().find('\n')),
              "-- Project Environment Data ----FILE_IN_USE\r");

    // Queued before the read, which meets the mark left by the first read and asks about it.
    Boxes().QueueAnswer(answer::kYes);  // open the file marked in use anyway
    Status reread = ReadProjectFile(path_, 0);
    ASSERT_TRUE(reread.ok()) << reread.error();
    const std::string records = ProjectRecords();
    // With the option off this read adds no mark, so its records are the measure for those of the
    // marked copy.
    Files().IndicateFileInUse = 0;
    ASSERT_TRUE(ReadProjectFile(unmarked, 0).ok());
    EXPECT_TRUE(ProjectRecords() == records);

    ASSERT_TRUE(SetFileInUseMark(path_, 0).ok());
    EXPECT_EQ(FileText(), original);
}

// The mark is found in either case and replaced, not doubled. MXR and RMU are not added to a line
// that lacks them, and clearing leaves V2D in place.
TEST_F(FileInUseMarkTest, OlderLayoutKeepsItsMarkersWhateverTheMarkersCase) {
    Files().IndicateFileInUse = -1;
    WriteFile("-- Project Environment Data ----V2D--file_in_use");
    ASSERT_TRUE(SetFileInUseMark(path_, -1).ok());
    EXPECT_EQ(FileText(), "-- Project Environment Data ----V2D--FILE_IN_USE\r\n" + rest_);
    ASSERT_TRUE(SetFileInUseMark(path_, 0).ok());
    EXPECT_EQ(FileText(), "-- Project Environment Data ----V2D\r\n" + rest_);
}

// Leaving an imported project clears the mark of the file it came from.
TEST_F(FileInUseMarkTest, FileThatIsNoProjectFileIsNotTouched) {
    // The name ends in .prm and the option is on, so only the first line can tell that this is no
    // project file.
    Files().IndicateFileInUse = -1;
    WriteFile("ID,Description,Start");
    for (int16_t mark : {-1, 0}) {
        ASSERT_TRUE(SetFileInUseMark(path_, mark).ok());
        EXPECT_EQ(FileText(), "ID,Description,Start\r\n" + rest_);
    }
}

}  // namespace
}  // namespace kv::test
