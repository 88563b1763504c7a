/*
 * Checks ReadProjectFile by setting up an open project, pointing the reader at a file and
 * comparing what is open afterwards. MakeScheduledProject supplies the open project, and the file
 * comes from WriteProjectFile, a fixture or text made on the spot. The second argument picks the
 * mode: 0 replaces the open subprojects, a count appends the file's subprojects after that many.
 * Tests of failing reads take a Snapshot first and need it unchanged afterwards. Questions and
 * notices go to Boxes(), so a test queues its answer before the read that shows one. The last test
 * repeats the no-change rule over many inputs and also compares the files on disk.
 */
#include "files/project_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "base/whole_file.h"
#include "files/file_in_use_mark.h"
#include "files/paired_files.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "model/calendar/default_time_unit.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_store_state.h"
#include "platform/platform.h"
#include "tests/support/files_run.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/open_project.h"
#include "tests/support/script_names.h"
#include "tests/support/services_above.h"
#include "tests/support/special_files.h"

namespace kv::test {
namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::string(KV_FIXTURE_DIR) + "/project/" + name;
}

// Each test gets its own open project, work files and program folder from the base class. Work
// files come in two sets: work_.current holds the loaded subproject, and work_.all holds the
// records of every slot, addressed through SlotRecordNumber.
class ReadProjectFileTest : public OpenProjectTest<FilesRun> {
  protected:
    // What a read asks of the windows is for ProjectReadServices to check.
    ReadProjectFileTest() { RecordServicesAbove(FilesRun::kLevel, windowCalls_); }
    std::vector<std::string> windowCalls_;

    // Three subprojects with links inside and across them, listed 2, 3, 1, scheduled so
    // that reading them back schedules to the same dates.
    void MakeScheduledProject() {
        TaskPlan survey = Task("Survey", 0, 0);
        survey.note = "Bring the plans\r\nand the key";
        survey.resources = 2;
        TaskPlan build = Task("Build", 1, 1);
        // A predecessor from 1 to 200 is a task of the same subproject. A higher value is the
        // subproject times 200 plus the task, so 1 is Survey here, and 401 further down is 2 * 200
        // + 1, the Fence task of Garden.
        build.predecessors = {1, 0, 0, 0, 0};
        build.days = 3;
        TaskPlan fence = Task("Fence", 0, 0);
        fence.predecessors = {202, 0, 0, 0, 0};  // task 2 of subproject 1
        TaskPlan paint = Task("Paint", 0, 2);
        // Paint has one link of each kind: into House, into Garden and to its own task 1. The
        // import test leaves Garden out of the file and follows the three separately.
        paint.predecessors = {202, 401, 1, 0, 0};
        MakeProject("Plan", {{"House", {survey, build}, {"Groundwork", "Walls"}},
                             {"Garden", {fence}, {"Outside"}},
                             {"Finish", {Task("Clean"), paint}, {"Last"}}});
        // The index is the subproject and the value its place in the list. SubprojectAtPosition is
        // the inverse: with these values position 1 holds subproject 2 and position 3 holds
        // subproject 1.
        Shared().SubprojectListPosition[1] = 3;
        Shared().SubprojectListPosition[2] = 1;
        Shared().SubprojectListPosition[3] = 2;
        Shared().SummaryRecords[2].Important = -1;
        Shared().SummaryRecords[1].FieldLabel1 = FixedText("Owner", 50);
        Shared().SummaryRecords[1].FieldValue1 = FixedText("Smith", 50);
        Shared().ResourceCount = 1;
        // Entries count from 1. Only "Crew 1" is listed although Survey carries two resources,
        // which gives the read a name to add.
        Shared().ProjectResources[1] = {2, FixedText("Crew 1", 30), {21, 50}, 0};
        // The order matters: subproject 1 is stored before the reschedule and loaded again after
        // it, so that the current work files start from the rescheduled records.
        StoreSubproject(1);
        (void)Reschedule();
        LoadSubproject(1);
    }
};

TEST_F(ReadProjectFileTest, WrittenProjectReadsBackByteForByte) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::string written = ProjectRecords();
    // Kept because the next MakeProject opens another project. Putting these parts back makes
    // ProjectPath() name the file just written.
    const FilePathParts file = Shared().ProjectFile;

    MakeProject("Other", {{"Only", {Task("Alone")}, {"Row"}}});
    Shared().ProjectFile = file;
    // Set before the read so that the expectation below can tell that reading a file leaves the
    // flag alone.
    Shared().ProjectChanged = -1;
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());

    // Equality here covers the reschedule too: if reading moved a date, the records would differ
    // from those written.
    EXPECT_EQ(ProjectRecords(), written);
    EXPECT_EQ(Shared().CurrentSubproject, 1);
    EXPECT_EQ(Shared().CurrentTask, 1);
    EXPECT_EQ(Shared().SelectedLabelRow, 1);
    EXPECT_EQ(Shared().SelectedRow, 0);
    EXPECT_EQ(Shared().TaskCount, 2);
    EXPECT_EQ(Shared().SubprojectAtPosition[1], 2);
    EXPECT_EQ(Shared().SubprojectAtPosition[3], 1);
    // The survey's "Crew 2", missing from the list, joins it after "Crew 1".
    ASSERT_EQ(Shared().ResourceCount, 2);
    EXPECT_EQ(Shared().ProjectResources[2].Name, FixedText("Crew 2", 30));
    EXPECT_EQ(Shared().ViewStartDate, Shared().ProjectStartDate);
    // The read takes the records from the file but leaves the project's name to its caller.
    EXPECT_EQ(Shared().ProjectName, "Other");
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("Survey", 75));
    // The tasks were refreshed from the lists before they were stored: a refresh of the stored
    // ones that may not skip its walk changes nothing.
    const std::vector<CostItem> resources = Shared().ProjectResources;
    // With the mark of the last sync cleared, the call below has to walk the tasks again. Left
    // set, it could return early and the comparison would prove nothing.
    TaskStore().ListsSynced.reset();
    SyncTaskItemsWithProjectLists();
    EXPECT_EQ(ProjectRecords(), written);
    EXPECT_EQ(Shared().ProjectResources, resources);
}

TEST_F(ReadProjectFileTest, ImportAppendsTheFileAfterTheOpenSubprojects) {
    MakeScheduledProject();
    // A flag of -1 puts the subproject in the file and 0 leaves it out. The file thus holds House
    // as its subproject 1 and Finish as its subproject 2.
    for (size_t s = 1; s <= 3; ++s) {
        Shared().SubprojectSaveFlags[s] = s == 2 ? 0 : -1;
    }
    ASSERT_TRUE(
        WriteProjectFile({Folder() / "part.prm", ProjectFilesOf(Shared().ProjectFile).resourceList})
            .ok());
    // Opens the same three subprojects afresh, so that the import has a full project to append to.
    MakeScheduledProject();

    // With an offset of 3, file subproject 1 lands in slot 4 and file subproject 2 in slot 5.
    ASSERT_TRUE(ReadProjectFile(Folder() / "part.prm", 3).ok());
    EXPECT_EQ(Shared().SubprojectCount, 5);
    EXPECT_EQ(Shared().SubprojectTable[4].Name, FixedText("House", 20));
    EXPECT_EQ(Shared().SubprojectTable[5].Name, FixedText("Finish", 20));
    // The interlock into subproject 1, file subproject 1, follows it to slot 4; the one into
    // subproject 2, which was left out of the file, is gone.
    const PredecessorRecord paint = work_.all.predecessors.Read(SlotRecordNumber(5, 2));
    // The stored words start at index 1 for the first predecessor. The link 202 was 1 * 200 + 2;
    // its subproject moves up by 3, giving 4 * 200 + 2 = 802. The link within the subproject
    // carries no subproject number and stays 1.
    EXPECT_EQ(paint.words[1], 802);
    EXPECT_EQ(paint.words[2], 0);
    EXPECT_EQ(paint.words[3], 1);
    // Positions 3 and 2 of the two written subprojects come after the three open ones.
    EXPECT_EQ(Shared().SubprojectListPosition[4], 5);
    // The imported pair keeps its relative order: Finish stood before House in the list, so it
    // takes place 4 and House place 5.
    EXPECT_EQ(Shared().SubprojectListPosition[5], 4);
    EXPECT_EQ(Shared().SubprojectTable[1].Name, FixedText("House", 20));
    EXPECT_EQ(Shared().SubprojectListPosition[1], 3);
}

TEST_F(ReadProjectFileTest, DamagedFileLeavesTheOpenProjectAsItWas) {
    MakeScheduledProject();
    // One snapshot serves the whole loop. Each failed read must leave the project untouched, or
    // the following names would be compared with an already altered state.
    const std::string before = Snapshot();
    for (const char* name : {"truncated.prm", "too_many_tasks.prm", "too_many_subprojects.prm",
                             "too_many_resources.prm", "missing_section.prm",
                             "number_too_large.prm", "unreadable_date.prm"}) {
        Status read = ReadProjectFile(Fixture(name), 0);
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_NE(read.error().find(name), std::string::npos) << read.error();
        // The message has to give the line of the file where reading stopped, besides the file's
        // name.
        EXPECT_NE(read.error().find("\r\nLine "), std::string::npos) << read.error();
        EXPECT_EQ(Snapshot(), before) << name;
    }
    // A file that does not exist has no line to name, so only the failure and the unchanged
    // project are checked.
    Status missing = ReadProjectFile(Folder() / "none.prm", 0);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ReadProjectFileTest, FolderPipeOrHugeFileIsRefusedInOneMessageAndChangesNothing) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    // The text of a valid project is handed to MakeSpecialFile, so a refusal cannot be put down to
    // bad project text.
    const std::string project = *ReadWholeFile(ProjectPath());
    const std::string before = Snapshot();
    for (SpecialFile kind : kSpecialFiles) {
        const std::filesystem::path path = Folder() / "odd.prm";
        MakeSpecialFile(path, kind, project);
        Status read = ReadProjectFile(path, 0);
        ASSERT_FALSE(read.ok()) << SpecialFileName(kind);
        // The size in the message is 5 * 1024^3 bytes, that is 5 GiB. The kinds other than Huge
        // share the second wording.
        EXPECT_NE(read.error().find(path.string() + (kind == SpecialFile::Huge
                                                         ? " is too large (5368709120 bytes)"
                                                         : " is not a file.")),
                  std::string::npos)
            << read.error();
        EXPECT_EQ(Snapshot(), before) << SpecialFileName(kind);
        // The refusal reaches the caller through the returned status alone; a box shown by the
        // reader as well would report it twice.
        EXPECT_TRUE(Boxes().Shown().empty());
    }
}

TEST_F(ReadProjectFileTest, AnInterruptedSaveThatCannotBeCompletedIsNamedWithEveryLetter) {
    MakeScheduledProject();
    const std::string before = Snapshot();
    for (const ScriptName& script : kScriptNames) {
        const std::filesystem::path project =
            Folder() / script.folder / (std::string(script.name) + ".prm");
        // A folder stands where the journal of an interrupted save would be, so the save cannot be
        // completed. Making it also makes the parent folders, but no project file: the error must
        // name the journal, not the absent project.
        std::filesystem::create_directories(PairJournalFor(project));
        Status read = ReadProjectFile(project, 0);
        ASSERT_FALSE(read.ok()) << script.script;
        // Errors are Windows-1252 text while the path is compared as UTF-8, so the message is
        // converted before the search.
        EXPECT_NE(Utf8FromCp1252(read.error()).find(PairJournalFor(project).string()),
                  std::string::npos)
            << script.script << ": " << Utf8FromCp1252(read.error());
        EXPECT_EQ(Snapshot(), before) << script.script;
    }
}

TEST_F(ReadProjectFileTest, ResourceListThatCannotBeReadLeavesTheOpenProjectAsItWas) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    const std::filesystem::path list = Folder() / "Plan.rsc";
    const std::string listText = *ReadWholeFile(list);
    MakeProject("Other", {{"Only", {Task("Alone")}, {"Row"}}});
    // Points the open project "Other" at the saved Plan files, so that the read takes Plan.prm and
    // the list beside it, while the open records are still those of "Other".
    Shared().ProjectFile = {Folder().string() + "/", "Plan", "prm", "OK   "};
    const std::string before = Snapshot();
    for (SpecialFile kind : kSpecialFiles) {
        MakeSpecialFile(list, kind, listText);
        Status read = ReadProjectFile(ProjectPath(), 0);
        ASSERT_FALSE(read.ok()) << SpecialFileName(kind);
        // The project file itself is good, so the error has to name the list. The unchanged
        // snapshot shows that a good project is not taken in when its list fails.
        EXPECT_NE(read.error().find(list.string()), std::string::npos) << read.error();
        EXPECT_EQ(Snapshot(), before) << SpecialFileName(kind);
        EXPECT_TRUE(Boxes().Shown().empty());
    }
    // Without a resource list the lists start empty and take the names the tasks carry.
    std::filesystem::remove_all(list);
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(Shared().TaskCount, 2);
    ASSERT_EQ(Shared().ResourceCount, 2);
    EXPECT_EQ(Shared().ProjectResources[1].Name, FixedText("Crew 1", 30));
}

TEST_F(ReadProjectFileTest, DecliningAFileMarkedInUseChangesNothing) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    Files().IndicateFileInUse = -1;
    // Stands in for another user who has the file open: the mark is in the file before the read
    // begins.
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    const std::string before = Snapshot();
    Boxes().QueueAnswer(2);
    // Declining is not an error: the status is ok, and OpenAborted of -1 tells the caller that
    // nothing was opened. A caller that looks at the status alone would take this for a finished
    // read.
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(Files().OpenAborted, -1);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "This File Is Already Being Edited By Another User.\r\n"
              "Multiple User Edits May Conflict or Be Lost.\r\n\r\n"
              "Do You Wish To Open File Anyway?");
    EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    EXPECT_EQ(Boxes().Shown()[0].style, 3);
}

TEST_F(ReadProjectFileTest, WithTheOptionOnTheReadFileIsMarkedInUse) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(Files().OpenAborted, 0);
    EXPECT_EQ(Shared().FileInUseMarkSet, -1);
    // The mark goes into the first line of the file, so the read also writes to the project file
    // when the option is on.
    EXPECT_NE(ReadTextLines(ProjectPath())->front().find("--FILE_IN_USE"), std::string::npos);
}

TEST_F(ReadProjectFileTest, WithTheOptionOffAMarkedFileOpensWithoutAQuestionAndStaysAsItIs) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    Files().IndicateFileInUse = -1;
    ASSERT_TRUE(SetFileInUseMark(ProjectPath(), -1).ok());
    const std::string marked = *ReadWholeFile(ProjectPath());
    // The option goes off only after the mark is in place, so the read meets a marked file while
    // marks are not in use. It must neither add to the mark nor remove it.
    Files().IndicateFileInUse = 0;
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(*ReadWholeFile(ProjectPath()), marked);
}

TEST_F(ReadProjectFileTest, CorrectedValuesAreListedInOneNotice) {
    MakeScheduledProject();
    Boxes().QueueAnswer(1);
    // Values out of range do not fail the read. They are brought to the nearest limit, as in row
    // 250 to 199 and cents 250 to 99, and listed by line in one notice.
    ASSERT_TRUE(ReadProjectFile(Fixture("out_of_range_fields.prm"), 0).ok());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const ShownMessage& notice = Boxes().Shown()[0];
    EXPECT_EQ(notice.title, "Notice");
    EXPECT_NE(notice.prompt.find("were out of range and have been corrected:\r\n"
                                 "Line 25: row 250 corrected to 199.\r\n"),
              std::string::npos);
    EXPECT_NE(notice.prompt.find("Line 79: cents 250 corrected to 99."), std::string::npos);
}

TEST_F(ReadProjectFileTest, LinkCycleIsNamedInTheNoticeAndTheProjectOpens) {
    MakeScheduledProject();
    Boxes().QueueAnswer(1);
    ASSERT_TRUE(ReadProjectFile(Fixture("link_cycle.prm"), 0).ok());
    EXPECT_EQ(Shared().TaskCount, 3);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const std::string& prompt = Boxes().Shown()[0].prompt;
    // Two links are dropped and named by line. The second, 201, is 1 * 200 + 1, task 1 of
    // subproject 1.
    EXPECT_NE(prompt.find("Line 33: predecessor 1 removed.\r\nLine 34: predecessor 201 removed."),
              std::string::npos)
        << prompt;
    // The cycle is named by task IDs in link order and runs through both subprojects, so the
    // search for it has to follow interlocks as well as links within a subproject.
    EXPECT_NE(prompt.find("\r\nTasks linked in a cycle: subproject 1 ID 2, subproject 2 ID 7, "
                          "subproject 1 ID 3."),
              std::string::npos)
        << prompt;
}

TEST_F(ReadProjectFileTest, ProjectStartIsTheEarliestOfTodayAndTheTasksUnlessItIsFarAhead) {
    MakeScheduledProject();
    ASSERT_TRUE(ReadProjectFile(Fixture("list_positions.prm"), 0).ok());
    // Today is the smaller of the two as long as it lies before day 47000, the day on the
    // fixture's Start lines.
    EXPECT_EQ(Shared().ProjectStartDate, Today());
    EXPECT_EQ(Calendar().WorkUnitTableBase, Today());

    std::string text = *ReadWholeFile(Fixture("list_positions.prm"));
    const std::string late = std::to_string(DayNumberFromDate(2080, 1, 1));
    // The key and its padding up to the number take 11 characters and the number 5. After the
    // replacement the text at this place no longer matches, so searching again from it moves on to
    // the next line.
    for (size_t at = text.find("Start    = 47000"); at != std::string::npos;
         at = text.find("Start    = 47000", at)) {
        text.replace(at + 11, 5, late);
    }
    ASSERT_TRUE(WriteFileAtomically(Folder() / "late.prm", text).ok());
    ASSERT_TRUE(ReadProjectFile(Folder() / "late.prm", 0).ok());
    // With the dates in 2080 today is left out of the minimum and the project starts with its
    // tasks.
    EXPECT_EQ(Shared().ProjectStartDate, DayNumberFromDate(2080, 1, 1));
}

TEST_F(ReadProjectFileTest, AlapTasksUnderLevellingAreWarnedAbout) {
    MakeScheduledProject();
    TaskRecord task = work_.current.tasks.Read(1);
    task.Asap = 0;
    // Only the current work files are changed, and the save picks the change up from there for the
    // loaded subproject.
    work_.current.tasks.Write(1, task);
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    // Levelling is a setting of the program here, switched on after the save; the warning needs
    // both it and a task whose Asap is 0.
    Schedule().LevellingEnabled = -1;
    Boxes().QueueAnswer(1);
    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown().back().title, "Warning");
    EXPECT_EQ(Boxes().Shown().back().prompt.substr(0, 73),
              "This project contains one or more tasks marked As Late As Possible (ALAP)");
}

TEST_F(ReadProjectFileTest, UnitMarkerSetsTheDefaultTimeUnit) {
    MakeScheduledProject();
    SelectDefaultTimeUnit(true);
    ASSERT_TRUE(ReadProjectFile(Fixture("list_positions.prm"), 0).ok());
    EXPECT_FALSE(DefaultTimeUnitIsHours());
    // The first read has switched the unit away from hours, so it is set again: both reads start
    // from the same unit and differ by their file alone.
    SelectDefaultTimeUnit(true);
    ASSERT_TRUE(ReadProjectFile(Fixture("older_revision.prm"), 0).ok());
    EXPECT_TRUE(DefaultTimeUnitIsHours());
}

// Every file of the program folder by name: the work files as flushed, settings, inputs. They
// run to megabytes, read for each input: FileBytes spares clearing them first.
std::map<std::string, FileBytes> ProgramFolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, FileBytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Folders are passed over and not entered, so the comparison covers the files directly in
        // the program folder.
        if (entry.is_regular_file()) {
            files.emplace(entry.path().filename().string(), ReadFileBytes(entry.path()).value());
        }
    }
    return files;
}

// The files whose bytes differ from `before`, or that came or went.
std::vector<std::string> ChangedProgramFolderFiles(const std::map<std::string, FileBytes>& before,
                                                   const std::filesystem::path& folder) {
    const std::map<std::string, FileBytes> now = ProgramFolderFiles(folder);
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : now) {
        const auto was = before.find(name);
        if (was == before.end() || was->second.view() != bytes.view()) {
            changed.push_back(name);
        }
    }
    // The first loop cannot see a file that has gone, since it walks only the present ones. A name
    // is reported once: this loop adds just those missing from `now`.
    for (const auto& [name, bytes] : before) {
        if (!now.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

// The records of the schedule backups, held in memory.
std::string BackupBytes(WorkFiles& work) {
    std::string bytes;
    for (const RecordFile* file : {&work.taskBackup.file(), &work.predecessorBackup.file()}) {
        // Records count from 1 up to and including RecordCount().
        for (int32_t record = 1; record <= file->RecordCount(); ++record) {
            bytes += file->Get(record);
        }
    }
    return bytes;
}

// The fuzz target's inputs (its seeds and the fault fixtures) fed as it feeds them, and a
// written project cut off at points through its text: whenever the read fails or is declined,
// the work files in memory and on disk, the schedule backups and the shared variables are
// byte for byte as before. Run under the sanitizers too, where a stray write shows at once.
TEST_F(ReadProjectFileTest, FailedReadOfAFuzzInputOrACutFileLeavesEveryByteAsItWas) {
    MakeScheduledProject();
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    // Taken before the loop, which writes its inputs over this same file.
    const std::string written = *ReadWholeFile(ProjectPath());
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const char* folder : {"/project", "/project_with_resource_list", "/project_seeds"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(KV_FIXTURE_DIR) + folder)) {
            inputs.emplace_back(entry.path().filename().string(), *ReadWholeFile(entry.path()));
        }
    }
    // Stops at 7/8, because 8/8 would be the whole file. The cuts fall by byte count, so they can
    // land within a line or a number.
    for (size_t eighth = 1; eighth <= 7; ++eighth) {
        inputs.emplace_back("cut at " + std::to_string(eighth) + "/8",
                            written.substr(0, written.size() * eighth / 8));
    }
    // An input may hold a project and its resource list in one text, parted by this mark. Without
    // the mark, find gives npos and the substr below takes the whole input as the project.
    constexpr std::string_view kResourceListMark = "\n--- kv fuzz: resource list ---\n";
    AnsweringMessageBoxes answers;
    std::string snapshot;
    int failed = 0;
    int succeeded = 0;
    for (const auto& [name, input] : inputs) {
        MakeScheduledProject();
        ASSERT_TRUE(work_.taskBackup.file().isOpen());
        const size_t mark = input.find(kResourceListMark);
        WriteInput(ProjectPath(), std::string_view(input).substr(0, mark));
        const std::filesystem::path list = ProjectFilesOf(Shared().ProjectFile).resourceList;
        // A list left by the previous input would otherwise be read with this one.
        std::filesystem::remove(list);
        if (mark != std::string::npos) {
            WriteInput(list, std::string_view(input).substr(mark + kResourceListMark.size()));
        }
        // The lowest bit of the first byte chooses the mode: "1" (0x31) is odd and imports after
        // the open subprojects, "0" (0x30) is even and replaces them. An empty input replaces too.
        const int16_t offset =
            !input.empty() && (input[0] & 1) != 0 ? Shared().SubprojectCount : int16_t{0};
        // Records still waiting in memory go to disk before the files are copied. Otherwise the
        // flush after the read would write them and look like a change made by the read.
        ASSERT_TRUE(work_.Flush());
        // The work files run to megabytes: the variables and records are compared where they
        // lie, the files one by one.
        SnapshotInto(snapshot);
        const std::string backups = BackupBytes(work_);
        const std::map<std::string, FileBytes> files = ProgramFolderFiles(Folder());
        MessageBoxService* queued = Platform().messageBox;
        // Inputs ask different numbers of questions, so no fixed queue of answers fits them. The
        // former service is put back right after the read, before a check can leave the loop.
        Platform().messageBox = &answers;
        // A -1 left by an earlier declined input would make a successful read count as declined.
        Files().OpenAborted = 0;
        const Status read = ReadProjectFile(ProjectPath(), offset);
        Platform().messageBox = queued;
        if (read.ok() && Files().OpenAborted != -1) {
            ++succeeded;
            continue;
        }
        ++failed;
        // Brings any change the read left in memory to disk, where the comparison of files can see
        // it.
        ASSERT_TRUE(work_.Flush());
        EXPECT_TRUE(Matches(snapshot)) << name << ": the variables or the work files changed";
        EXPECT_TRUE(BackupBytes(work_) == backups) << name << ": the schedule backups changed";
        EXPECT_EQ(ChangedProgramFolderFiles(files, Folder()), std::vector<std::string>{}) << name;
    }
    // Both outcomes occur, so the check above is not vacuous.
    EXPECT_GE(failed, 11);
    EXPECT_GE(succeeded, 1);
}

}  // namespace
}  // namespace kv::test
