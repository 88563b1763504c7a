// A refusal leaves the user where they were, however its message is answered: the task current
// before stays current, the box keeps the keyboard and shows the stored value, and the name typed
// next goes where the user puts it. Real presses through the X server under a window manager.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPoint>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/work_files.h"
#include "tests/program/wm/messages_answered.h"
#include "tests/program/wm/modal_hand.h"
#include "tests/program/wm/x_server_clicks.h"
#include "ui/planning/percent_box.h"
#include "ui/timeline/timeline_grid.h"

namespace kv::test {
namespace {

enum class Answer { Return, ReturnHeld, Escape, ClickOnOk, CloseBox };

const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::Return:
            return "Return";
        case Answer::ReturnHeld:
            return "ReturnHeld";
        case Answer::Escape:
            return "Escape";
        case Answer::ClickOnOk:
            return "ClickOnOk";
        case Answer::CloseBox:
            return "CloseBox";
    }
    return "";
}

void PrintTo(Answer answer, std::ostream* out) {
    *out << AnswerName(answer);
}

// The key pressed, and let go a moment later from another thread, as a finger does.
std::thread HoldKey(xcb_keysym_t keysym) {
    return std::thread([keysym] {
        const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
        const xcb_keycode_t code = XServerClickTest::KeycodeOf(x.get(), keysym);
        xcb_test_fake_input(x.get(), XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        xcb_test_fake_input(x.get(), XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        WaitForTheServer(x.get());
    });
}

// Each message box shown while it lives, by its text, answered as the user answers it: once the
// window manager framed it where it stays, and for a key once it made it active.
class MessagesAnsweredBy {
  public:
    explicit MessagesAnsweredBy(Answer answer) : answer_(answer) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { Look(); });
        watch_.start(20);
    }
    ~MessagesAnsweredBy() {
        if (holding_.joinable()) {
            holding_.join();
        }
    }
    MessagesAnsweredBy(const MessagesAnsweredBy&) = delete;
    MessagesAnsweredBy& operator=(const MessagesAnsweredBy&) = delete;
    const std::vector<std::string>& Shown() const { return shown_; }
    // The last answer's keys and click have all reached the program (a click on the close box is
    // the window manager's alone).
    bool AnswerReceived() const {
        if (received_ == nullptr) {
            return false;
        }
        switch (answer_) {
            case Answer::Return:
            case Answer::ReturnHeld:
            case Answer::Escape:
                return received_->Keys() >= 2;
            case Answer::ClickOnOk:
                return received_->Releases() >= 1;
            case Answer::CloseBox:
                return true;
        }
        return false;
    }

  private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool clicked = answer_ == Answer::ClickOnOk || answer_ == Answer::CloseBox;
        if (box == nullptr || !box->isVisible() || (!clicked && !box->isActiveWindow()) ||
            !settling_.Settled(*box)) {
            return;
        }
        // A box still up a while after its answer (a click the window manager had not yet
        // framed for) is answered again.
        if (box == seen_ && sinceAnswer_.elapsed() < 1000) {
            return;
        }
        if (box != seen_) {
            shown_.push_back(box->text().toStdString());
        }
        seen_ = box;
        sinceAnswer_.start();
        received_ = std::make_unique<InputReceived>();
        switch (answer_) {
            case Answer::Return:
                XServerClickTest::SendKeys({{XServerClickTest::kReturn}});
                break;
            case Answer::ReturnHeld:
                if (holding_.joinable()) {
                    holding_.join();
                }
                holding_ = HoldKey(XServerClickTest::kReturn);
                break;
            case Answer::Escape:
                XServerClickTest::SendKeys({{XServerClickTest::kEscape}});
                break;
            case Answer::ClickOnOk: {
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                ASSERT_NE(ok, nullptr);
                SendClick(OnTheServer(*ok, ok->rect().center()), kLeftButton);
                break;
            }
            case Answer::CloseBox: {
                if (const std::optional<QPoint> closeBox = CloseBoxOnTheServer(*box)) {
                    SendClick(*closeBox, kLeftButton);
                }
                break;
            }
        }
    }

    Answer answer_;
    FrameSettling settling_;
    QTimer watch_;
    QElapsedTimer sinceAnswer_;
    const QMessageBox* seen_ = nullptr;
    std::vector<std::string> shown_;
    std::unique_ptr<InputReceived> received_;
    std::thread holding_;
};

class RefusalAnsweredQt : public XServerClickTest, public ::testing::WithParamInterface<Answer> {
  protected:
    void SetUp() override {
        ShowAPlanOf({Task("T01", 0, 0), Task("T02", 1, 0)});
        OpenTheTimelineWindow();
    }
    static FlexGrid& Grid() { return F_Timeline2().MSFlexGrid1; }

    // The text typed and Enter, whose refusal is answered as the test's parameter says.
    static void TypeARefusedText(const std::string& text, const std::string& refusal) {
        const MessagesAnsweredBy messages(GetParam());
        PressKeys(Strokes(text));
        PressKeys({{kReturn}});
        ASSERT_TRUE(RunEventsUntil([&messages] {
            return !messages.Shown().empty() && QApplication::activeModalWidget() == nullptr &&
                   messages.AnswerReceived();
        }));
        EXPECT_EQ(messages.Shown(), std::vector<std::string>{refusal});
    }
};

TEST_P(RefusalAnsweredQt, OfAPercentLeavesTheTaskCurrentAndTheBoxAsTheyWere) {
    F_Timeline2Form& form = F_Timeline2();
    ASSERT_EQ(Shared().CurrentTask, 1);
    const std::string percent = TrimBlanks(form.Combo2.Text());
    ComboBox& box = form.Combo2;
    auto* combo = WidgetOf<QComboBox>(box);
    ASSERT_NE(combo, nullptr);
    Click(*combo, QPoint(8, combo->height() / 2));
    ASSERT_EQ(form.ActiveControl(), &box);
    PressKeys({{kEnd}, {kHome, true}});
    ASSERT_NO_FATAL_FAILURE(TypeARefusedText("4x", std::string(kNoPercentMessage)));
    // Any later box is answered, so that a fault shows as a failure rather than a wait.
    const MessagesAnswered later;
    const auto expectAsBefore = [&] {
        EXPECT_EQ(Shared().CurrentTask, 1);
        EXPECT_EQ(Grid().Row(), RowOf("T01"));
        EXPECT_TRUE(box.Enabled());
        EXPECT_EQ(TrimBlanks(box.Text()), percent);
        EXPECT_EQ(form.ActiveControl(), &box);
    };
    expectAsBefore();
    // Enter on the percent shown again, which the box's list holds, stores it and stays.
    PressKeys({{kReturn}});
    expectAsBefore();
    PressKeys({{kTab}});
    PressKeys(Strokes("Neu"));
    PressKeys({{kReturn}});
    EXPECT_EQ(ColumnDownToEmpty(Grid(), kDescriptionColumn),
              (std::vector<std::string>{"Neu", "T02"}));
    EXPECT_EQ(later.Shown(), std::vector<std::string>{});
}

TEST_P(RefusalAnsweredQt, OfADurationLeavesTheTaskCurrentAndTheEditorAsTheyWere) {
    F_Timeline2Form& form = F_Timeline2();
    ClickCell(Grid(), RowOf("T01"), kDurationColumn);
    ASSERT_EQ(form.ActiveControl(), &form.Text1);
    ASSERT_NO_FATAL_FAILURE(TypeARefusedText("xyz", "Invalid Duration."));
    const MessagesAnswered later;
    EXPECT_EQ(Shared().CurrentTask, 1);
    EXPECT_EQ(Grid().Row(), RowOf("T01"));
    EXPECT_EQ(Grid().Col(), kDurationColumn);
    EXPECT_TRUE(form.Text1.Visible());
    EXPECT_EQ(TrimBlanks(form.Text1.Text()), "1");
    EXPECT_EQ(form.ActiveControl(), &form.Text1);
    PressKeys(Strokes("3"));
    PressKeys({{kReturn}});
    EXPECT_EQ(Work().current.tasks.Read(1).Duration, 3);
    EXPECT_EQ(Work().current.tasks.Read(2).Duration, 1);
    EXPECT_EQ(later.Shown(), std::vector<std::string>{});
}

// The field bar's boxes of the main window: the task, its box and its text stay as they were.
class FieldBarRefusalQt : public RefusalAnsweredQt {
  protected:
    void SetUp() override {
        ShowAPlanOf({Task("Pour", 0, 0), Task("Cure", 0, 1)});
        F_MAIN1().m1_DatePicker.SetChecked(false);
    }

    void ExpectRefusedIn(TextBox& box, const std::string& typed, const std::string& refusal) {
        F_MAIN1Form& main = F_MAIN1();
        Click(*WidgetOf(main.Picture3), BoardCellOf(1));
        ASSERT_EQ(Shared().CurrentTask, 1);
        const std::string shown = box.Text();
        Click(box);
        ASSERT_EQ(main.ActiveControl(), &box);
        PressKeys({{kEnd}, {kHome, true}});
        ASSERT_NO_FATAL_FAILURE(TypeARefusedText(typed, refusal));
        const MessagesAnswered later;
        EXPECT_EQ(Shared().CurrentTask, 1);
        EXPECT_EQ(box.Text(), shown);
        EXPECT_EQ(main.ActiveControl(), &box);
        EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(1).Description), "Pour");
        EXPECT_EQ(Work().current.tasks.Read(1).Duration, 1);
        EXPECT_EQ(later.Shown(), std::vector<std::string>{});
    }
};

TEST_P(FieldBarRefusalQt, OfADurationLeavesTheTaskAndTheBoxAsTheyWere) {
    ExpectRefusedIn(F_MAIN1().Text5, "xyz", "Invalid Duration.");
}

TEST_P(FieldBarRefusalQt, OfAStartDateLeavesTheTaskAndTheBoxAsTheyWere) {
    ExpectRefusedIn(F_MAIN1().Text6, "xyz", "Not a valid date entry.");
}

INSTANTIATE_TEST_SUITE_P(Answers, FieldBarRefusalQt,
                         ::testing::Values(Answer::Return, Answer::ReturnHeld, Answer::Escape,
                                           Answer::ClickOnOk, Answer::CloseBox),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return std::string(AnswerName(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Answers, RefusalAnsweredQt,
                         ::testing::Values(Answer::Return, Answer::ReturnHeld, Answer::Escape,
                                           Answer::ClickOnOk, Answer::CloseBox),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return std::string(AnswerName(info.param));
                         });

}  // namespace
}  // namespace kv::test
