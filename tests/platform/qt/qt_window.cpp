/*
 * Lays out the sample window on the real Qt window system, shows it and lets Qt handle what is
 * queued, so a test body starts with live widgets; the destructor hides the form again.
 */
#include "tests/platform/qt/qt_window.h"

#include <QCoreApplication>

namespace kv::test {

// Static, so both outlive each fixture's windows member, which is built from them.
int QtWindow::argc = 1;
char* QtWindow::argv[] = {nullptr};

QtWindow::QtWindow() {
    // Larger than the sample's own 6000 by 4500, to hold this layout: SSTab1 ends at 5700 + 3000 =
    // 8700.
    form.Move(0, 0, 9000, 6000);
    form.Text1.Move(150, 150, 1500, 300);
    form.Text2.Move(150, 600, 1500, 300);
    form.Label1.Move(1800, 150, 1200, 300);
    form.Command1.Move(1800, 600, 1200, 450);
    form.Frame1.Move(3150, 150, 2400, 1500);
    form.Option2.Move(150, 300, 1500, 300);
    form.Option3.Move(150, 750, 1500, 300);
    form.Check1.Move(150, 1200, 1500, 300);
    form.Option1(0).Move(150, 1650, 1500, 300);
    form.Option1(1).Move(150, 2100, 1500, 300);
    form.List1.Move(1800, 1200, 1200, 900);
    form.Combo1.Move(3150, 1800, 1500, 315);
    form.HScroll1.Move(150, 2550, 3000, 255);
    form.StatusBar1.Move(0, 3600, 6000, 300);
    form.Picture1.Move(5700, 150, 3000, 1500);
    form.Line1.SetX1(150);
    form.Line1.SetY1(3000);
    form.Line1.SetX2(3150);
    form.Line1.SetY2(3300);
    form.Label11(0).Move(3300, 2550, 1200, 300);
    form.Grid1.Move(150, 4050, 3000, 1200);
    form.SSTab1.Move(5700, 1800, 3000, 1500);
    form.Text3.Move(150, 600, 1500, 300);
    form.Show();
    Settle();
}

QtWindow::~QtWindow() {
    form.Hide();
}

void QtWindow::Settle() {
    QCoreApplication::processEvents();
}

}  // namespace kv::test
