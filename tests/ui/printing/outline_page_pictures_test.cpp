/*
 * Checks the outline pages that are filed as pictures, by reading back the files, the shared state
 * and the items drawn on Picture19. FileOutlinePages takes a scale and a mode: -1 writes previews
 * named outl1.bmp and so on into the project's graphics folder, 0 asks for a file name and numbers
 * the pages from that. Either way it works on a temporary page layout that has to be put back,
 * even when the user cancels or a file cannot be written. Tests that only count files use a scale
 * of 0.1 to keep the pictures small.
 */
#include "ui/printing/outline_page_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "printing_fixture.h"
#include "ui/printing/outline_print_job.h"

namespace kv::test {
namespace {

// The two helpers name the preview folder below the project folder and the queue that answers the
// save dialog in place of a user.
class OutlinePagePictures : public PrintingTest {
  protected:
    std::filesystem::path Graphics() const { return Folder() / "graphics"; }
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }

    // The page picture's colour at a place of the page (x from -17 to 25, y from -5 to 51 with
    // the size 8 layout).
    static Color PixelAt(const PixelImage& image, double x, double y) {
        // The page is 42 units wide and 56 high, with the origin 17 in from the left and 5 down.
        // On a 567 by 733 picture the place (0.4, 0.6) is pixel (234, 73). The far edges x = 25
        // and y = 51 would fall one pixel outside the picture, so keep places inside them.
        const int px = static_cast<int>((x + 17) / 42 * image.width);
        const int py = static_cast<int>((y + 5) / 56 * image.height);
        return image.At(px, py);
    }
};

// A page shows 20 columns and 10 rows, so the task at row 14, column 24 needs two of each, four
// pages in all. The old time1.bmp must go as well, or a stale picture would stay among the new
// previews.
TEST_F(OutlinePagePictures, PreviewFilesEveryPageAndLeavesThePageGrid) {
    std::filesystem::create_directories(Graphics());
    std::ofstream(Graphics() / "time1.bmp") << "old";
    MakeProject("plan", {{"one", {Task("far", 14, 24)}, std::vector<std::string>(15, "Row")}});
    FileOutlinePages(1, -1);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_TRUE(std::filesystem::exists(Graphics() / ("outl" + std::to_string(page) + ".bmp")));
    }
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "outl5.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "time1.bmp"));
    EXPECT_EQ(Shared().PreviewPageRows, 2);
    EXPECT_EQ(Shared().PreviewPageColumns, 2);
    Result<PixelImage> page = LoadPicture(Graphics() / "outl1.bmp");
    ASSERT_TRUE(page);
    // 8500 by 11000 twips at 15 to a pixel are 566.7 by 733.3, rounded to 567 by 733.
    EXPECT_EQ(page->width, 567);
    EXPECT_EQ(page->height, 733);
}

// The grid of 5 rows stands for an earlier preview and has to be overwritten. With no tasks and no
// labels there is still one page, not none.
TEST_F(OutlinePagePictures, AnEmptySubprojectGivesOnePage) {
    MakeProject("plan", {{"one", {}, {}}});
    Shared().PreviewPageRows = 5;
    FileOutlinePages(1, -1);
    EXPECT_TRUE(std::filesystem::exists(Graphics() / "outl1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "outl2.bmp"));
    EXPECT_EQ(Shared().PreviewPageRows, 1);
    EXPECT_EQ(Shared().PreviewPageColumns, 1);
}

// The first two rows hold 40 tasks and need 42 list lines with their row lines, more than the 38 a
// size 8 sheet takes, so page 1 runs on to a second sheet. The task in row 12 opens a second block
// of rows. Files are numbered by sheet: outl2 is the continuation and outl3 the next page, while
// PreviewPageSheets keeps the sheets of each page by row block and column band.
TEST_F(OutlinePagePictures, ContinuationSheetsAreFiledAfterTheirPageAndCounted) {
    std::vector<TaskPlan> tasks;
    for (int16_t col = 0; col < 20; ++col) {
        tasks.push_back(Task("t", 0, col));
        tasks.push_back(Task("u", 1, col));
    }
    tasks.push_back(Task("below", 12, 0));
    MakeProject("plan", {{"one", tasks, {"One", "Two"}}});
    F_PrinterDialogForm& dialog = F_PrinterDialog();
    // A leftover count that filing has to clear, since it counts no total.
    dialog.Label5(1).SetCaption("9");
    std::vector<std::string> shown;
    program_.Windows().events.EveryRun([&](int) { shown.push_back(dialog.Label5(0).Caption()); });
    FileOutlinePages(0.1f, -1);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(std::filesystem::exists(Graphics() / ("outl" + std::to_string(page) + ".bmp")));
    }
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "outl4.bmp"));
    EXPECT_EQ(Shared().PreviewPageSheets.Sheets(1, 1), 2);
    EXPECT_EQ(Shared().PreviewPageSheets.Sheets(2, 1), 1);
    EXPECT_EQ(Printing().OutlinePageNumber, 3);
    // The "Now Printing" boxes: each page and sheet in turn, and no count of pages.
    EXPECT_NE(std::find(shown.begin(), shown.end(), " 2"), shown.end());
    EXPECT_EQ(dialog.Label5(0).Caption(), " 3");
    EXPECT_EQ(dialog.Label5(1).Caption(), "");
}

// The probed places lie inside the boxes, which fill a cell from 0.25 to 0.75, but off their
// centres. Records are numbered from 1 in the order of the plan, so record 2 is "late", and
// marking it critical turns its box from blue to red. The place (5.5, 5.5) is in an empty cell and
// stays white.
TEST_F(OutlinePagePictures, TaskBoxesTakeTheirColoursOnThePage) {
    TaskPlan milestone = Task("go", 0, 2);
    milestone.days = 0;
    MakeProject("plan", {{"one", {Task("plain", 0, 0), Task("late", 0, 1), milestone}, {}}});
    TaskRecord late = Work().current.tasks.Read(2);
    late.Critical = -1;
    Work().current.tasks.Write(2, late);
    FileOutlinePages(1, -1);
    Result<PixelImage> page = LoadPicture(Graphics() / "outl1.bmp");
    ASSERT_TRUE(page);
    EXPECT_EQ(PixelAt(*page, 0.4, 0.6), DrawnRgb(QBColor(Palette::Blue)));
    EXPECT_EQ(PixelAt(*page, 1.4, 0.6), DrawnRgb(QBColor(Palette::Red)));
    EXPECT_EQ(PixelAt(*page, 5.5, 5.5), DrawnRgb(QBColor(Palette::White)));
}

// The order of the rows matters, because a size text that matches no entry falls back to Arial 8
// but leaves the list depth alone. So " 6", with its blank, keeps the 40 set by "6", and "12"
// keeps the 30 set by "10".
TEST_F(OutlinePagePictures, TheFontFollowsTheSizeTextAsItStands) {
    MakeProject("plan", {{"one", {}, {}}});
    struct Row {
        const char* text;
        const char* font;
        double size;
        int16_t depth;
    };
    // A size outside the list keeps the layout of the run before.
    for (const Row& row :
         {Row{"6", "Small Fonts", 6, 40}, Row{" 6", "Arial", 8, 40}, Row{"8", "Arial", 8, 35},
          Row{"10", "Arial", 10, 30}, Row{"12", "Arial", 8, 30}}) {
        ChooseFontSize(row.text);
        // A small scale saves small pictures; the font does not follow the scale.
        FileOutlinePages(0.1f, -1);
        const PictureBox& picture = F_MAIN1().Picture19;
        EXPECT_EQ(picture.FontName(), row.font) << row.text;
        EXPECT_EQ(picture.FontSize(), row.size) << row.text;
        EXPECT_EQ(Printing().TaskListDepth, row.depth) << row.text;
    }
}

// The printed page has the same three texts at 0.2, -0.8 and -0.8; here they stand at 0, -1 and
// -1. The print layout must be set before drawing and restored after it, as this test calls the
// drawing step directly and not through FileOutlinePages.
TEST_F(OutlinePagePictures, PictureTextsStandTwoTenthsHigherThanPrinted) {
    MakeProject("plan", {{"one", {}, {"Alpha"}}});
    SetOutlinePrintLayout();
    PictureBox& picture = F_MAIN1().Picture19;
    picture.Move(0, 0, 8500, 11000);
    // The same coordinates as on the printed page, 42 units wide and 56 high, so the places can be
    // compared with the print tests.
    picture.Scale(-17, -5, 25, 51);
    DrawPictureOutlineHeaders();
    RestoreOutlineViewLayout();
    std::vector<std::string> texts;
    for (const DrawItem& item : picture.Items()) {
        if (const auto* text = std::get_if<DrawnText>(&item)) {
            // Items keep their places in the picture's own units; UserX and UserY turn them back
            // into page coordinates.
            texts.push_back(Number(picture.UserX(text->x)) + " " + Number(picture.UserY(text->y)) +
                            " " + text->text);
        }
    }
    for (const char* expected : {"-9.8 0 Alpha", "-14.8 -1 Work Outline", "0.2 -1 A"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
}

// Column 25 lies in the second band of columns, so there are two pages, site1.bmp and site2.bmp.
// The folder chosen in the dialog becomes the project folder, and the graphics folder is not
// created in this mode. A name without an extension just gets the number at its end, "bare1".
TEST_F(OutlinePagePictures, FileModeWritesWhereTheUserChoseAndMovesTheProjectFolder) {
    MakeProject("plan", {{"one", {Task("far", 0, 25)}, {}}});
    const std::filesystem::path chosen = Folder() / "plans";
    std::filesystem::create_directories(chosen);
    Dialogs().QueueChoice((chosen / "site.bmp").string());
    FileOutlinePages(0.1f, 0);
    ASSERT_EQ(Dialogs().Requests().size(), 1u);
    const FileDialogRequest& request = Dialogs().Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "plan.bmp");
    EXPECT_EQ(request.filter, "Graphic Files (.bmp)|*.BMP");
    EXPECT_EQ(request.initialFolder, Folder().string() + "/");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(std::filesystem::exists(chosen / "site1.bmp"));
    EXPECT_TRUE(std::filesystem::exists(chosen / "site2.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Graphics()));
    EXPECT_EQ(Shared().ProjectFile.Folder, chosen.string() + "/");

    Dialogs().QueueChoice((chosen / "bare").string());
    FileOutlinePages(0.1f, 0);
    EXPECT_TRUE(std::filesystem::exists(chosen / "bare1"));
}

// The two layout values differ from those of a page, so a return that skips the restoring would
// show. plan1.bmp is what the first page would have been called under the proposed name.
TEST_F(OutlinePagePictures, ACancelledDialogFilesNothingAndPutsTheLayoutBack) {
    MakeProject("plan", {{"one", {Task("a", 0, 0)}, {}}});
    Shared().VisibleRows = 6;
    Shared().FirstVisibleRow = 2;
    Dialogs().QueueCancel();
    FileOutlinePages(1, 0);
    EXPECT_EQ(Shared().VisibleRows, 6);
    EXPECT_EQ(Shared().FirstVisibleRow, 2);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "plan1.bmp"));
}

// The folder "missing" is never created, so the first of the two pages already fails. The run must
// stop there: going on would show a second message and move the page number to 2. The layout is
// put back on this way out too.
TEST_F(OutlinePagePictures, APageFileThatCannotBeWrittenStopsTheRunWithOneMessage) {
    MakeProject("plan", {{"one", {Task("far", 0, 25)}, {}}});
    const std::filesystem::path missing = Folder() / "missing" / "site.bmp";
    Dialogs().QueueChoice(missing.string());
    Boxes().QueueAnswer(1);
    Shared().VisibleColumns = 5;
    FileOutlinePages(1, 0);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find((Folder() / "missing" / "site1.bmp").string()),
              std::string::npos);
    EXPECT_EQ(Printing().OutlinePageNumber, 1);
    EXPECT_EQ(Shared().VisibleColumns, 5);
}

}  // namespace
}  // namespace kv::test
