/*
 * Drives the print preview form through its own controls and checks the caption, arrows, scroll
 * position and page picture that result. A test first shapes the shared project, view and print
 * dialog so that the chart breaks into a known grid of pages. Showing the form files those pages
 * as numbered pictures in the graphics folder; Click then moves between them, and Caption, Arrows
 * and ShownPage read back where the form stands. The forms and shared state are global, so the
 * set-up has to come before Show.
 */
#include "ui/printing/print_preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "model/planning/task_slots.h"
#include "printing_fixture.h"
#include "ui/timesheet/timesheet_metrics.h"

namespace kv::test {
namespace {

class PrintPreview : public PrintingTest {
  protected:
    std::filesystem::path Graphics() const { return Folder() / "graphics"; }

    // A week time-line of rows x columns portrait pages of 45 rows: a task a row, the weeks
    // chosen from 10 March 2024.
    void MakeTimeLinePages(int16_t rows, int16_t columns) {
        std::vector<TaskPlan> tasks;
        // One task more than the full pages hold, so the last row page has a single task: rows = 3
        // gives 91 tasks, 45 + 45 + 1.
        for (int16_t t = 0; t < 45 * (rows - 1) + 1; ++t) {
            tasks.push_back(Task("t" + std::to_string(t), t, 0));
        }
        MakeProject("plan", {{"one", tasks, {}}});
        NormalizeCellPositions();
        Shared().ViewKey = "TimeSheet-Week";
        Shared().Rows = RowMode::Tasks;
        Shared().ViewStartDate = DayNumberFromDate(2024, 3, 10);
        SetTimeSheetMetrics();
        F_PrinterDialogForm& dialog = F_PrinterDialog();
        dialog.Option2(0).SetValue(true);
        dialog.Option1(2).SetValue(true);
        dialog.Text1(0).SetText("3/10/2024");
        // Both dates are Sundays, where week pages begin. Ending on the first date gives one
        // column of pages, ending a week later two; a columns value other than 1 still gives two.
        dialog.Text1(1).SetText(columns == 1 ? "3/10/2024" : "3/17/2024");
    }

    // A PERT chart of rows x columns landscape "A" pages of 5 x 7 cells.
    void MakePertPages(int16_t rows, int16_t columns) {
        Shared().Options.PageSize = "A";
        Shared().Options.PageOrientation = "landscape";
        // The far task sits in the last cell of the last page and so stretches the chart to the
        // wanted grid: 3 x 2 pages put it at row 20, column 9.
        MakeProject("plan", {{"one",
                              {Task("a", 0, 0), Task("far", static_cast<int16_t>(rows * 7 - 1),
                                                     static_cast<int16_t>(columns * 5 - 1))},
                              {}}});
        Shared().ViewKey = ViewKeys::Pert;
    }

    // The number of the page shown, from its file's name.
    static int ShownPage() {
        const std::string name = PreviewPageFile().stem().string();
        // Reads from the first digit on, so pert4 gives 4. A name without digits makes substr
        // throw and the test fail.
        return std::stoi(name.substr(name.find_first_of("0123456789")));
    }

    static std::string Caption() { return F_Preview().Label1.Caption(); }

    // The active arrows shown: left, right, up, down as "LRUD" or "-".
    static std::string Arrows() {
        std::string shown;
        const char names[] = "LRUD";
        for (int index = 0; index < 4; ++index) {
            shown += F_Preview().Picture4(4 + index).Visible() ? names[index] : '-';
        }
        return shown;
    }

    static void Click(PreviewMove move) {
        // The enum's value is the offset from the first active arrow, so its order has to match
        // the letters in Arrows.
        F_Preview().Picture4(4 + static_cast<int>(move)).click();
    }
};

TEST_F(PrintPreview, AOnePageOutlineShowsNoActiveArrowAndOnesInItsCaption) {
    MakeProject("plan", {{"one", {Task("a", 0, 0)}, {}}});
    F_Preview().Show();
    EXPECT_EQ(Caption(), "Row  1 / 1,  Column  1 / 1,  Sheet  1 /  1");
    EXPECT_EQ(Arrows(), "----");
    EXPECT_EQ(F_Preview().Picture3.Width(), 567 * 15);
    EXPECT_FALSE(F_Preview().Picture5(0).Visible());
    EXPECT_TRUE(F_Preview().Enabled());
}

TEST_F(PrintPreview, DownAndUpWalkTheSheetsOfAnOutlinePage) {
    std::vector<TaskPlan> tasks;
    for (int16_t col = 0; col < 20; ++col) {
        tasks.push_back(Task("t", 0, col));
        tasks.push_back(Task("u", 1, col));
    }
    tasks.push_back(Task("below", 12, 0));
    MakeProject("plan", {{"one", tasks, {"One", "Two"}}});
    F_Preview().Show();
    EXPECT_EQ(Caption(), "Row  1 / 2,  Column  1 / 1,  Sheet  1 /  2");
    EXPECT_EQ(Arrows(), "---D");
    Click(PreviewMove::Down);
    EXPECT_EQ(Caption(), "Row  1 / 2,  Column  1 / 1,  Sheet  2 /  2");
    EXPECT_EQ(PreviewPageFile(), Graphics() / "outl2.bmp");
    EXPECT_EQ(Arrows(), "--UD");
    // Down leaves a row page only from its last sheet. File numbers run on across row pages, so
    // the first sheet of row page 2 is outl3.
    Click(PreviewMove::Down);
    EXPECT_EQ(Caption(), "Row  2 / 2,  Column  1 / 1,  Sheet  1 /  1");
    EXPECT_EQ(PreviewPageFile(), Graphics() / "outl3.bmp");
    EXPECT_EQ(Arrows(), "--U-");
    Click(PreviewMove::Up);
    EXPECT_EQ(Caption(), "Row  1 / 2,  Column  1 / 1,  Sheet  2 /  2");
}

TEST_F(PrintPreview, TheOutlinePagesTakeTheSizeChosenInThePrintDialog) {
    MakeProject("plan", {{"one", {Task("a", 0, 0), Task("b", 1, 3)}, {"Start", "Build"}}});
    Shared().ViewKey = ViewKeys::Entry;
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    dialog.Show();
    // Equal files collapse to one entry in the set, so three entries prove three different
    // pictures.
    std::set<std::string> pictures;
    for (int size = 0; size < 3; ++size) {
        ASSERT_TRUE(dialog.Combo4.selectItem(size));
        dialog.Command3.click();
        std::ifstream file(Graphics() / "outl1.bmp", std::ios::binary);
        pictures.insert(std::string(std::istreambuf_iterator<char>(file), {}));
        F_Preview().Command1(4).click();
    }
    EXPECT_EQ(pictures.size(), 3u) << "sizes 6, 8 and 10 each draw their own page";
}

TEST_F(PrintPreview, PertAndTimeLinePagesAreNumberedTheirOwnWays) {
    // PERT pages are numbered along the columns first: with 2 columns, row 2, column 2 is page (2
    // - 1) * 2 + 2 = 4.
    MakePertPages(3, 2);
    F_Preview().Show();
    EXPECT_EQ(ShownPage(), 1);
    Click(PreviewMove::Right);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Arrows(), "L--D");
    Click(PreviewMove::Down);
    EXPECT_EQ(ShownPage(), 4);
    F_Preview().Unload();

    // Time-line pages are numbered down the rows first: with 3 rows, row 1, column 2 is page (2 -
    // 1) * 3 + 1 = 4, and one down from there is 5.
    MakeTimeLinePages(3, 2);
    F_Preview().Show();
    Click(PreviewMove::Right);
    EXPECT_EQ(ShownPage(), 4);
    Click(PreviewMove::Down);
    EXPECT_EQ(ShownPage(), 5);
    Click(PreviewMove::Left);
    EXPECT_EQ(Caption(), "Row  2 / 3,  Column  1 / 2,  Sheet  1 /  1");
    EXPECT_EQ(Shared().ViewStartDate, DayNumberFromDate(2024, 3, 10));
}

TEST_F(PrintPreview, AnotherPageKeepsTheScrollOffset) {
    MakePertPages(1, 2);
    F_Preview().Show();
    F_Preview().Picture15(1).click();
    const double top = F_Preview().Picture3.Top();
    // Without a real scroll the last comparison would hold at 0 and prove nothing.
    ASSERT_LT(top, 0);
    Click(PreviewMove::Right);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(F_Preview().Picture3.Top(), top);
}

TEST_F(PrintPreview, TheButtonsMoveButLeaveTheArrowsOfThePageBefore) {
    // Three columns make page 2 a middle page, whose own arrows would be LR--; the expected -R--
    // is still that of page 1.
    MakePertPages(1, 3);
    F_Preview().Show();
    F_Preview().Command1(1).onClick();
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Arrows(), "-R--");
}

TEST_F(PrintPreview, OnlyThePertPreviewZoomsBetweenFittingAndFullSize) {
    MakePertPages(1, 1);
    F_Preview().Show();
    ASSERT_TRUE(F_Preview().Picture5(0).Visible());
    const PictureBox& viewport = F_Preview().Picture2;
    // Read from disk at every call, because zooming files the page again at another size under the
    // same name.
    const auto pageWidth = [this] { return LoadPicture(Graphics() / "pert1.bmp")->width; };
    const auto pageHeight = [this] { return LoadPicture(Graphics() / "pert1.bmp")->height; };
    const int fittedWidth = pageWidth();
    EXPECT_LE(fittedWidth, viewport.Width() / 15 + 1);
    EXPECT_LE(pageHeight(), viewport.Height() / 15 + 1);
    F_Preview().Picture5(0).click();
    EXPECT_TRUE(F_Preview().Picture5(1).Visible());
    EXPECT_GT(pageWidth(), fittedWidth) << "full size";
    F_Preview().Picture5(1).click();
    EXPECT_EQ(pageWidth(), fittedWidth);
}

TEST_F(PrintPreview, APageThatCannotBeLoadedShowsEmptyUnderItsCaption) {
    MakePertPages(2, 1);
    F_Preview().Show();
    // Removed after Show has filed it. A move loads the page's file without writing it again, so
    // the picture stays empty while the caption still advances.
    std::filesystem::remove(Graphics() / "pert2.bmp");
    Click(PreviewMove::Down);
    EXPECT_EQ(Caption(), "Row  2 / 2,  Column  1 / 1,  Sheet  1 /  1");
    EXPECT_TRUE(F_Preview().Picture3.Items().empty());
}

TEST_F(PrintPreview, AResizeFilesThePagesAgainAndReturnsToPageOne) {
    MakeTimeLinePages(2, 2);
    F_Preview().Show();
    Click(PreviewMove::Down);
    // The last of the 2 x 2 pages is deleted, so its return shows that the resize filed more than
    // page 1 again.
    std::filesystem::remove(Graphics() / "time4.bmp");
    F_Preview().Move(0, 0, 12000, 8000);
    EXPECT_TRUE(std::filesystem::exists(Graphics() / "time4.bmp"));
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(F_Preview().Picture2.Width(), F_Preview().ScaleWidth() - 275);
    EXPECT_EQ(F_Preview().Picture14.Left(), F_Preview().Picture2.Width());
}

TEST_F(PrintPreview, TheThumbsScrollThePageWithinTheirTracks) {
    MakeProject("plan", {{"one", {}, {}}});
    F_Preview().Show();
    F_PreviewForm& preview = F_Preview();
    const double track = preview.Picture14.Height();
    preview.Picture15(1).click();
    // The thumb starts at 255 and a click moves it a tenth of the track. The page moves by the
    // thumb's share of its free travel, the track less 255 at both ends: a track of 5010 puts the
    // thumb at 756 and the page up by 501 / 4500 of its height.
    const double step = std::round(255 + track / 10);
    EXPECT_EQ(preview.Command3(2).Top(), step);
    EXPECT_DOUBLE_EQ(preview.Picture3.Top(),
                     -(step - 255) * preview.Picture3.Height() / (track - 2 * 255));
    preview.Picture15(0).click();
    preview.Picture15(0).click();
    EXPECT_EQ(preview.Command3(2).Top(), 255);
    EXPECT_DOUBLE_EQ(preview.Picture3.Top(), 0);

    CommandButton& thumb = preview.Command10(2);
    thumb.mouseDown(MouseButton::Left, 0, 100, 10);
    thumb.mouseMove(MouseButton::Left, 0, 600, 10);
    // The thumb was gripped at x = 100 and dragged to 600, so it moves 500 from 255.
    EXPECT_EQ(thumb.Left(), 755);
    EXPECT_DOUBLE_EQ(preview.Picture3.Left(), 0) << "the page waits for the drag's end";
    thumb.mouseMove(MouseButton::Left, 0, 1e6, 10);
    thumb.mouseUp(MouseButton::Left, 0, 0, 10);
    EXPECT_EQ(thumb.Left(), preview.Picture17(1).Left() - 255);
    EXPECT_LT(preview.Picture3.Left(), 0);
}

TEST_F(PrintPreview, ClosingGivesTheChartDialogBackItsFocusInThePertView) {
    MakePertPages(1, 1);
    // The dialog is disabled while its preview is open, so closing has to enable it before it can
    // take the focus.
    F_PrinterDialog2().Show();
    F_PrinterDialog2().Command3.click();
    EXPECT_FALSE(F_PrinterDialog2().Enabled());
    EXPECT_TRUE(F_Preview().Visible());
    F_Preview().Command1(4).click();
    EXPECT_FALSE(F_Preview().Visible());
    EXPECT_TRUE(F_PrinterDialog2().Enabled());
    EXPECT_TRUE(F_PrinterDialog2().HasFocus());
}

}  // namespace
}  // namespace kv::test
