/*
 * Checks WriteProjectFile by building a project in the work files and shared variables, saving it,
 * and then examining the file as bytes, as text or through ParseProjectFile. The save flags decide
 * which subprojects go into the file; leaving some out renumbers the rest and the links between
 * them. A successful save sets the flags back to -1, while a failed one must leave them, the old
 * file and the loaded subproject alone. The project file and its resource list are written as a
 * pair with separately given paths. Further tests cover names, dates, reserved files and
 * permissions.
 */
#include "files/project_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_parser.h"
#include "files/resource_list_file.h"
#include "model/tasks/subproject_slots.h"
#include "platform/message_box.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

// Adds a way to read the saved file back and a project whose links cross subprojects. The tests
// change the shared variables directly between building and saving.
class WriteProjectFileTest : public OpenProjectTest<FilesRun> {
  protected:
    // Returns a value, so it uses EXPECT rather than ASSERT, which needs a void function. After a
    // failure it goes on with an empty text or an empty reading, and the test is already marked as
    // failed. The message reads the error only when the expectation fails.
    ProjectFileReading WrittenFile() {
        Result<std::string> text = ReadWholeFile(ProjectPath());
        EXPECT_TRUE(text.ok());
        Result<ProjectFileReading> read = ParseProjectFile(text.ok() ? *text : "", {});
        EXPECT_TRUE(read.ok()) << read.error();
        return read.ok() ? std::move(*read) : ProjectFileReading{};
    }

    // Four subprojects; subproject 4 links to tasks of subprojects 2 and 3.
    void MakeFourSubprojects() {
        SubprojectPlan two{"Two", {}, {"Row"}};
        // Fills the subproject with 200 tasks, so that the links to its tasks 150 and 200 point at
        // tasks that exist.
        two.tasks.resize(200, Task("Filler"));
        TaskPlan linked = Task("Linked", 0, 1);
        // The link 600 is the edge of the numbering: it means task 200 of subproject 2, not task 0
        // of subproject 3, and 601 is the first task of subproject 3. A plain division by 200
        // would give 3 for both; (600 - 1) / 200 gives 2.
        linked.predecessors = {550, 601, 600, 1, 0};  // 2/150, 3/1, 2/200, own task 1
        MakeProject("Plan", {{"One", {{Task("A")}}, {"Row"}},
                             two,
                             {"Three", {{Task("C")}}, {}},
                             {"Four", {{Task("D")}, linked}, {"Row"}}});
    }
};

// Every kind of line the writer makes, with the awkward values of each: numbers of every sign,
// size and fraction, texts with line breaks and closing keys, interlocks kept, moved and
// dropped, and usage factors of every unit, which the file holds as stored (their readers
// recompute them).
class WrittenBytesTest : public WriteProjectFileTest {
  protected:
    // Builds four subprojects through MakeProject, then overwrites single fields in work_.all and
    // the shared variables with values that a plan does not set. Changing a value here also
    // changes the bytes expected in every_field_written.prm.
    void MakeEverything() {
        TaskPlan noted = Task("Noted", 0, 1);
        // The closing key stands at the start of a line inside the note, where a reader could take
        // it for the end of the note.
        noted.note = "First line\r\nendnote  = not the end\r\n\r\nlast";
        noted.predecessors = {1, 402, 650, 801, 0};  // own, 2/2, 3/50 (dropped), 4/1
        noted.resources = 2;
        TaskPlan late = Task("Line\r\nbreak", 3, 2);
        late.start = Today() + 0.75;
        late.days = 9;
        late.resources = 3;
        // Rows for every task, so that no row count is raised on the way.
        MakeProject("Everything",
                    {{"House", {Task("Survey"), noted, late}, {"Ground", "Roof", "", "Walls"}},
                     {"Garden", {Task("Dig", 1, 1), Task("Plant")}, {"Beds", "Paths"}},
                     {"Left out", {Task("Gone")}, {"Gone row"}},
                     {"Shed", {Task("Walls")}, {"Shed row"}}});
        // Covers fractions that are exact and inexact in binary, negative values, minus zero, a
        // very small number and one near the largest a float holds.
        const float amounts[] = {0.3125f, -2.5f,   1.0f / 3, 1e-7f,      12345678.0f,
                                 -0.0f,   3.4e38f, 0.5f,     -1234.567f, 99999.99f};
        // Tasks 2 and 3 of subproject 1 are the ones given resources above, two and three of them.
        for (int t = 2; t <= 3; ++t) {
            const int32_t record = SlotRecordNumber(1, t);
            TaskResourceRecord resources = work_.all.resources.Read(record);
            for (int r = 1; r <= resources.NResources; ++r) {
                // Gives 7 and 8 for task 2, and 10, 11 and 12 for task 3. The shifts of 3, 5 and 7
                // below give the four fields of one resource different amounts: for 7 they are
                // entries 7, 0, 2 and 4. Over both tasks all ten entries are used.
                const size_t at = static_cast<size_t>(t * 3 + r);
                resources.UsageUnit[r] = (t * 3 + r) % 8;  // typed, full time, ..., hours/week
                resources.UsageValue[r] = amounts[at % 10];
                resources.UsageFactor[r] = amounts[(at + 3) % 10];
                resources.Resources[r].Amount = amounts[(at + 5) % 10];
                // The first part is negative while the second stays a plain count of cents: -7 and
                // 98 for the first resource.
                resources.Resources[r].Rate = {-7 * r, static_cast<int16_t>(99 - r)};
                resources.Expenditures[r].Amount = amounts[(at + 7) % 10];
            }
            work_.all.resources.Write(record, resources);
        }
        TaskRecord task = work_.all.tasks.Read(SlotRecordNumber(1, 3));
        task.Duration = 2;
        task.DurationUnits = 13;
        task.Critical = -1;
        task.Important = -1;
        task.Asap = 0;
        task.ID = -3;
        work_.all.tasks.Write(SlotRecordNumber(1, 3), task);
        LabelRecord label = work_.all.labels.Read(SlotRecordNumber(1, 2));
        label.level = 3;
        label.d2 = -1;
        // The largest value a 16-bit field holds, so the line shows its widest number.
        label.d5 = 32767;
        work_.all.labels.Write(SlotRecordNumber(1, 2), label);
        SummaryRecord& summary = Shared().SummaryRecords[1];
        // FixedText pads to 50 characters; the blanks in front belong to the text and have to
        // reach the file as well.
        summary.FieldLabel1 = FixedText("  Owner  ", 50);
        summary.FieldValue4 = FixedText("Smith\r\nJones", 50);
        summary.Comments = FixedText("Two floors\r\nenddesc  = still\r\nno cellar", 2000);
        summary.Important = -1;
        Shared().VersionText = "7.4";
        Shared().ProjectStartDate = Today() + 0.6;
        Calendar().UnitsPerStandardDay = 16;
        Shared().FileInUseMarkSet = -1;
        Files().IndicateFileInUse = -1;
        for (size_t s = 1; s <= 4; ++s) {
            // Reverses the list: subprojects 1 to 4 stand at places 4 to 1.
            Shared().SubprojectListPosition[s] = static_cast<int16_t>(5 - s);
        }
        // The changes above went straight to work_.all. A save takes the loaded subproject from
        // the current work files, so without this load the older copy there would be written
        // instead.
        LoadSubproject(1);
    }
    // Subproject 3 left out.
    void FlagForSaving() {
        for (size_t s = 1; s <= 4; ++s) {
            Shared().SubprojectSaveFlags[s] = s == 3 ? 0 : -1;
        }
    }
};

// The file as this writer has always written it: a reader of the file's older versions reads
// lines by position, so no byte may move.
TEST_F(WrittenBytesTest, WritesEveryByteAsBefore) {
    MakeEverything();
    FlagForSaving();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    Result<std::string> expected =
        ReadWholeFile(std::string(KV_FIXTURE_DIR) + "/project/every_field_written.prm");
    ASSERT_TRUE(expected.ok());
    // The expected file holds day numbers counted from Today(), so the match relies on Today()
    // giving the same day on every run.
    EXPECT_EQ(*ReadWholeFile(ProjectPath()), *expected);
}

TEST_F(WriteProjectFileTest, SubsetRenumbersInterlocksAndDropsThoseToSubprojectsLeftOut) {
    MakeFourSubprojects();
    // Loads a subproject that is not being saved, so that the end of the test can tell whether the
    // save restores the one that was open.
    Shared().CurrentSubproject = 3;
    LoadSubproject(3);
    Shared().SubprojectListPosition[4] = 4;
    for (size_t s = 1; s <= 4; ++s) {
        Shared().SubprojectSaveFlags[s] = (s == 2 || s == 4) ? -1 : 0;
    }
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());

    ProjectFileReading file = WrittenFile();
    ASSERT_EQ(file.content.Subprojects.size(), 2u);
    EXPECT_EQ(file.content.Header[0].Name, FixedText("Two", 20));
    EXPECT_EQ(file.content.Header[1].Name, FixedText("Four", 20));
    // Past the written two, the header lists the table's own entries 3 to 5.
    EXPECT_EQ(file.content.Header[2].Name, FixedText("Three", 20));
    // Subproject 2 becomes 1 in the file, so 550 (2 * 200 + 150) turns into 350 and 600 (2 * 200 +
    // 200) into 400. The link 601 pointed into subproject 3, which is left out, and becomes 0. Its
    // place stays empty instead of closing up, and the own task 1 keeps its number.
    EXPECT_EQ(file.content.Subprojects[1].Tasks[1].Predecessors,
              (PredecessorRecord{{0, 350, 0, 400, 1, 0, 0, 0}}));
    // Place 4 among four subprojects becomes place 2 among the two written.
    EXPECT_EQ(file.content.Subprojects[1].ListPosition, 2);

    EXPECT_EQ(Shared().CurrentSubproject, 3);
    EXPECT_EQ(Shared().TaskCount, 1);
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("C", 75));
    // The flags of all 100 slots return to -1, including the ones in use that were 0. The next
    // save takes the whole project unless flags are set again.
    for (size_t s = 1; s <= 100; ++s) {
        EXPECT_EQ(Shared().SubprojectSaveFlags[s], -1);
    }
}

TEST_F(WriteProjectFileTest, WholeProjectKeepsEveryPredecessorValue) {
    MakeFourSubprojects();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ProjectFileReading file = WrittenFile();
    // With nothing left out each subproject keeps its number, so the links come back as they were
    // given, from word 1 on.
    EXPECT_EQ(file.content.Subprojects[3].Tasks[1].Predecessors,
              (PredecessorRecord{{0, 550, 601, 600, 1, 0, 0, 0}}));
}

// A task below a subproject's last titled row raises its row count as it is saved; the rows
// it gains are blank, whatever the subproject loaded before left in those records.
TEST_F(WriteProjectFileTest, RowsGainedBelowTheTitledOnesAreBlank) {
    MakeProject("Plan", {{"House", {Task("Survey")}, {"Ground", "Roof", "", "Walls"}},
                         {"Garden", {Task("Dig", 3)}, {"Beds"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const ProjectFileReading written = WrittenFile();
    const std::vector<ProjectFileLabel>& labels = written.content.Subprojects[1].Labels;
    // Rows of tasks count from 0, so Dig on row 3 needs four rows, although only "Beds" has a
    // title. House has titles in the same places, "Roof" second and "Walls" fourth, which would
    // show up here if they were left over.
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].label, "Beds");
    for (size_t row = 1; row < labels.size(); ++row) {
        EXPECT_EQ(labels[row], ProjectFileLabel{}) << "row " << row + 1;
    }
}

TEST_F(WriteProjectFileTest, SingleSubprojectTakesTheProjectNameAndListPositionOne) {
    MakeProject("Plan", {{"Old name", {{Task("A")}}, {"Row"}}, {"Other", {}, {}}});
    // Lowers the count after building two, so the save sees one subproject whose name and place
    // still come from the larger project.
    Shared().SubprojectCount = 1;
    Shared().SubprojectListPosition[1] = 4;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    ProjectFileReading file = WrittenFile();
    EXPECT_EQ(file.content.Header[0].Name, FixedText("Plan", 20));
    // The new name goes into the open project's table too, not just into the file.
    EXPECT_EQ(Shared().SubprojectTable[1].Name, FixedText("Plan", 20));
    std::string text = *ReadWholeFile(ProjectPath());
    // Place 4 was set above, but a lone subproject is written at place 1, as three digits.
    EXPECT_NE(text.find("\r\nWINDOWMAPPOS=001\r\n"), std::string::npos);
}

// The project's name is a file's name and may hold letters that Windows-1252 lacks; the
// subproject's name is a stored text, whose every other reader (reports, exports) takes
// Windows-1252: each such letter is a "?". The first letter lost is named once, with the word a
// typed letter gets, when the name is taken; the next write of the same name says nothing.
TEST_F(WriteProjectFileTest, TheSingleSubprojectTakesTheProjectNameAsWindows1252Text) {
    // Each case gives the project name in UTF-8, the text kept after blanks are trimmed, and the
    // first letter lost, or null when every letter fits. A letter of several bytes becomes a
    // single "?". The third case also tests the length: 20 characters are counted after the
    // conversion, so "later" is cut to "lat".
    const struct {
        const char* name;
        const char* kept;
        const char* lost;
    } cases[] = {
        {"Plan1-\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82", "Plan1-??????", "\xD0\xBF"},
        {"\xF0\x9F\x8F\xA0\xF0\x9F\x8F\xA0plan", "??plan", "\xF0\x9F\x8F\xA0"},
        {"K\xC3\xB6ln \xE8\xAE\xA1\xE5\x88\x92 2027 and later", "K\xC3\xB6ln ?? 2027 and lat",
         "\xE8\xAE\xA1"},
        {"K\xC3\xB6ln", "K\xC3\xB6ln", nullptr},
    };
    for (const auto& c : cases) {
        // The list of shown boxes grows across the cases, so each case looks only at those added
        // since this point.
        const size_t shownBefore = Boxes().Shown().size();
        MakeProject(PathTextFromUtf8(c.name), {{"Old name", {Task("A")}, {"Row"}}});
        // An answer is queued just for the cases that show a message, and just one, since the
        // second save is to stay silent.
        if (c.lost != nullptr) {
            Boxes().QueueAnswer(answer::kOk);
        }
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok()) << c.name;
        const std::string stored = WrittenFile().content.Header[0].Name;
        EXPECT_EQ(stored, Shared().SubprojectTable[1].Name) << c.name;
        EXPECT_EQ(stored.size(), 20u) << c.name;
        EXPECT_EQ(Utf8FromCp1252(TrimBlanks(stored)), c.kept) << c.name;
        // The second save meets a subproject that already has the converted name, and must add no
        // message to the list compared below.
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok()) << c.name;
        std::vector<std::string> words;
        for (size_t i = shownBefore; i < Boxes().Shown().size(); ++i) {
            words.push_back(Utf8FromCp1252(Boxes().Shown()[i].prompt));
        }
        EXPECT_EQ(words, c.lost == nullptr
                             ? std::vector<std::string>{}
                             : std::vector<std::string>{"\"" + std::string(c.lost) +
                                                        "\" cannot be kept: the project holds "
                                                        "only Western European letters."})
            << c.name;
    }
}

TEST_F(WriteProjectFileTest, DatesAfterNoonAreWrittenAsTheNextDay) {
    TaskPlan afternoon = Task("A");
    afternoon.start = Today() + 0.75;
    MakeProject("Plan", {{"One", {afternoon}, {"Row"}}});
    Shared().ProjectStartDate = Today() + 0.6;
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    std::string text = *ReadWholeFile(ProjectPath());
    // Day numbers are written whole and rounded to the nearest: both the 0.75 of the task and the
    // 0.6 of the project start go up to the next day.
    const std::string tomorrow = std::to_string(static_cast<int>(Today()) + 1);
    // The two searches differ in the case of the key alone, and both lines have to carry the
    // rounded day.
    EXPECT_NE(text.find("\r\nStart    = " + tomorrow + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nstart    = " + tomorrow + "\r\n"), std::string::npos);
}

TEST_F(WriteProjectFileTest, WritesTheResourceListBesideTheProjectFile) {
    MakeProject("Plan", {{"One", {{Task("A")}}, {"Row"}}});
    Shared().ResourceCount = 1;
    Shared().ProjectResources[1] = {1, FixedText("Crew", 30), {12, 50}, 0};
    // The two paths are independent: the list stays under the open project's name while the
    // project file goes elsewhere.
    ASSERT_TRUE(WriteProjectFile(
                    {Folder() / "elsewhere.prm", ProjectFilesOf(Shared().ProjectFile).resourceList})
                    .ok());
    EXPECT_TRUE(std::filesystem::exists(Folder() / "elsewhere.prm"));
    Result<std::string> list = ReadWholeFile(Folder() / "Plan.rsc");
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->substr(0, 11), "Number= 1 \r");
}

// Whatever writer asks, no pair is written as the program's own new-project files, either file of
// it in any letter case, in the program folder however its path spells it; elsewhere the name is
// any other.
TEST_F(WriteProjectFileTest, RefusesTheProgramsNewProjectFilesAlone) {
    MakeProject("Plan", {{"One", {{Task("A")}}, {"Row"}}});
    std::filesystem::create_directory(Folder() / "plans");
    // A link back to the program folder gives it a second spelling. A check that compares path
    // texts would let "plans/program" through.
    std::filesystem::create_directory_symlink(Folder(), Folder() / "plans" / "program");
    const std::string kept = "the lists kept for the next start\r\n";
    ASSERT_TRUE(WriteFileAtomically(Folder() / "new_proj.rsc", kept).ok());
    // The last pair reserves the list's name alone; one reserved file is enough to refuse the
    // whole pair.
    const std::vector<std::vector<std::string>> pairs = {
        {"new_proj.prm", "new_proj.rsc"},
        {"NEW_PROJ.PRM", "NEW_PROJ.RSC"},
        {"plans/program/new_proj.prm", "plans/program/new_proj.rsc"},
        {"Plan.prm", "new_proj.rsc"},
    };
    for (const std::vector<std::string>& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        const Status written = WriteProjectFile({Folder() / pair[0], Folder() / pair[1]});
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.error().find(" cannot be saved: new_proj.prm and new_proj.rsc in the "
                                       "program folder are the program's own new-project files"),
                  std::string::npos)
            << written.error();
        EXPECT_EQ(*ReadWholeFile(Folder() / "new_proj.rsc"), kept);
        for (const std::string& file : pair) {
            // A refusal must create nothing. Paths ending in the lower-case list name are exempt
            // because they lead to the list placed there before the loop, whose text is checked
            // above.
            EXPECT_TRUE(file.ends_with("new_proj.rsc") || !std::filesystem::exists(Folder() / file))
                << file;
        }
    }
    // The same names in the real subfolder are accepted: the folder decides together with the
    // name.
    ASSERT_TRUE(
        WriteProjectFile({Folder() / "plans" / "new_proj.prm", Folder() / "plans" / "new_proj.rsc"})
            .ok());
    EXPECT_TRUE(std::filesystem::exists(Folder() / "plans" / "new_proj.prm"));
}

TEST_F(WriteProjectFileTest, FailedWriteKeepsTheOldFileTheFlagsAndTheCurrentSubproject) {
    MakeFourSubprojects();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    std::string before = *ReadWholeFile(ProjectPath());
    Shared().CurrentSubproject = 4;
    LoadSubproject(4);
    // Set after the first save, since a successful save puts the flags back to -1. A 0 that
    // survives shows that the failed save did not reset them.
    Shared().SubprojectSaveFlags[1] = 0;
    // With the list gone, its reappearance would show that one file of the pair was written
    // although the other failed.
    std::filesystem::remove(Folder() / "Plan.rsc");
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(TemporaryFileFor(ProjectPath()));

    Status written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(*ReadWholeFile(ProjectPath()), before);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Plan.rsc"));
    EXPECT_EQ(Shared().SubprojectSaveFlags[1], 0);
    EXPECT_EQ(Shared().CurrentSubproject, 4);
    EXPECT_EQ(Shared().TaskCount, 2);
    // Checks the loaded records besides the count, because saving walks through the subprojects
    // and has to bring back the one that was open, even on failure.
    EXPECT_EQ(work_.current.tasks.Read(2).Description, FixedText("Linked", 75));
}

// Tests may run as root, where every write permission check passes: the bits are what count.
TEST_F(WriteProjectFileTest, ProjectFileMadeReadOnlyIsNotReplacedAndTheSaveSaysSo) {
    namespace fs = std::filesystem;
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::string before = *ReadWholeFile(ProjectPath());
    fs::permissions(ProjectPath(), fs::perms::owner_read | fs::perms::others_read);
    // The task differs from the saved one, so a replaced file would also differ in its bytes.
    MakeProject("Plan", {{"One", {Task("B")}, {"Row"}}});

    Status written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("read-only"), std::string::npos) << written.error();
    EXPECT_EQ(*ReadWholeFile(ProjectPath()), before);
    // The refused save must not loosen the permissions either, for instance to try the write
    // again.
    EXPECT_EQ(fs::status(ProjectPath()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::others_read);
}

TEST_F(WriteProjectFileTest, ReplacedProjectFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::group_write;
    MakeProject("Plan", {{"One", {Task("A")}, {"Row"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    fs::permissions(ProjectPath(), shared);
    // A changed task proves that the file was really replaced, since an untouched one would keep
    // its permissions anyway.
    MakeProject("Plan", {{"One", {Task("B")}, {"Row"}}});

    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    EXPECT_NE(ReadWholeFile(ProjectPath())->find("Descr    =B "), std::string::npos);
    // The new contents arrive in another file put in place of the old, so the permissions have to
    // be carried over to it; here the group keeps its right to write.
    EXPECT_EQ(fs::status(ProjectPath()).permissions() & fs::perms::mask, shared);
}

}  // namespace
}  // namespace kv::test
