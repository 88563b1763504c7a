// Save As through the real file dialog, typed as a user types, over a plan whose two files came in
// capitals: the one question names both, and Yes leaves one pair in the folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <map>
#include <string>

#include "app/shared_state.h"
#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "tests/program/wm/x_server_clicks.h"

namespace kv::test {
namespace {

class SaveAsPairQt : public XServerClickTest {
  protected:
    void SetUp() override { ShowAOneTaskPlan(); }

    std::map<std::string, std::string> DocumentFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(documents_.path())) {
            files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
        }
        return files;
    }

    // Save As typed as `typed` in the dialog, and the first question after it answered by `answer`;
    // gives that question ("" where none came) once it is answered and no window is modal. A file
    // dialog that comes back after its question is left with Escape.
    QString SaveAsAnsweredBy(const std::string& typed, const KeyStroke& answer) {
        QString question;
        bool typedIn = false;
        bool dialogLeft = false;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isActiveWindow()) {
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (question.isEmpty()) {
                    question = box->text();
                    SendKeys({answer});
                }
            } else if (qobject_cast<QFileDialog*>(modal) != nullptr && !typedIn) {
                std::vector<KeyStroke> keys{{kHome}, {kEnd, true}};
                for (const KeyStroke& key : Strokes(typed)) {
                    keys.push_back(key);
                }
                keys.push_back({kReturn});
                typedIn = true;
                SendKeys(keys);
            } else if (qobject_cast<QFileDialog*>(modal) != nullptr && !question.isEmpty() &&
                       !dialogLeft) {
                dialogLeft = true;
                SendKeys({{kEscape}});
            }
        });
        hand.start(20);
        ChooseMenuItem(F_MAIN1().M1_File, F_MAIN1().M1_SaveAs);
        RunEventsUntil(
            [&] { return !question.isEmpty() && QApplication::activeModalWidget() == nullptr; });
        hand.stop();
        return question;
    }

    // A plan of one resource, as changed since its last save.
    static void ChangeThePlan() {
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText("Mason", CostItem::kNameWidth), {30, 0}, 0};
        Shared().ProjectChanged = -1;
    }
};

TEST_F(SaveAsPairQt, YesToTheOneQuestionReplacesThePairFoundInCapitals) {
    // The Save As dialog of a project among the program's files starts in the documents.
    const std::filesystem::path project = documents_.path() / "PLAN.PRM";
    const std::filesystem::path list = documents_.path() / "PLAN.RSC";
    ASSERT_TRUE(WriteFileAtomically(project, "the plan as it came").ok());
    ASSERT_TRUE(WriteFileAtomically(list, "its list as it came").ok());
    ChangeThePlan();

    const QString question = SaveAsAnsweredBy("Plan.prm", {'y'});
    ASSERT_TRUE(RunEventsUntil([] { return Shared().ProjectChanged == 0; }));
    RunEventsUntil([&] { return DocumentFiles()["PLAN.RSC"] != "its list as it came"; });

    EXPECT_EQ(question.toStdString(), project.string() + " and " + list.string() +
                                          " already exist.\nDo you want to replace them?");
    const std::map<std::string, std::string> files = DocumentFiles();
    ASSERT_EQ(files.size(), 2U);
    EXPECT_NE(files.at("PLAN.PRM").find("Frame"), std::string::npos);
    EXPECT_NE(files.at("PLAN.RSC").find("Mason"), std::string::npos);
    EXPECT_EQ(Shared().ProjectName, "PLAN");
}

// The exact name of a plan there typed: the one question names its list too, and Escape or No
// writes nothing, as the dialog's own question about the project file alone would not.
TEST_F(SaveAsPairQt, TheExactNameTypedIsAskedAboutWithItsListAndNoOrEscapeWritesNothing) {
    const std::filesystem::path project = documents_.path() / "Plan.prm";
    const std::filesystem::path list = documents_.path() / "Plan.rsc";
    ASSERT_TRUE(WriteFileAtomically(project, "the plan as it was").ok());
    ASSERT_TRUE(WriteFileAtomically(list, "its list as it was").ok());
    const std::map<std::string, std::string> before = DocumentFiles();
    for (const xcb_keysym_t key : {kEscape, xcb_keysym_t{'n'}}) {
        SCOPED_TRACE(key == kEscape ? "Escape" : "No");
        ChangeThePlan();
        const QString question = SaveAsAnsweredBy("Plan.prm", {key});
        EXPECT_EQ(question.toStdString(), project.string() + " and " + list.string() +
                                              " already exist.\nDo you want to replace them?");
        EXPECT_EQ(DocumentFiles(), before);
        EXPECT_EQ(Shared().ProjectChanged, -1);
    }
}

}  // namespace
}  // namespace kv::test
