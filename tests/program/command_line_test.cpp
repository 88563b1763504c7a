// The project file named on the command line: taken as the system gives it, opened, and listed
// once among the recent projects by its whole path.

#include "program/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "files/files_state.h"
#include "files/project_file_writer.h"
#include "files/recent_projects.h"
#include "tests/program/startup_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The folder the program is started from; the test's own comes back at its end.
class WorkingFolder {
  public:
    explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    fs::path previous_;
};

// A name typed without quotes comes as several arguments; they are one name again, joined with one
// blank each, whatever they hold.
TEST(CommandLine, TakesTheArgumentsAsOneWholePathJoinedWithBlanks) {
    const std::string working = PathText(fs::current_path());
    const struct {
        std::vector<const char*> arguments;
        std::string projectFile;
    } cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"/home/me/my plan.prm"}, "/home/me/my plan.prm"},
        {{"/home/me/\"q\" 'a'.prm"}, "/home/me/\"q\" 'a'.prm"},
        {{"/home/\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0/\xE9\xA1\xB9.prm"},
         PathTextFromUtf8("/home/\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0/\xE9\xA1\xB9.prm")},
        {{"plans/./old/../plan.prm"}, working + "/plans/plan.prm"},
        {{"/home/me/my", "plan.prm"}, "/home/me/my plan.prm"},
        {{"/home/me/a", "\"b\"", "c.prm"}, "/home/me/a \"b\" c.prm"},
        {{"My", "Plan.prm"}, working + "/My Plan.prm"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"kestrovan"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        const CommandLine taken = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(taken.projectFile, c.projectFile);
    }
}

class CommandLineStart : public test::StartupTest {};

// As a shell passes a path given in quotes: double quotes, apostrophes, blanks and letters of
// any script reach the program unchanged, relative to the folder it starts in. The project,
// opened before through File > Open, keeps its one entry in the recent list.
TEST_F(CommandLineStart, ARelativePathOfAnyCharactersOpensAndIsListedOnceWhole) {
    const std::string folderName = "plans \"q\" 'a' \xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD";
    const std::string fileName = "q\"uote 'b' \xE9\xA1\xB9\xE7\x9B\xAE";
    const fs::path folder = fs::canonical(program.Folder()) / folderName;
    fs::create_directory(folder);
    {
        test::TestProgram writer;
        ASSERT_TRUE(writer.RunMain({}));
        Shared().SubprojectSaveFlags[1] = -1;
        Shared().ProjectFile = {PathText(folder) + "/", PathTextFromUtf8(fileName), "prm", "OK   "};
        const Status written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
        ASSERT_TRUE(written) << written.error();
        ASSERT_TRUE(AddHistoryEntry(Shared().ProjectFile));
        fs::copy_file(writer.Folder() / "kesvan.hst", program.Folder() / "kesvan.hst");
    }
    const WorkingFolder startedIn(program.Folder());
    const std::string argument = folderName + "/" + fileName + ".prm";
    const char* argv[] = {"kestrovan", argument.c_str()};
    Start(ReadCommandLine(2, argv).projectFile);
    EXPECT_EQ(program.Windows().messageBoxes.Shown().size(), 0u);
    EXPECT_EQ(Utf8FromCp1252(Shared().ProjectName), fileName);
    ASSERT_EQ(Files().RecentProjectCount, 1);
    const FilePathParts& entry = Files().RecentProjects[1];
    EXPECT_EQ(Utf8FromCp1252(entry.Folder + entry.Name), folder.string() + "/" + fileName);
}

}  // namespace
}  // namespace kv
