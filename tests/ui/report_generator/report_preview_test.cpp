/*
 * Draws stored reports with RenderReportOnScreen and examines the texts left in the window's
 * Picture4. Each case stores lines, renders, and compares the drawn texts and their places, which
 * are worked out from the box's own width and text height and not from fixed numbers. The cases
 * cover headings, scrolling, coded lines, a bad stop digit and a render started inside another.
 */
#include "ui/report_generator/report_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"
#include "tests/ui/report_generator/report_fixture.h"

namespace kv::test {
namespace {

struct Drawn {
    double x;
    double y;
    std::string text;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

class ReportPreviewTest : public ReportTest {
  protected:
    ReportPreviewTest() {
        Window();
        Shared().Options.DataScreenTextStyle = {"courier", 10, false, false};
    }

    void Store(const std::vector<std::string>& lines) { StoreReport(lines); }

    // Keeps the order of drawing, which the cases rely on when they look at the last texts. Items
    // of other kinds are skipped.
    std::vector<Drawn> Texts() {
        std::vector<Drawn> texts;
        for (const DrawItem& item : Window().Picture4.Items()) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                texts.push_back({text->x, text->y, text->text});
            }
        }
        return texts;
    }

    double W() { return Window().Picture4.ScaleWidth() / 80; }
    // Depends on the font the box has at the moment, so RowY and Rows change with it too.
    double H() { return Window().Picture4.TextHeight(""); }
    // Rows count from 0. Each is 1.2 text heights tall, and its text starts a tenth of a height
    // below the top.
    double RowY(int row) { return H() * 1.2 * row + H() * 0.1; }
    // Rows of the box, n.
    int Rows() {
        return static_cast<int>(std::lround(Window().Picture4.ScaleHeight() / (H() * 1.2)));
    }
    // The lone dot gives stops at columns 1 and 80, so each line is drawn as two texts. Body lines
    // start with a blank, which keeps them plain and tells them from the headings.
    std::vector<std::string> Body(int lines) {
        std::vector<std::string> report = {".", "h1", "h2", "h3"};
        for (int n = 1; n <= lines; ++n) {
            report.push_back(" b" + std::to_string(n));
        }
        return report;
    }
};

// The last field runs from column 42 to 80, so it is drawn as 39 blanks: an empty field still
// produces a text.
TEST_F(ReportPreviewTest, HeadingFieldsStandAtTheirStops) {
    std::string stops(80, ' ');
    for (int column : {1, 11, 35, 42}) {
        stops[column - 1] = '.';
    }
    Store({stops, " Level    Description"});
    RenderReportOnScreen();
    const std::vector<Drawn> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_DOUBLE_EQ(texts[0].x, W() * 1);
    EXPECT_DOUBLE_EQ(texts[1].x, W() * 11);
    EXPECT_DOUBLE_EQ(texts[3].x, W() * 42);
    EXPECT_EQ(texts[3].text, std::string(39, ' '));
    EXPECT_DOUBLE_EQ(texts[0].y, RowY(0));
}

TEST_F(ReportPreviewTest, TheBodyFollowsTheScrollPositionUnderTheFixedHeadings) {
    RenderReportOnScreen();  // gives the box the body's font
    const int n = Rows();
    ASSERT_GT(n, 5);
    Store(Body(n + 10));
    ReportGenerator().FirstVisibleReportLine = 5;
    RenderReportOnScreen();
    std::vector<std::string> shown;
    for (const Drawn& text : Texts()) {
        // Takes the text at column 1 and leaves out the one at column 80. The search for a blank
        // starts at index 1 to step over the leading blank of a body line.
        if (text.x == W() * 1) {
            shown.push_back(text.text.substr(0, text.text.find(' ', 1)));
        }
    }
    ASSERT_EQ(shown.size(), static_cast<size_t>(n + 1));
    EXPECT_EQ(shown[0], "h1");
    EXPECT_EQ(shown[3], " b5");
    EXPECT_EQ(shown.back(), " b" + std::to_string(5 + n - 3));
    EXPECT_DOUBLE_EQ(Texts().back().y, RowY(n));
}

TEST_F(ReportPreviewTest, CodedLinesAreCutToTheirRoomOnTheRowAbove) {
    std::string stops(80, ' ');
    for (int column : {1, 12, 35}) {
        stops[column - 1] = '.';
    }
    const std::string description(40, 'd');
    Store({stops, "h1", "h2", "h3", " 1", ";2" + description, ";3" + description});
    RenderReportOnScreen();
    const std::vector<Drawn> texts = Texts();
    // The measured width is turned into columns. Stop 2 has 35 - 12 = 23 columns of room, so a
    // text 40 columns wide would keep 23 of its 40 characters.
    const double width = Window().Picture4.TextWidth(description) / W();
    const size_t kept = static_cast<size_t>(std::lround(40 * 23 / width));
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].text, std::string(kept, 'd'));
    EXPECT_DOUBLE_EQ(texts[texts.size() - 2].x, W() * 12);
    // Row 3 is that of the plain line " 1", the first below three headings. Coded lines are drawn
    // on that row and take none of their own.
    EXPECT_DOUBLE_EQ(texts[texts.size() - 2].y, RowY(3));
    // Stop 3 is the last, so its text is not cut.
    EXPECT_EQ(texts.back().text, description);
}

// The stops at columns 1 and 3 make the first field two characters wide, so " 1" and " 2" can be
// matched whole. What was drawn before the bad line stays.
TEST_F(ReportPreviewTest, ABadStopDigitEndsTheDrawingThere) {
    Store({". .", "h1", "h2", "h3", " 1", "; no stop", " 2"});
    RenderReportOnScreen();
    std::vector<std::string> texts;
    for (const Drawn& text : Texts()) {
        texts.push_back(text.text);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 1"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), " 2"), texts.end());
}

TEST_F(ReportPreviewTest, AScrollWhileDrawingStartsThePassAgainAndTheOldOneStops) {
    Store(Body(40));
    int runs = 0;
    Platform().events->EveryRun([&runs](int) {
        // The nested render causes runs of its own, and the equality keeps it from starting yet
        // another. When it returns, the outer render has to notice that it was overtaken and draw
        // no more.
        if (++runs == 3) {
            ReportGenerator().FirstVisibleReportLine = 20;
            RenderReportOnScreen();
        }
    });
    RenderReportOnScreen();
    bool earlyBody = false;
    for (const Drawn& text : Texts()) {
        // The blank after the number keeps " b10" and its like from matching.
        earlyBody = earlyBody || text.text.starts_with(" b1 ");
    }
    EXPECT_FALSE(earlyBody);
    std::string firstBody;
    for (const Drawn& text : Texts()) {
        if (text.y == RowY(3) && text.x == W()) {
            firstBody = text.text.substr(0, 4);
        }
    }
    EXPECT_EQ(firstBody, " b20");
}

}  // namespace
}  // namespace kv::test
