/*
 * Imports project files into an open project and checks what is appended, what is refused and what
 * stays untouched. A test first writes the file to import, which replaces the open project, then
 * makes the project that receives it, and only then queues the file choice and imports. Refused or
 * cancelled imports are judged by comparing state from before and after.
 */
#include "ui/subprojects/import_subprojects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_file.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "tests/ui/subprojects/subproject_operations_fixture.h"

namespace kv::test {
namespace {

// Builds import files by writing real projects and, for the refusals, editing the bytes
// afterwards. WriteFile must come before OpenProjectOf, since both replace the open project and
// the last one made receives the import.
class ImportTest : public SubprojectOperationsTest {
  protected:
    // Writes a project of these subprojects as name.prm; the open project is then replaced.
    std::filesystem::path WriteFile(const std::string& name,
                                    const std::vector<SubprojectPlan>& subprojects) {
        MakeProject(name, subprojects);
        EXPECT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
        return ProjectPath();
    }
    static void Overwrite(const std::filesystem::path& path, const std::string& text) {
        // Binary mode keeps each CR LF as given, where text mode on Windows would write an extra
        // CR.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static void SetRevision(const std::filesystem::path& path, const std::string& revision) {
        Result<std::vector<std::string>> lines = ReadTextLines(path);
        ASSERT_TRUE(lines.ok());
        (*lines)[1] = "Revision = " + revision;
        std::string text;
        for (const std::string& line : *lines) {
            text += line + "\r\n";
        }
        Overwrite(path, text);
    }
    // The receiving project is named "Current" and its subprojects "Open 1", "Open 2" and so on,
    // so they can't be confused with imported ones.
    void OpenProjectOf(int subprojects) {
        std::vector<SubprojectPlan> plans;
        for (int s = 1; s <= subprojects; ++s) {
            plans.push_back(Plan("Open " + std::to_string(s), 2, 1));
        }
        MakeProject("Current", plans);
    }
    void Import(const std::filesystem::path& path) {
        // The choice has to be waiting before the call, because the import asks for its file while
        // it runs.
        Dialogs().QueueChoice(path.string());
        ImportProjectAsSubprojects();
    }
};

// With two subprojects open, the file's 1 and 2 become 3 and 4. The link 205, task 5 of the file's
// subproject 1, must become 605, which is task 5 of subproject 3.
TEST_F(ImportTest, AppendsTheFileAndRenumbersItsInterlocksByTheOffset) {
    SubprojectPlan first = Plan("Imported 1", 5, 1);
    SubprojectPlan second = Plan("Imported 2", 2, 1);
    second.tasks[0].predecessors = {205};  // task 5 of the file's first subproject
    const std::filesystem::path file = WriteFile("Template", {first, second});
    OpenProjectOf(2);
    const FilePathParts openFile = Shared().ProjectFile;

    Import(file);

    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Shared().SubprojectCount, 4);
    // The last imported subproject becomes current, and its records are loaded too, as the task
    // description below shows.
    EXPECT_EQ(Shared().CurrentSubproject, 4);
    EXPECT_EQ(TrimBlanks(Shared().SubprojectTable[3].Name), "Imported 1");
    EXPECT_EQ(AllLinks(4, 1).words[1], 205 + 200 * 2);
    EXPECT_EQ(TrimBlanks(work_.current.tasks.Read(1).Description), "Imported 2 task 1");
    // The project keeps its own name and file and is only marked changed; nothing is taken over
    // from the imported file's name.
    EXPECT_EQ(Shared().ProjectName, "Current");
    EXPECT_EQ(Shared().ProjectFile, openFile);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(F_MAIN1().Caption(), "Current\\Imported 2          ");
}

// The file the subprojects came from is no open file of this program: it is left unmarked.
TEST_F(ImportTest, TheImportedFileIsNotMarkedInUse) {
    const std::filesystem::path file = WriteFile("Template", {Plan("Imported 1", 2, 1)});
    // The bytes are kept for an exact comparison, so a mark written anywhere into the file would
    // show.
    const std::string written = *ReadWholeFile(file);
    OpenProjectOf(1);
    // In-use marking is switched on and the mark cleared; with marking off, an untouched file
    // would prove nothing.
    Files().IndicateFileInUse = -1;
    Shared().FileInUseMarkSet = 0;

    Import(file);

    EXPECT_EQ(Shared().SubprojectCount, 2);
    // Comparing inside EXPECT_TRUE prints the short message on failure instead of two whole files.
    EXPECT_TRUE(*ReadWholeFile(file) == written) << "the imported file was rewritten";
    EXPECT_EQ(Shared().FileInUseMarkSet, 0);
}

// A revision text to put into the file and whether the import takes it.
struct RevisionCase {
    const char* name;
    const char* revision;
    bool accepted;
};

class ImportRevisionTest : public ImportTest, public ::testing::WithParamInterface<RevisionCase> {};

// The file is written normally and only its revision line changed, so the outcome depends on that
// line alone. An accepted file adds its one subproject to the open one, giving 2; a refused one
// leaves 1.
TEST_P(ImportRevisionTest, OlderRevisionsAreRefused) {
    const std::filesystem::path file = WriteFile("Old", {Plan("Old", 1, 1)});
    SetRevision(file, GetParam().revision);
    OpenProjectOf(1);
    if (!GetParam().accepted) {
        // An answer is queued only for the rows that expect a message box.
        Boxes().QueueAnswer(answer::kOk);
    }
    Import(file);
    EXPECT_EQ(Shared().SubprojectCount, GetParam().accepted ? 2 : 1);
    if (!GetParam().accepted) {
        EXPECT_EQ(Boxes().Shown()[0].prompt,
                  "The Import Project is of an older\r\nand incompatible, Version.\r\n"
                  "To correct this; \r\n1.) Close the current project.\r\n"
                  "2.) Open the older project.\r\n3.) Save the older project.");
        EXPECT_EQ(Boxes().Shown()[0].title, "Warning");
    }
}

// The limit lies between 2.4, refused, and 2.5, accepted.
INSTANTIATE_TEST_SUITE_P(Table, ImportRevisionTest,
                         ::testing::Values(RevisionCase{"TwoPointFour", "2.4", false},
                                           RevisionCase{"TwoPointFive", "2.5", true},
                                           RevisionCase{"Missing", "", false}),
                         [](const ::testing::TestParamInfo<RevisionCase>& info) {
                             return info.param.name;
                         });

// The maximum is 100. With 98 open, three more would make 101 and are refused as a whole, not
// filled up to the limit; with 97 they make exactly 100 and are accepted.
TEST_F(ImportTest, TheSubprojectCountMayReachButNotPassTheMaximum) {
    const std::filesystem::path file =
        WriteFile("Three", {Plan("T1", 1, 1), Plan("T2", 1, 1), Plan("T3", 1, 1)});
    OpenProjectOf(98);
    Boxes().QueueAnswer(answer::kOk);
    Import(file);
    EXPECT_EQ(Shared().SubprojectCount, 98);
    EXPECT_EQ(Boxes().Shown().at(0).prompt,
              "This Project Cannot Be Imported.\r\nIt Has Too Many SubProjects.\r\n"
              "To correct this; \r\n");

    OpenProjectOf(97);
    Import(file);
    EXPECT_EQ(Shared().SubprojectCount, 100);
    EXPECT_EQ(Shared().CurrentSubproject, 100);
}

TEST_F(ImportTest, ADamagedFileChangesNothing) {
    const std::filesystem::path file = WriteFile("Broken", {Plan("B", 3, 1)});
    Result<std::string> text = ReadWholeFile(file);
    ASSERT_TRUE(text.ok());
    // Half of the bytes are cut off, so the file starts like a valid project and ends too early.
    // Nothing read up to that point may remain in the open project.
    Overwrite(file, text->substr(0, text->size() / 2));
    OpenProjectOf(2);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kOk);

    Import(file);

    EXPECT_EQ(Boxes().Shown().at(0).title, "Error");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(F_MAIN1().Enabled());
}

// Two files share a stem: a valid office-move.prm and the chosen office-move.mpx. An import that
// replaced the extension would find the valid one and succeed, so the refusal and the unchanged
// snapshot prove that the chosen path itself was judged.
TEST_F(ImportTest, AChosenFileOfAnotherKindIsRefusedByNameNotSwappedForAProjectFile) {
    const std::filesystem::path beside = WriteFile("office-move", {Plan("Beside", 1, 1)});
    std::filesystem::path chosen = beside;
    chosen.replace_extension(".mpx");
    // This creates the .mpx file; until here only its path existed.
    Overwrite(chosen, "MPX,Other,4.0\r\n");
    OpenProjectOf(2);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kOk);

    Import(chosen);

    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "The file " + chosen.string() +
                  " cannot be imported: Import Project reads project files (.prm).");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shared().SubprojectCount, 2);
}

TEST_F(ImportTest, ACancelledDialogChangesNothing) {
    OpenProjectOf(2);
    const std::string before = Snapshot();
    Dialogs().QueueCancel();
    ImportProjectAsSubprojects();
    EXPECT_EQ(Snapshot(), before);
}

// The save question comes before the file dialog. No file choice is queued here, as Cancel must
// end the import before it asks for one.
TEST_F(ImportTest, AChangedProjectIsOfferedASaveFirstAndCancelStops) {
    const std::filesystem::path file = WriteFile("Template", {Plan("T", 1, 1)});
    OpenProjectOf(1);
    Shared().ProjectChanged = -1;
    Boxes().QueueAnswer(answer::kCancel);
    ImportProjectAsSubprojects();
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Save Changes to Current ?"}));
    EXPECT_EQ(Shared().SubprojectCount, 1);
}

}  // namespace
}  // namespace kv::test
