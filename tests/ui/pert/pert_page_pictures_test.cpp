/*
 * Checks the filing of chart pages as bitmap files and the state the view is left in afterwards. A
 * run borrows the visible cells, the map position and the canvas size of the user's view, so the
 * tests note the view first and compare it after the run. The second argument of
 * FileChartAsBitmaps selects the target: -1 writes numbered pert files into the graphics folder,
 * and 0 asks for a file name. The last test draws pages on the canvas without filing them.
 */
#include "ui/pert/pert_page_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/f_printer_dialog2.h"
#include "model/planning/planning_state.h"
#include "platform/picture_file.h"
#include "tests/support/current_task_for_test.h"
#include "tests/ui/pert/pert_fixture.h"
#include "ui/planning/view_layouts.h"

namespace kv::test {
namespace {

class PertPagePictures : public PertTest {
  protected:
    PertPagePictures() {
        // These options make a page of 5 x 7 cells, on which the page counts in the tests rest.
        Shared().Options.PageSize = "A";
        Shared().Options.PageOrientation = "landscape";
    }

    std::filesystem::path Graphics() const { return Folder() / "graphics"; }
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }

    // Tasks across `columns` columns of row 0 and one in row `rows` - 1.
    void OpenMap(int16_t columns, int16_t rows) {
        std::vector<TaskPlan> tasks;
        for (int16_t col = 0; col < columns; ++col) {
            tasks.push_back(Task("T" + std::to_string(col + 1), 0, col));
        }
        // Low comes last, so its number is columns + 1, and it alone decides how many rows are
        // used.
        tasks.push_back(Task("Low", static_cast<int16_t>(rows - 1), 0));
        Open(tasks);
    }

    // The PERT view as the user left it: scrolled, a cell and a task selected.
    struct ViewState {
        // Scroll and selection are not held here, because a run sets them to 1 and does not bring
        // back their old values.
        double width, height;
        bool visible;
        int16_t columns, rows, level;
        friend bool operator==(const ViewState&, const ViewState&) = default;
    };
    static ViewState View() {
        const PictureBox& canvas = Canvas();
        const SharedState& shared = kv::Shared();
        return {canvas.Width(),           canvas.Height(),       canvas.Visible(),
                shared.MapVisibleColumns, shared.MapVisibleRows, shared.DisplaySizeLevel};
    }
    void ScrollTheView() {
        SharedState& shared = Shared();
        shared.DisplaySizeLevel = 1;
        // The level is set before the layout, which sizes the canvas by it. The first and selected
        // cells then get values other than 1, so that a reset to the corner can be told from no
        // change.
        LayoutPertView();
        Canvas().SetVisible(true);
        shared.MapFirstColumn = 3;
        shared.MapFirstRow = 2;
        shared.MapSelectedColumn = 4;
        shared.MapSelectedRow = 2;
        MakeTaskCurrentForTest(shared, 2);
    }
    void ExpectTheViewAtItsCornerAsBefore(const ViewState& before) {
        const SharedState& shared = Shared();
        EXPECT_EQ(View(), before);
        for (int16_t value : {shared.MapFirstColumn, shared.MapFirstRow, shared.MapSelectedColumn,
                              shared.MapSelectedRow}) {
            EXPECT_EQ(value, 1);
        }
        EXPECT_EQ(shared.CurrentTask, 2);
        // The map is copied, built again for the cells now visible and compared, which would
        // expose a map still routed for the filed pages.
        const MapGrid left = Planning().Map;
        BuildMapGrid();
        EXPECT_EQ(left, Planning().Map) << "the map is routed for the screen";
    }
    static PixelImage Picture(const std::filesystem::path& file) {
        Result<PixelImage> image = LoadPicture(file);
        EXPECT_TRUE(image) << file;
        return image ? *image : PixelImage{};
    }
};

// With 5 x 7 cells a page, 12 x 9 used cells need 3 columns and 2 rows of pages, so pert1 to
// pert6. Old time pages are deleted, while pert9 lies above the new count and stays. The 3 set for
// sheet 1, 2 must go back to 1.
TEST_F(PertPagePictures, ThePreviewFilesEveryPageLeavesItsGridAndPutsTheViewBack) {
    std::filesystem::create_directories(Graphics());
    for (const char* old : {"time1.bmp", "time12.bmp", "pert9.bmp"}) {
        std::ofstream(Graphics() / old) << "old";
    }
    OpenMap(12, 9);
    ScrollTheView();
    const ViewState before = View();
    Shared().PreviewPageSheets.SetSheets(1, 2, 3);
    FileChartAsBitmaps(1, -1);
    for (int page = 1; page <= 6; ++page) {
        EXPECT_TRUE(std::filesystem::exists(Graphics() / ("pert" + std::to_string(page) + ".bmp")));
    }
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "pert7.bmp"));
    EXPECT_TRUE(std::filesystem::exists(Graphics() / "pert9.bmp")) << "a higher old page stays";
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "time1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "time12.bmp"));
    EXPECT_EQ(Shared().PreviewPageRows, 2);
    EXPECT_EQ(Shared().PreviewPageColumns, 3);
    EXPECT_EQ(Shared().PreviewPageSheets.Sheets(1, 2), 1);
    EXPECT_EQ(F_PrinterDialog2().Label5(0).Caption(), " 6");
    EXPECT_EQ(F_PrinterDialog2().Label5(1).Caption(), " 6");
    ExpectTheViewAtItsCornerAsBefore(before);
}

// The level-three canvas is measured first and level 1 is then set again, so the file's size
// cannot come from the user's level. Landscape A at scale 1 keeps the measured size. Portrait C
// has 8 x 18 cells, so at 0.5 the width is 8 / 5 * 0.5 = 0.8 of it and the height 18 / 7 * 0.5,
// about 1.29.
TEST_F(PertPagePictures, APageIsTheLevelThreeCanvasGrownByThePageAndTheScale) {
    OpenMap(1, 1);
    ScrollTheView();
    Shared().DisplaySizeLevel = 3;
    LayoutPertView();
    const PixelSize screen = *PicturePixelSize(Canvas());
    Shared().DisplaySizeLevel = 1;
    LayoutPertView();
    FileChartAsBitmaps(1, -1);
    const PixelImage a = Picture(Graphics() / "pert1.bmp");
    EXPECT_NEAR(a.width, screen.width, 1);
    EXPECT_NEAR(a.height, screen.height, 1);

    Shared().Options.PageSize = "C";
    Shared().Options.PageOrientation = "portrait";
    FileChartAsBitmaps(0.5F, -1);
    const PixelImage c = Picture(Graphics() / "pert1.bmp");
    EXPECT_NEAR(c.width, screen.width * 8 / 5.0 * 0.5, 1);
    EXPECT_NEAR(c.height, screen.height * 18 / 7.0 * 0.5, 1);
}

// Six columns need 2 pages of 5. The page number goes between the name and the extension, whose
// case is kept, so plan.BMP gives plan1.BMP and plan2.BMP. The chosen folder is remembered and
// offered by the next dialog.
TEST_F(PertPagePictures, TheUsersFilesAreNamedAfterTheChosenFileInItsFolder) {
    OpenMap(6, 1);
    Shared().ProjectName = "site";
    const std::filesystem::path chosen = Folder() / "plans";
    std::filesystem::create_directories(chosen);
    Dialogs().QueueChoice((chosen / "plan.BMP").string());
    FileChartAsBitmaps(1, 0);
    ASSERT_EQ(Dialogs().Requests().size(), 1u);
    const FileDialogRequest& request = Dialogs().Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.fileName, "site.bmp");
    EXPECT_EQ(request.filter, "Graphic Files (.bmp)|*.BMP");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(std::filesystem::exists(chosen / "plan1.BMP"));
    EXPECT_TRUE(std::filesystem::exists(chosen / "plan2.BMP"));
    EXPECT_FALSE(std::filesystem::exists(chosen / "plan3.BMP"));
    EXPECT_FALSE(std::filesystem::exists(Graphics()));
    EXPECT_EQ(Shared().ProjectFile.Folder, chosen.string() + "/");

    Dialogs().QueueCancel();
    ScrollTheView();
    FileChartAsBitmaps(1, 0);
    EXPECT_EQ(Dialogs().Requests().back().initialFolder, chosen.string() + "/");
    EXPECT_EQ(Shared().MapFirstColumn, 3) << "a cancelled dialog changes nothing";
}

TEST_F(PertPagePictures, APageThatCannotBeWrittenEndsTheRunSaysWhichAndPutsTheViewBack) {
    OpenMap(12, 1);
    ScrollTheView();
    const ViewState before = View();
    // A folder bearing the second page's name makes that file impossible to write, so only the
    // first of the 3 pages appears.
    std::filesystem::create_directories(Folder() / "chart2.bmp");
    Dialogs().QueueChoice((Folder() / "chart.bmp").string());
    Boxes().QueueAnswer(1);
    FileChartAsBitmaps(1, 0);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "chart1.bmp"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "chart3.bmp"));
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find((Folder() / "chart2.bmp").string()),
              std::string::npos);
    ExpectTheViewAtItsCornerAsBefore(before);
}

TEST_F(PertPagePictures, APageTakesItsFirstCellAsItStandsAndItsCellsAtTheScale) {
    OpenMap(6, 1);
    F_MAIN1().m1_PertLargeFonts.SetChecked(false);
    SharedState& shared = Shared();
    shared.MapVisibleColumns = 5;
    shared.MapVisibleRows = 7;
    shared.MapFirstColumn = 6;
    shared.MapSelectedColumn = 9;
    BuildMapGrid();
    // Column 11 lies past the 6 used columns, so a page that starts there has no text. Had the
    // first column been moved back into the used area, tasks would show.
    shared.MapFirstColumn = 11;
    DrawPertPagePicture(1);
    EXPECT_EQ(shared.MapFirstColumn, 11) << "nothing is pulled back";
    EXPECT_TRUE(Texts().empty());
    shared.MapFirstColumn = 6;
    DrawPertPagePicture(1);
    EXPECT_EQ(Texts().front(), "6) T6");
    // 5 x 7 cells of 100 units with 10 on either side give 520 x 720.
    EXPECT_DOUBLE_EQ(Canvas().ScaleWidth(), 520);
    EXPECT_DOUBLE_EQ(Canvas().ScaleHeight(), 720);
}

}  // namespace
}  // namespace kv::test
