// Projects saved and opened under names and folders in any script, chosen in the real file
// dialog or given on the command line: the file on disk has exactly the chosen name, and the
// real message box names the letter the subproject's name lost.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/whole_file.h"
#include "files/files_state.h"
#include "forms/f_main1.h"
#include "platform/typed_text.h"
#include "program/command_line.h"
#include "tests/support/qt_program.h"
#include "tests/support/script_names.h"
#include "ui/main/file_commands.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

class FileNamesQt : public QtProgramTest {
  protected:
    FileNamesQt() {
        F_MAIN1().SetEnabled(true);
        F_MAIN1().Show();
        // A box the test did not expect would wait for a click forever: note it and close it.
        boxWatch_.setInterval(20);
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes_.push_back(box->text().toStdString());
                box->reject();
            }
        });
        boxWatch_.start();
    }

    fs::path MadeFolder(const std::string& utf8) {
        const fs::path folder = folder_.path() / utf8;
        fs::create_directories(folder);
        return folder;
    }

    // The word a typed letter gets, for the first letter of each name that the project's texts
    // cannot hold: what saving under those names tells, once a name.
    static std::vector<std::string> LostLetterWords(const std::vector<std::string>& names) {
        std::vector<std::string> words;
        for (const std::string& name : names) {
            if (const char32_t lost = FirstCharacterCp1252Lacks(name); lost != 0) {
                words.push_back(RefusedLetterWord(lost));
            }
        }
        return words;
    }

    std::vector<std::string> boxes_;

  private:
    QTimer boxWatch_;
};

TEST_F(FileNamesQt, SaveAsAndOpenKeepTheChosenNameAndFolderInEveryScript) {
    std::vector<std::string> names;
    for (const ScriptName& row : kScriptNames) {
        names.emplace_back(row.name);
        SCOPED_TRACE(row.script);
        const fs::path file = MadeFolder(row.folder) / (std::string(row.name) + ".prm");
        ChooseInNextDialog(file);
        SaveProjectAs();
        EXPECT_TRUE(fs::exists(file));
        EXPECT_TRUE(fs::exists(fs::path(file).replace_extension(".rsc")));
        EXPECT_EQ(Files().SaveAsCompleted, -1);
        EXPECT_TRUE(WindowOf(F_MAIN1()).windowTitle().contains(QString::fromUtf8(row.name)));

        Shared().ProjectName = "other";
        ChooseInNextDialog(file);
        OpenProject();
        EXPECT_EQ(Utf8FromCp1252(Shared().ProjectName), row.name);
        EXPECT_EQ(Utf8FromCp1252(Shared().ProjectFile.Folder), file.parent_path().string() + "/");
    }
    EXPECT_EQ(boxes_, LostLetterWords(names));
}

// Two names that a Windows-1252 conversion makes the same must stay two files.
TEST_F(FileNamesQt, SaveAsOfASecondProjectUnderAnotherNameLeavesTheFirstAlone) {
    const fs::path first = folder_.path() / "\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD.prm";
    const fs::path second = folder_.path() / "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82.prm";
    ChooseInNextDialog(first);
    SaveProjectAs();
    const Result<std::string> firstBytes = ReadWholeFile(first);
    ASSERT_TRUE(firstBytes.ok());
    Shared().TaskCount = 0;
    ChooseInNextDialog(second);
    SaveProjectAs();
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(ReadWholeFile(first).value(), *firstBytes);
    // The second name is kept as the same "????": the word came with the first.
    EXPECT_EQ(boxes_, LostLetterWords({first.stem().string()}));
}

// As a file manager's "open with" passes it: the path's bytes as the system holds them.
TEST_F(FileNamesQt, ACommandLinePathInAnyScriptOpens) {
    std::vector<ScriptName> scripts(std::begin(kScriptNames), std::end(kScriptNames));
    scripts.push_back({"Windows-1252",
                       "\xC3\x9C"
                       "bersicht",
                       "K\xC3\xB6ln"});
    std::vector<std::string> names;
    for (const ScriptName& row : scripts) {
        SCOPED_TRACE(row.script);
        names.emplace_back(row.name);
        const fs::path file = MadeFolder(row.folder) / (std::string(row.name) + ".prm");
        ChooseInNextDialog(file);
        SaveProjectAs();
        ASSERT_TRUE(fs::exists(file));
        Shared().ProjectName = "other";
        const std::string argument = file.string();
        const char* argv[] = {"kestrovan", argument.c_str()};
        Shared().CommandLineFile = ReadCommandLine(2, argv).projectFile;
        OpenProject();
        EXPECT_EQ(Utf8FromCp1252(Shared().ProjectName), row.name);
        EXPECT_EQ(Utf8FromCp1252(Shared().ProjectFile.Folder), file.parent_path().string() + "/");
    }
    EXPECT_EQ(boxes_, LostLetterWords(names));
}

// Qt lists no name that is not UTF-8 and shows each such byte as U+FFFD: the name chosen as Qt
// shows plan\xFF.prm cannot be told from it, so nothing opens, and the window names the plan
// opened by its bytes.
TEST_F(FileNamesQt, ANameQtShowsAsAnotherNotInUtf8OpensNothingAndSaysSo) {
    const fs::path latin1 = folder_.path() / "plan\xFF.prm";
    const fs::path alike = folder_.path() / "plan\xEF\xBF\xBD.prm";
    ChooseInNextDialog(alike);
    SaveProjectAs();
    ASSERT_TRUE(fs::exists(alike));
    fs::copy_file(alike, latin1);
    const std::string argument = latin1.string();
    const char* argv[] = {"kestrovan", argument.c_str()};
    Shared().CommandLineFile = ReadCommandLine(2, argv).projectFile;
    OpenProject();
    EXPECT_EQ(Shared().ProjectName, PathTextFromUtf8("plan\xFF"));
    EXPECT_TRUE(WindowOf(F_MAIN1()).windowTitle().contains(QStringLiteral("plan\\xFF")));

    boxes_.clear();
    ChooseInNextDialog(alike);
    OpenProject();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find(PathText(folder_.path()) + "/plan\\xFF.prm, a name that is not UTF-8"),
              std::string::npos)
        << boxes_[0];
    EXPECT_EQ(Shared().ProjectName, PathTextFromUtf8("plan\xFF"));
}

}  // namespace
}  // namespace kv::test
