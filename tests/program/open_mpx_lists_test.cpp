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
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "tests/program/startup_fixture.h"

namespace kv::test {
namespace {

constexpr const char* kListsQuestion =
    "Replace Resources/Expenditures Lists?\r\n\r\nThere are existing defined Resources and/or "
    "Expenditures\r\n\r\nClick 'Yes' to Replace the existing list.\r\n\r\nClick 'No' to add "
    "imported resources to the existing List.\r\n";

struct ListsAnswer {
    int answer;
    std::vector<std::string> resources;
};

void PrintTo(const ListsAnswer& row, std::ostream* out) {
    *out << (row.answer == answer::kYes ? "Yes" : "No");
}

class OpenMpxLists : public StartupTest, public ::testing::WithParamInterface<ListsAnswer> {
  protected:
    // The user picks the file in the Open dialog of the main window's File menu.
    void OpenThroughTheFileMenu(const std::string& name, const std::string& content) {
        const std::filesystem::path file = program.Folder() / name;
        ASSERT_TRUE(WriteFileAtomically(file, content).ok());
        program.Windows().fileDialogs.QueueChoice(file.string());
        F_MAIN1().M1_Open.click();
    }

    static std::vector<std::string> ResourceNames() {
        std::vector<std::string> names;
        for (int16_t i = 1; i <= Shared().ResourceCount; ++i) {
            names.push_back(TrimBlanks(Shared().ProjectResources[static_cast<size_t>(i)].Name));
        }
        return names;
    }
};

TEST_P(OpenMpxLists, TheAnswerSaysWhetherTheFilesResourcesReplaceTheList) {
    StartWithAResource();
    program.Windows().messageBoxes.QueueAnswer(GetParam().answer);
    OpenThroughTheFileMenu("wiring.mpx",
                           "MPX,Other,4.0,ANSI\r\n"
                           "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
                           "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n"
                           "50,1,Electrician,2,40.00/h,0\r\n70,1,Wire,1d,\"\",,\r\n75,1,1\r\n");

    const std::vector<ShownMessage>& shown = program.Windows().messageBoxes.Shown();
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

INSTANTIATE_TEST_SUITE_P(Answers, OpenMpxLists,
                         ::testing::Values(ListsAnswer{answer::kYes, {"Electrician"}},
                                           ListsAnswer{answer::kNo, {"Mason", "Electrician"}}),
                         [](const ::testing::TestParamInfo<ListsAnswer>& info) {
                             return std::string(info.param.answer == answer::kYes ? "Yes" : "No");
                         });

}  // namespace
}  // namespace kv::test
