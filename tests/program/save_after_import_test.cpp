// A project opened from another planner's file is saved under that file's name with ".prm":
// its first save asks before it replaces a project of that name, which the user never opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "files/project_file_writer.h"
#include "forms/f_main1.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

struct ImportedFile {
    const char* name;
    const char* content;
};

const ImportedFile kImportedFiles[] = {
    {"house.csv", "Description,Start Date,Duration\r\nWire,3/11/2024,1\r\n"},
    {"house.mpx",
     "MPX,Other,4.0,ANSI\r\n60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
     "70,1,Wire,1d,\"\",,\r\n"},
};

class SaveAfterImportTest : public OpenProjectTest<TestProgram> {
  protected:
    SaveAfterImportTest() {
        F_MAIN1().Show();
        F_MAIN1().SetEnabled(true);
    }

    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
    fs::path House(const char* extension) { return Folder() / (std::string("house") + extension); }

    // house.prm and house.rsc of two tasks and a resource, open in the planning view.
    void SaveTheHouse() {
        MakeProject("house", {{"Shell", {Task("Dig"), Task("Pour", 0, 1)}, {"Footings"}}});
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText("Mason", 30), {20, 0}, 0};
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        ShowEntryView(-1);
        Shared().ProjectChanged = 0;
    }

    // File > Open of the file, as the user chooses it.
    void OpenThroughTheFileMenu(const ImportedFile& file) {
        ASSERT_TRUE(WriteFileAtomically(Folder() / file.name, file.content).ok());
        Dialogs().QueueChoice((Folder() / file.name).string());
        F_MAIN1().M1_Open.onClick();
        ASSERT_EQ(Shared().ProjectName, "house");
        Forget();
    }

    void ClickTheToolbarsSave() { F_MAIN1().Picture10(1).click(); }

    // The prompts of the boxes shown since the last Forget.
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (size_t i = forgotten_; i < Boxes().Shown().size(); ++i) {
            prompts.push_back(Boxes().Shown()[i].prompt);
        }
        return prompts;
    }
    void Forget() { forgotten_ = Boxes().Shown().size(); }
    size_t forgotten_ = 0;
};

TEST_F(SaveAfterImportTest, TheFirstSaveAsksBeforeItReplacesTheProjectOfTheImportsName) {
    for (const ImportedFile& file : kImportedFiles) {
        SCOPED_TRACE(file.name);
        SaveTheHouse();
        const std::string project = *ReadWholeFile(House(".prm"));
        const std::string resources = *ReadWholeFile(House(".rsc"));
        OpenThroughTheFileMenu(file);

        Boxes().QueueAnswer(answer::kNo);
        ClickTheToolbarsSave();
        EXPECT_EQ(Prompts(), std::vector<std::string>{House(".prm").string() +
                                                      " already exists.\r\nDo you want to "
                                                      "replace it?"});
        EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
        EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);

        Forget();
        Boxes().QueueAnswer(answer::kYes);
        ClickTheToolbarsSave();
        EXPECT_NE(ReadWholeFile(House(".prm"))->find("Wire"), std::string::npos);
        EXPECT_EQ(Prompts().size(), 1u);
        // Saved once, the file is the project's own.
        Forget();
        ClickTheToolbarsSave();
        EXPECT_TRUE(Prompts().empty());
    }
}

TEST_F(SaveAfterImportTest, AResourceListOfTheImportsNameIsNotReplacedUnaskedEither) {
    SaveTheHouse();
    fs::remove(House(".prm"));
    const std::string resources = *ReadWholeFile(House(".rsc"));
    OpenThroughTheFileMenu(kImportedFiles[0]);
    Boxes().QueueAnswer(answer::kNo);
    ClickTheToolbarsSave();
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{House(".rsc").string() +
                                       " already exists.\r\nDo you want to replace it?"});
    EXPECT_FALSE(fs::exists(House(".prm")));
    EXPECT_EQ(*ReadWholeFile(House(".rsc")), resources);
}

TEST_F(SaveAfterImportTest, AnImportWithNoProjectOfItsNameIsSavedUnasked) {
    MakeProject("other", {{"Other", {Task("Else")}, {"Row"}}});
    ShowEntryView(-1);
    Shared().ProjectChanged = 0;
    OpenThroughTheFileMenu(kImportedFiles[0]);
    ClickTheToolbarsSave();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_NE(ReadWholeFile(House(".prm"))->find("Wire"), std::string::npos);
}

// The save question of the next open saves the same way: No keeps the old project and the
// imported one open.
TEST_F(SaveAfterImportTest, TheSaveQuestionsSaveAsksTooAndNoStopsTheCommand) {
    SaveTheHouse();
    const std::string project = *ReadWholeFile(House(".prm"));
    OpenThroughTheFileMenu(kImportedFiles[0]);
    Shared().ProjectChanged = -1;
    Boxes().QueueAnswer(answer::kYes);
    Boxes().QueueAnswer(answer::kNo);
    F_MAIN1().M1_Open.onClick();
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[0], "Save Changes to house ?");
    EXPECT_EQ(*ReadWholeFile(House(".prm")), project);
    EXPECT_TRUE(Dialogs().Requests().size() == 1u);
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

}  // namespace
}  // namespace kv::test
