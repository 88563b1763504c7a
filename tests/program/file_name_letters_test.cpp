// A project saved under a file name in a script the project's texts cannot hold: the one
// subproject takes the name as far as it can, and the user is told once which letter was lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "platform/message_box.h"
#include "tests/program/startup_fixture.h"

namespace kv {
namespace {

class FileNameLetters : public test::StartupTest {};

TEST_F(FileNameLetters, SaveAsUnderACyrillicNameNamesTheLostLetterOnceAndKeepsTheName) {
    Start();
    // "Документы/Проект сада.prm"
    const std::filesystem::path folder =
        program.Folder() /
        "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file =
        folder /
        "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82 \xD1\x81\xD0\xB0\xD0\xB4\xD0\xB0.prm";
    program.Windows().fileDialogs.QueueChoice(PathTextFromUtf8(file.string()));
    QueuedMessageBoxes& boxes = program.Windows().messageBoxes;
    boxes.QueueAnswer(answer::kOk);
    ASSERT_TRUE(F_MAIN1().M1_SaveAs.click());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Shared().SubprojectTable[1].Name, FixedText("?????? ????", 20));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Utf8FromCp1252(boxes.Shown()[0].prompt),
              "\"\xD0\x9F\" cannot be kept: the project holds only Western European letters.");

    ASSERT_TRUE(F_MAIN1().M1_Save.click());
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Shared().SubprojectTable[1].Name, FixedText("?????? ????", 20));
}

}  // namespace
}  // namespace kv
