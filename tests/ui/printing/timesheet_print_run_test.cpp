/*
 * Runs the time-line print job and its page-picture counterpart over generated tasks and checks
 * the page grid, page order, labels and failure handling. MakeTimeLine builds the project and
 * view, ChooseRange sets the dates in the print dialog, and the run takes both from there. A run
 * changes the shared view state while it works, so tests compare a ViewState taken before it with
 * one taken after. Hooks set with EveryRun are called while a run handles pending events, which
 * lets a test watch the progress or cancel halfway.
 */
#include "ui/printing/timesheet_print_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/page_setup.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "forms/f_printer_dialog.h"
#include "model/planning/task_slots.h"
#include "platform/pending_events.h"
#include "printing_fixture.h"
#include "ui/printing/printer_dialog.h"
#include "ui/printing/timesheet_page_pictures.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timesheet/timesheet_metrics.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv::test {
namespace {

// These are the indexes of the dialog's Option1 buttons and have to keep that order.
constexpr int kAll = 0;
constexpr int kCurrent = 1;
constexpr int kSelect = 2;

// A time-line of one task a row, each of three days from the view's start date, printed
// portrait at size 8 (45 rows a page).
class TimeSheetPrintRun : public PrintingTest {
  protected:
    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }
    static F_PrinterDialogForm& Dialog() { return F_PrinterDialog(); }
    PendingEvents& Events() { return program_.Windows().events; }
    std::filesystem::path Graphics() const { return Folder() / "graphics"; }

    void MakeTimeLine(int count, const std::string& viewKey = "TimeSheet-Week",
                      double start = Date(2025, 1, 8)) {
        std::vector<TaskPlan> tasks;
        for (int t = 0; t < count; ++t) {
            TaskPlan task = Task("t" + std::to_string(t), static_cast<int16_t>(t), 0);
            task.start = start;
            task.days = 3;
            tasks.push_back(task);
        }
        MakeProject("plan", {{"one", tasks, {}}});
        NormalizeCellPositions();
        Shared().ViewKey = viewKey;
        Shared().Rows = RowMode::Tasks;
        Shared().ViewStartDate = start;
        SetTimeSheetMetrics();
        InitPrintDialogFontSizes();
        Dialog().Option2(0).SetValue(true);
        ChooseRange(kAll);
    }

    static void ChooseRange(int index, const std::string& from = "", const std::string& to = "") {
        Dialog().Option1(index).SetValue(true);
        // The texts are overwritten even when empty, so dates of an earlier case do not linger.
        Dialog().Text1(0).SetText(from);
        Dialog().Text1(1).SetText(to);
    }

    // The grid a run would count, with the rows laid out for the dialog's page.
    static std::optional<TimeSheetPageGrid> CountedGrid() {
        int16_t allSubprojects = 0;
        BuildTimeSheetRows(allSubprojects);
        // The layout sets the rows a page holds, by which the count divides the rows built above,
        // so the order matters.
        SetPrinterPageLayout();
        return CountTimeSheetPages();
    }

    const std::vector<PrintedDocument>& Documents() { return Printers().Documents(); }

    // Takes the items alone, so it reads printed pages and the picture box alike. The whole text
    // has to match.
    static bool PageHasText(const std::vector<DrawItem>& items, const std::string& entry) {
        for (const DrawItem& item : items) {
            if (const auto* text = std::get_if<DrawnText>(&item); text && text->text == entry) {
                return true;
            }
        }
        return false;
    }

    // The state a run changes, to see that it is put back.
    struct ViewState {
        double start;
        float rows;
        float columns;
        float legend;
        int16_t firstRow;
        // Compares the floats exactly, so a run has to put back the saved values and not merely
        // near ones.
        friend bool operator==(const ViewState&, const ViewState&) = default;
    };
    static ViewState CurrentViewState() {
        const SharedState& shared = kv::Shared();
        return {shared.ViewStartDate, shared.TimeSheetRowsPerScreen, shared.TimeSheetColumns,
                shared.TimeSheetLegendWidth, TimeSheet().FirstShownRow};
    }
};

TEST_F(TimeSheetPrintRun, PageGridsFollowTheScaleAndTheRange) {
    struct Case {
        const char* name;
        std::string viewKey;
        int tasks;
        int range;
        std::string from;
        std::string to;
        int16_t rowPages;
        int16_t columnPages;
        double first;
    };
    // At 45 rows a page, 90 tasks fill 2 pages and 91 start a third. Week pages begin on a Sunday,
    // so 8 January 2025 goes back to the 5th; month pages begin on the 1st and day pages on the
    // date itself. An end before the start still gives one page, from the start's Sunday, 12
    // January.
    const Case cases[] = {
        {"all rows fill two pages exactly", "TimeSheet-Week", 90, kAll, "", "", 2, 1,
         Date(2025, 1, 5)},
        {"one row more takes a third page", "TimeSheet-Week", 91, kAll, "", "", 3, 1,
         Date(2025, 1, 5)},
        {"current keeps one column page", "TimeSheet-Week", 1, kCurrent, "", "", 1, 1,
         Date(2025, 1, 5)},
        {"week select from a Wednesday", "TimeSheet-Week", 1, kSelect, "1/8/2025", "1/18/2025", 1,
         2, Date(2025, 1, 5)},
        {"to before from", "TimeSheet-Week", 1, kSelect, "1/18/2025", "1/8/2025", 1, 1,
         Date(2025, 1, 12)},
        {"month from the first of the month", "TimeSheet-Month", 1, kSelect, "1/8/2025",
         "3/15/2025", 1, 3, Date(2025, 1, 1)},
        {"day by day", "TimeSheet-Day", 1, kSelect, "1/8/2025", "1/10/2025", 1, 3,
         Date(2025, 1, 8)},
        {"quarter without a quarter drawn", "TimeSheet-Quarter", 1, kSelect, "1/8/2025",
         "12/31/2025", 1, 5, Date(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        MakeTimeLine(c.tasks, c.viewKey);
        // Both stored quarter lengths are cleared, so the quarter case has to find its pages
        // without one left by an earlier drawing.
        Timeline().QuarterDayCount = 0;
        Shared().TimeSheetQuarterDayCount = 0;
        ChooseRange(c.range, c.from, c.to);
        const std::optional<TimeSheetPageGrid> grid = CountedGrid();
        ASSERT_TRUE(grid) << c.name;
        EXPECT_EQ(*grid, (TimeSheetPageGrid{c.rowPages, c.columnPages, c.first})) << c.name;
    }
}

TEST_F(TimeSheetPrintRun, FontSizeAndOrientationSetTheRowsOfAPage) {
    struct Case {
        const char* size;
        bool portrait;
        float rows;
    };
    for (const Case& c : {Case{"6", true, 50}, Case{"6", false, 40}, Case{"8", false, 30},
                          Case{"10", true, 35}, Case{"10", false, 20}, Case{"12", true, 33}}) {
        MakeTimeLine(1);
        // No listed size gives 33 rows, so a 33 left after size 12 shows that the layout did not
        // touch it.
        Shared().TimeSheetRowsPerScreen = 33;
        ChooseFontSize(c.size);
        Dialog().Option2(c.portrait ? 0 : 1).SetValue(true);
        SetPrinterPageLayout();
        EXPECT_EQ(Shared().TimeSheetRowsPerScreen, c.rows) << c.size << " " << c.portrait;
        EXPECT_EQ(ThePrinter().Orientation(), c.portrait ? kPortrait : kLandscape);
    }
}

TEST_F(TimeSheetPrintRun, PagesPrintDownTheRowsThenAlongTimeWithTheirLabelsAndProgress) {
    MakeTimeLine(91);
    ChooseRange(kSelect, "1/8/2025", "1/18/2025");
    std::vector<std::string> progress;
    Events().EveryRun([&progress](int) {
        const std::string shown =
            F_PrinterDialog().Label5(0).Caption() + "/" + F_PrinterDialog().Label5(1).Caption();
        // Events can run several times for one page, so a caption is noted only when it changes.
        if (progress.empty() || progress.back() != shown) {
            progress.push_back(shown);
        }
    });
    const ViewState before = CurrentViewState();
    EXPECT_TRUE(PrintTimeSheet());
    ASSERT_EQ(Documents().size(), 1u);
    const std::vector<PrintedPage>& pages = Documents()[0].pages;
    ASSERT_EQ(pages.size(), 6u);
    // Three row pages for 91 tasks by two column pages for the dates make six, with the row number
    // running fastest.
    const char* labels[] = {"Page r1, c1", "Page r2, c1", "Page r3, c1",
                            "Page r1, c2", "Page r2, c2", "Page r3, c2"};
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(PageHasText(pages[page].items, labels[page])) << labels[page];
        EXPECT_EQ(pages[page].orientation, kPortrait);
    }
    EXPECT_EQ(progress.back(), " 6/ 6");
    EXPECT_NE(std::find(progress.begin(), progress.end(), " 1/ 6"), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), " 4/ 6"), progress.end());
    EXPECT_EQ(CurrentViewState(), before);
    // The pages were portrait, but the printer gets back the landscape it had before the run.
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
}

TEST_F(TimeSheetPrintRun, SelectPrintsFromItsAlignedFirstDateAndPutsTheViewDateBack) {
    // The view stands in June 2024, far from the selected dates, so a page date taken from the
    // view would show.
    MakeTimeLine(1, "TimeSheet-Week", Date(2024, 6, 3));
    ChooseRange(kSelect, "1/8/2025", "1/18/2025");
    std::map<std::string, double> pageStarts;
    Events().EveryRun([&pageStarts](int) {
        // emplace keeps the first date seen for a page number and ignores later ones, such as one
        // seen after the view date is put back.
        pageStarts.emplace(F_PrinterDialog().Label5(0).Caption(), kv::Shared().ViewStartDate);
    });
    EXPECT_TRUE(PrintTimeSheet());
    EXPECT_EQ(pageStarts[" 1"], Date(2025, 1, 5));
    EXPECT_EQ(pageStarts[" 2"], Date(2025, 1, 5) + Shared().TimeSheetColumns);
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 6, 3));
}

TEST_F(TimeSheetPrintRun, ABadSelectDatePrintsNothingAndPutsTheStateBack) {
    MakeTimeLine(1);
    ChooseRange(kSelect, "1/8/2025", "13/45/2025");
    const ViewState before = CurrentViewState();
    // Unreadable dates give false, whereas a cancelled or failed run returns true, as the tests
    // below expect.
    EXPECT_FALSE(PrintTimeSheet());
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(CurrentViewState(), before);
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
}

TEST_F(TimeSheetPrintRun, CancelDuringTheRunStopsAfterThePageBeingPrinted) {
    MakeTimeLine(91);
    Events().EveryRun([](int) {
        if (F_PrinterDialog().Label5(0).Caption() == " 2") {
            // The flag is set while page 2 is being printed. That page is still finished, so the
            // document holds two of the three pages.
            Printing().TimeSheetPrintCancel = -1;
        }
    });
    const ViewState before = CurrentViewState();
    EXPECT_TRUE(PrintTimeSheet());
    ASSERT_EQ(Documents().size(), 1u);
    EXPECT_EQ(Documents()[0].pages.size(), 2u);
    EXPECT_EQ(CurrentViewState(), before);
}

TEST_F(TimeSheetPrintRun, APrinterFailureShowsOneMessageAndPutsTheStateBack) {
    // 46 tasks make two pages, so a failure reported for each page would show two messages.
    MakeTimeLine(46);
    Printers().FailPrinting("out of paper");
    Boxes().QueueAnswer(1);
    const ViewState before = CurrentViewState();
    EXPECT_TRUE(PrintTimeSheet());
    EXPECT_TRUE(Documents().empty());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find("out of paper"), std::string::npos);
    EXPECT_EQ(CurrentViewState(), before);
    EXPECT_EQ(ThePrinter().Orientation(), kLandscape);
}

TEST_F(TimeSheetPrintRun, ASizeOutsideTheListKeepsTheRowsAndPrintsAtEightPoints) {
    MakeTimeLine(1);
    // Size 12 has to leave this row count alone, while the text falls back to 8 points.
    Shared().TimeSheetRowsPerScreen = 33;
    ChooseFontSize("12");
    EXPECT_TRUE(PrintTimeSheet());
    ASSERT_EQ(Documents().size(), 1u);
    ASSERT_EQ(Documents()[0].pages.size(), 1u);
    for (const DrawItem& item : Documents()[0].pages[0].items) {
        if (const auto* text = std::get_if<DrawnText>(&item); text && text->text == ".1 t0") {
            EXPECT_EQ(text->font.size, 8);
        }
    }
    // The loop passes when it meets no such text, so this check makes sure that the row was
    // printed.
    EXPECT_TRUE(PageHasText(Documents()[0].pages[0].items, ".1 t0"));
    EXPECT_EQ(Shared().TimeSheetRowsPerScreen, 33);
}

class TimeSheetPagePictures : public TimeSheetPrintRun {
  protected:
    QueuedFileDialogs& Dialogs() { return program_.Windows().fileDialogs; }
};

TEST_F(TimeSheetPagePictures, PreviewPagesAreFiledOneToNWithTheGridMaxima) {
    MakeTimeLine(46);
    ChooseRange(kSelect, "1/8/2025", "1/18/2025");
    // With -1 the pages go to the graphics folder under their own names; with 0, as in the last
    // test, the name comes from the file dialog.
    EXPECT_TRUE(SaveTimeSheetPagePictures(1, -1));
    // Two row pages for 46 tasks by two column pages for the dates make four files.
    for (int page = 1; page <= 4; ++page) {
        EXPECT_TRUE(std::filesystem::exists(Graphics() / ("time" + std::to_string(page) + ".bmp")))
            << page;
    }
    EXPECT_FALSE(std::filesystem::exists(Graphics() / "time5.bmp"));
    EXPECT_EQ(Shared().PreviewPageRows, 2);
    EXPECT_EQ(Shared().PreviewPageColumns, 2);
}

TEST_F(TimeSheetPagePictures, ThePictureTakesTheClassSizeInTheDialogsOrientation) {
    struct Case {
        const char* pageSize;
        bool portrait;
        double width;
        double height;
    };
    const double b = PictureScale("B");
    // The short side is 10000 times the class scale and the long side 11 / 8.5 of that, about
    // 12941 for A; the orientation decides which is the width. The tolerance of 1 allows for
    // rounding.
    for (const Case& c :
         {Case{"A", false, 10000 * 11 / 8.5, 10000}, Case{"A", true, 10000, 10000 * 11 / 8.5},
          Case{"B", false, b * 10000 * 11 / 8.5, b * 10000},
          Case{"B", true, b * 10000, b * 10000 * 11 / 8.5}}) {
        Dialog().Option2(c.portrait ? 0 : 1).SetValue(true);
        SizePagePicture(PictureScale(c.pageSize));
        const PictureBox& picture = F_MAIN1().Picture19;
        EXPECT_NEAR(picture.Width(), c.width, 1) << c.pageSize << " " << c.portrait;
        EXPECT_NEAR(picture.Height(), c.height, 1) << c.pageSize << " " << c.portrait;
        EXPECT_EQ(Shared().Options.PageOrientation, c.portrait ? "portrait" : "landscape");
    }
}

TEST_F(TimeSheetPagePictures, RowsScaleWithTheSizeClass) {
    MakeTimeLine(1);
    Shared().Options.PageSize = "B";
    ChooseFontSize("8");
    SetPicturePageRows();
    // The 45 rows of a printed portrait page at size 8 grow to 66 on a class B picture.
    EXPECT_EQ(Shared().TimeSheetRowsPerScreen, 66);
}

TEST_F(TimeSheetPagePictures, AWeekPageAcrossTwoMonthsNamesBoth) {
    // The page begins in January and reaches into February, so its heading has to name both
    // months.
    MakeTimeLine(1, "TimeSheet-Week", Date(2026, 1, 20));
    ChooseRange(kCurrent);
    EXPECT_TRUE(SaveTimeSheetPagePictures(1, -1));
    EXPECT_TRUE(PageHasText(F_MAIN1().Picture19.Items(), "Jan  2026 -> Feb  2026"));
}

TEST_F(TimeSheetPagePictures, APageFileThatCannotBeWrittenStopsTheRunWithOneMessage) {
    MakeTimeLine(1);
    ChooseRange(kSelect, "1/8/2025", "1/18/2025");
    // The folder is not created, so writing the first page fails. The message names site1.bmp, the
    // chosen name with the page number added.
    const std::filesystem::path missing = Folder() / "missing" / "site.bmp";
    Dialogs().QueueChoice(missing.string());
    Boxes().QueueAnswer(1);
    const ViewState before = CurrentViewState();
    EXPECT_TRUE(SaveTimeSheetPagePictures(1, 0));
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].prompt.find((Folder() / "missing" / "site1.bmp").string()),
              std::string::npos);
    // The dates would take two column pages; the maximum stays at 1 because the run ends at the
    // first file.
    EXPECT_EQ(Shared().PreviewPageColumns, 1);
    EXPECT_EQ(CurrentViewState(), before);
}

}  // namespace
}  // namespace kv::test
