// The grid and the tab control as real widgets: what they show, and the user's clicks, keys,
// scrolling and column drags reaching the controls' events.

#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "platform/keys.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/qt_colors.h"
#include "tests/platform/qt/paint_count.h"
#include "tests/platform/qt/qt_window.h"

namespace kv::test {
namespace {

using Log = std::vector<std::string>;

// Grid1: 8 rows of 240 twips (16 pixels), the header row twice as tall; 5 columns of 960
// twips (64 pixels).
class QtGrid : public QtWindow {
  protected:
    // At 15 twips to the pixel, 480 twips make the header 32 pixels high, which the pixel
    // positions in the tests rely on. Settle lets the widget take the new height before a test
    // measures or clicks.
    QtGrid() {
        grid.SetRowHeight(0, 480);
        Settle();
    }

    GridWidget& Shown() { return *static_cast<GridWidget*>(windows.Backend().WidgetOf(grid)); }
    // The middle of a cell while nothing is scrolled, in pixels.
    static QPoint Middle(int row, int col) {
        // Row 1 starts below the 32-pixel header, hence row - 1. Middle(2, 2) is x = 64 * 2 + 32 =
        // 160 and y = 32 + 16 + 8 = 56.
        return QPoint(64 * col + 32, 32 + 16 * (row - 1) + 8);
    }
    QImage Image() { return Shown().grab().toImage(); }
    static int DarkPixels(const QImage& image, const QRect& area) {
        int count = 0;
        // QRect's bottom() and right() are the last pixels inside it, so both loops include them:
        // QRect(64, 32, 63, 15) covers x 64 to 126 and y 32 to 46, one pixel short of the cell's
        // edge each way.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        return count;
    }
    void LogEvents() {
        grid.onMouseDown = Logs("MouseDown");
        grid.onMouseUp = Logs("MouseUp");
        grid.onClick = Logs("Click");
        grid.onLeaveCell = Logs("LeaveCell");
        grid.onEnterCell = Logs("EnterCell");
        grid.onRowColChange = Logs("RowColChange");
        grid.onScroll = Logs("Scroll");
        grid.onKeyDown = Logs("KeyDown");
    }

    FlexGrid& grid = form.Grid1;
};

TEST_F(QtGrid, TheGridShowsATallGreyHeaderRowAndBoldCells) {
    grid.SetTextMatrix(1, 1, "MMMM");
    grid.SetTextMatrix(2, 1, "MMMM");
    grid.SetCellBold(1, 1, true);
    grid.SetCol(2);  // the cursor's frame away from the texts
    EXPECT_EQ(Shown().geometry(), QRect(10, 270, 200, 80));
    const QImage image = Image();
    const QColor header = ToQColor(kButtonFace);
    EXPECT_EQ(image.pixelColor(100, 2), header);
    // With a header of the usual 16 pixels, y = 29 would fall in row 1 and be white, so this point
    // proves the extra height.
    EXPECT_EQ(image.pixelColor(100, 29), header) << "the header row is 32 pixels high";
    EXPECT_EQ(image.pixelColor(100, 34), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 40), header) << "the fixed column";
    // Both cells hold the same text, so the weight of the letters alone can make the counts
    // differ. The check that plain is above zero shows that text was painted at all.
    const int bold = DarkPixels(image, QRect(64, 32, 63, 15));
    const int plain = DarkPixels(image, QRect(64, 48, 63, 15));
    EXPECT_GT(plain, 0);
    EXPECT_GT(bold, plain);
}

TEST_F(QtGrid, AClickOnACellSelectsItWithTheGridsEvents) {
    LogEvents();
    QTest::mouseClick(&Shown(), Qt::LeftButton, {}, Middle(2, 2));
    EXPECT_EQ(log,
              (Log{"MouseDown", "LeaveCell", "EnterCell", "RowColChange", "MouseUp", "Click"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(grid.HasFocus());
}

TEST_F(QtGrid, ADraggedColumnBorderReadsBackWithoutEvents) {
    LogEvents();
    // Columns 0 and 1 are 64 pixels wide each, so the border lies at x = 128. The width follows
    // the release at +20 pixels, not the move at +10: 960 + 20 * 15 = 1260 twips.
    const QPoint border(128, 10);  // the right border of column 1, in the header row
    QTest::mousePress(&Shown(), Qt::LeftButton, {}, border);
    QTest::mouseMove(&Shown(), border + QPoint(10, 0));
    QTest::mouseRelease(&Shown(), Qt::LeftButton, {}, border + QPoint(20, 0));
    EXPECT_EQ(grid.ColWidth(1), 960 + 20 * 15);
    EXPECT_TRUE(log.empty());
}

TEST_F(QtGrid, ArrowKeysAndTheScrollBarGoThroughTheGrid) {
    grid.SetFocus();
    LogEvents();
    QTest::keyClick(&Shown(), Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(log, (Log{"KeyDown", "LeaveCell", "EnterCell", "RowColChange"}));
    QScrollBar* bar = nullptr;
    // The grid may own a horizontal bar as well, so the vertical one is picked by its orientation.
    for (QScrollBar* child : Shown().findChildren<QScrollBar*>()) {
        if (child->orientation() == Qt::Vertical) {
            bar = child;
        }
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "eight rows do not fit";
    log.clear();
    bar->setValue(4);
    EXPECT_EQ(grid.TopRow(), 4);
    EXPECT_EQ(log, Log{"Scroll"});
    // The other direction: a top row set by code reaches the bar once the loop has run.
    grid.SetTopRow(2);
    Settle();
    EXPECT_EQ(bar->value(), 2);
}

TEST_F(QtGrid, AGridFilledAgainAsItWasIsNotPaintedAgainAndAChangeIsPaintedOnce) {
    // Clears the grid and writes each cell outside row 0 and column 0 anew; the argument goes into
    // row 3, column 2 alone. A refill with "cell" thus ends with the contents it began with,
    // although each cell was emptied on the way.
    const auto fill = [this](const std::string& last) {
        grid.Clear();
        for (int row = 1; row < grid.Rows(); ++row) {
            for (int col = 1; col < grid.Cols(); ++col) {
                grid.SetTextMatrix(row, col, row == 3 && col == 2 ? last : "cell");
            }
        }
    };
    // Changes made outside a handler show one pass of the loop later.
    const auto settle = [] {
        Settle();
        Settle();
    };
    fill("cell");
    settle();
    // Counting starts after the first fill was painted. The count is not reset later, so the
    // expected 0, 1 and 2 are running totals.
    PaintCount paints(Shown());
    fill("cell");
    settle();
    EXPECT_EQ(paints.count, 0);
    fill("other");
    settle();
    EXPECT_EQ(paints.count, 1);
    grid.SetTopRow(3);
    settle();
    EXPECT_EQ(paints.count, 2) << "scrolled";
}

TEST_F(QtGrid, TheTabBarOpensATabAndShowsOnlyItsPage) {
    std::vector<int> previous;
    // The handler is given the tab that was left, not the one opened: going from tab 0 to tab 1
    // records 0.
    form.SSTab1.onClick = [&](int tab) { previous.push_back(tab); };
    auto* tabs = static_cast<TabWidget*>(windows.Backend().WidgetOf(form.SSTab1));
    QTabBar& bar = tabs->Bar();
    QWidget* onSecond = windows.Backend().WidgetOf(form.Text3);
    EXPECT_EQ(bar.count(), 4);
    EXPECT_EQ(bar.tabText(1), QStringLiteral("Second"));
    // Text3 sits directly in the tab widget, with no page widget between, so its own visibility
    // has to change with the open tab.
    EXPECT_EQ(onSecond->parentWidget(), tabs);
    EXPECT_FALSE(onSecond->isVisible());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(form.SSTab1.Tab(), 1);
    EXPECT_EQ(previous, std::vector<int>{0});
    EXPECT_TRUE(onSecond->isVisible());
    form.SSTab1.SetTab(3);
    EXPECT_EQ(bar.currentIndex(), 3);
    EXPECT_FALSE(onSecond->isVisible());
}

}  // namespace
}  // namespace kv::test
