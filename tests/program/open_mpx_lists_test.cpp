// File > Open of an MPX file over the project the program started with, whose resource list
// holds what the user may want to keep: the user says whether the file's resources replace it.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "files/resource_list_commands.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/program/startup_fixture.h"

namespace kv::test {
namespace {

// The prompt is compared character by character, blank lines included. Its four sentences are the
// phrases that the language file further down translates one by one.
constexpr const char* kListsQuestion =
    "Replace Resources/Expenditures Lists?\r\n\r\nThere are existing defined Resources and/or "
    "Expenditures\r\n\r\nClick 'Yes' to Replace the existing list.\r\n\r\nClick 'No' to add "
    "imported resources to the existing List.\r\n\r\n";

// One case of the parameterised test: the button the user presses and the names the list must then
// hold, in list order.
struct ListsReply {
    int answer;
    std::vector<std::string> resources;
};

// GoogleTest finds this function through the namespace of ListsReply and uses it to print the
// parameter; without it the struct would be shown as raw bytes.
void PrintTo(const ListsReply& row, std::ostream* out) {
    *out << (row.answer == answer::kYes ? "Yes" : "No");
}

class ListsQuestion : public StartupTest {
  protected:
    // The user picks the file in the Open dialog of the main window's File menu.
    void OpenThroughTheFileMenu(const std::string& name, const std::string& content) {
        const std::filesystem::path file = program.Folder() / name;
        // ASSERT_TRUE can only be used in a function that returns void, so this helper has to stay
        // one.
        ASSERT_TRUE(WriteFileAtomically(file, content).ok());
        // The choice is queued before the click, because the click runs the whole open command and
        // the dialog takes its answer from the queue.
        program.Windows().fileDialogs.QueueChoice(file.string());
        F_MAIN1().M1_Open.click();
    }

    static std::vector<std::string> ResourceNames() {
        std::vector<std::string> names;
        // The list counts from 1, and names are stored padded to a fixed width, hence the
        // trimming.
        for (int16_t i = 1; i <= Shared().ResourceCount; ++i) {
            names.push_back(TrimBlanks(Shared().ProjectResources[static_cast<size_t>(i)].Name));
        }
        return names;
    }
};

class OpenMpxLists : public ListsQuestion, public ::testing::WithParamInterface<ListsReply> {};

TEST_P(OpenMpxLists, TheAnswerSaysWhetherTheFilesResourcesReplaceTheList) {
    StartWithAResource();
    program.Windows().messageBoxes.QueueAnswer(GetParam().answer);
    // In MPX, a 60 line names the columns of the 70 task lines and a 40 line those of the 50
    // resource lines. The 75 line assigns resource 1, the Electrician, to the task Wire above it.
    OpenThroughTheFileMenu("wiring.mpx",
                           "MPX,Other,4.0,ANSI\r\n"
                           "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
                           "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n"
                           "50,1,Electrician,2,40.00/h,0\r\n70,1,Wire,1d,\"\",,\r\n75,1,1\r\n");

    const std::vector<ShownMessage>& shown = program.Windows().messageBoxes.Shown();
    // This has to be an ASSERT, since the checks below read shown[0].
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, kListsQuestion);
    EXPECT_EQ(shown[0].title, "Please Choose");
    EXPECT_EQ(shown[0].style, buttons::kYesNo);
    EXPECT_EQ(Shared().ProjectName, "wiring");
    EXPECT_EQ(ResourceNames(), GetParam().resources);
    // The task is assigned the file's Electrician wherever the list holds it.
    const TaskResourceRecord assigned = Work().current.resources.Read(1);
    ASSERT_EQ(assigned.NResources, 1);
    EXPECT_EQ(TrimBlanks(assigned.Resources[1].Name), "Electrician");
}

// Yes leaves the file's Electrician alone in the list. No appends it after the Mason who was there
// from the start, so the file's resource 1 becomes entry 2 and the assignment must still find it.
INSTANTIATE_TEST_SUITE_P(Answers, OpenMpxLists,
                         ::testing::Values(ListsReply{answer::kYes, {"Electrician"}},
                                           ListsReply{answer::kNo, {"Mason", "Electrician"}}),
                         [](const ::testing::TestParamInfo<ListsReply>& info) {
                             return std::string(info.param.answer == answer::kYes ? "Yes" : "No");
                         });

// This file has no resource lines, yet opening it still asks the question, because the existing
// list is not empty.
constexpr const char* kWiringFile =
    "MPX,Other,4.0,ANSI\r\n60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
    "70,1,Wire,1d,\"\",,\r\n";

// With a language file on, the MPX open and the resource list's import ask the same question in
// the user's language.
TEST_F(ListsQuestion, BothImportsAskItInTheUsersLanguage) {
    // Both language files are written before the program starts. Each PText line holds a key, the
    // English phrase and its translation, separated by tabs; the phrases carry no line breaks, so
    // the blank lines in the expected prompt come from the code that joins them.
    WriteProgramFile("PForms.lng", "");
    WriteProgramFile("PText.lng",
                     "t1\tReplace Resources/Expenditures Lists?\tListen ersetzen?\r\n"
                     "t2\tThere are existing defined Resources and/or Expenditures\tEs gibt "
                     "Listen\r\n"
                     "t3\tClick 'Yes' to Replace the existing list.\tJa ersetzt sie.\r\n"
                     "t4\tClick 'No' to add imported resources to the existing List.\tNein "
                     "ergaenzt sie.\r\n");
    StartWithAResource();
    QueuedMessageBoxes& boxes = program.Windows().messageBoxes;
    boxes.QueueAnswer(answer::kNo);
    OpenThroughTheFileMenu("wiring.mpx", kWiringFile);
    // The current list is written out in its own file format, which gives the second import a
    // valid file to read.
    WriteProgramFile("other.rsc", FormatResourceList());
    program.Windows().fileDialogs.QueueChoice((program.Folder() / "other.rsc").string());
    boxes.QueueAnswer(answer::kNo);
    ASSERT_TRUE(ImportResourceList(F_MAIN1().CommonDialog1).ok());

    const std::vector<ShownMessage>& shown = boxes.Shown();
    // One question comes from the MPX open and one from the list import; the loop holds both to
    // the same text.
    ASSERT_EQ(shown.size(), 2u);
    for (const ShownMessage& question : shown) {
        EXPECT_EQ(question.prompt,
                  "Listen ersetzen?\r\n\r\nEs gibt Listen\r\n\r\nJa ersetzt sie.\r\n\r\n"
                  "Nein ergaenzt sie.\r\n\r\n");
    }
}

}  // namespace
}  // namespace kv::test
