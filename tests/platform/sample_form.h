/*
 * Builds a form whose constructor sets the design state the tests count on, and services that run
 * it without a real window system. SampleWindow joins the two and shows the form, so a test starts
 * with a loaded window; other fixtures can take SampleForm alone and supply their own services.
 * Expected values in the tests rest on this state, so a changed caption, count or size here can
 * break them.
 */
#pragma once
// A window with one control of every kind, and headless services with a fake clock, for the
// tests of the window-system layer. Handlers append to a log so a test can check the order
// in which events fire.

#include <string>
#include <vector>

#include "base/day_number.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/window_system.h"

namespace kv::test {

// Each member is built from the one before, so the order must stay: the clock, the windows that
// take it, then the scope over their services. They are destroyed in reverse.
struct HeadlessServices {
    FakeClock clock{DateValue(DayNumberFromDate(2024, 3, 15), TimeFraction(9, 30, 0))};
    HeadlessWindowSystem windows{clock};
    PlatformScope scope{windows.Services()};
};

class SampleForm : public Form {
  public:
    SampleForm() : Form("F_Sample") {
        SetCaption("Sample");
        Move(0, 0, 6000, 4500);
        Text1.SetText("design text");
        Text1.SetTabIndex(2);
        Text2.SetTabIndex(1);
        Label1.SetCaption("Name");
        Command1.SetCaption("OK");
        Command1.SetToolTipText("Close the window");
        Frame1.SetCaption("Units");
        Check1.SetCaption("Check");
        Option1.AddDesignElement(0).SetCaption("Days");
        Option1.AddDesignElement(1).SetCaption("Hours");
        Option1(0).SetValue(true);
        // Inside the frame these two form a group apart from Option1, which stays on the form.
        Option2.SetContainer(&Frame1);
        Option3.SetContainer(&Frame1);
        List1.AddItem("alpha");
        List1.AddItem("beta");
        List1.AddItem("gamma");
        Combo1.AddItem("one");
        Combo1.AddItem("two");
        HScroll1.SetMax(100);
        Timer1.SetEnabled(false);
        Picture1.Move(0, 0, 1560, 1060);
        Label11.AddDesignElement(0).Move(0, 0, 825, 240);
        m_File.SetCaption("&File");
        m_Open.SetCaption("&Open");
        m_Sep.SetCaption("-");
        m_Save.SetCaption("&Save");
        m_Popup.SetCaption("PopUp1");
        m_Popup.SetVisible(false);
        m_PopFirst.SetCaption("First");
        m_PopSecond.SetCaption("Second");
        DTPicker1.Move(3000, 3000, 1800, 330);
        DTPicker1.SetValue(DayNumberFromDate(2024, 3, 1));
        // Five rows of 240 twips fit: the header and rows 1 to 4.
        Grid1.Move(0, 0, 3000, 1200);
        Grid1.SetRows(8);
        Grid1.SetCols(5);
        Grid1.SetTextMatrix(0, 1, "Name");
        SSTab1.SetTabs(4);
        SSTab1.SetTabsPerRow(2);
        SSTab1.SetTabCaption(1, "Second");
        // Tab 0 is open at first, so Text3 on tab 1 starts out of the user's reach.
        SSTab1.PutOnTab(1, Text3);
    }

    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    Frame Frame1{*this, "Frame1"};
    CheckBox Check1{*this, "Check1"};
    ControlArray<OptionButton> Option1{*this, "Option1"};
    OptionButton Option2{*this, "Option2"};
    OptionButton Option3{*this, "Option3"};
    ListBox List1{*this, "List1"};
    ComboBox Combo1{*this, "Combo1"};
    HScrollBar HScroll1{*this, "HScroll1"};
    StatusBar StatusBar1{*this, "StatusBar1"};
    Timer Timer1{*this, "Timer1"};
    PictureBox Picture1{*this, "Picture1"};
    Line Line1{*this, "Line1"};
    ControlArray<Label> Label11{*this, "Label11"};
    MenuItem m_File{*this, "m_File"};
    // An entry of a menu is built from its parent, so m_File must be declared above it.
    MenuItem m_Open{m_File, "m_Open"};
    MenuItem m_Sep{m_File, "m_Sep"};
    MenuItem m_Save{m_File, "m_Save"};
    MenuItem m_Popup{*this, "m_Popup"};
    MenuItem m_PopFirst{m_Popup, "m_PopFirst"};
    MenuItem m_PopSecond{m_Popup, "m_PopSecond"};
    DatePicker DTPicker1{*this, "DTPicker1"};
    FlexGrid Grid1{*this, "Grid1"};
    TabControl SSTab1{*this, "SSTab1"};
    TextBox Text3{*this, "Text3"};
};

// Services, a loaded and shown sample window and an event log.
class SampleWindow {
  public:
    SampleWindow() { form.Show(); }

    // A handler that logs what.
    auto Logs(std::string what) {
        // The handler owns a copy of what but only points to this window, so it must not run once
        // the window is gone. It accepts and ignores whatever arguments an event passes.
        return [this, what](auto&&...) { log.push_back(what); };
    }

    // Must stay above form: members are built in this order and destroyed in reverse, so the
    // services last for the form's whole life.
    HeadlessServices services;
    SampleForm form;
    std::vector<std::string> log;
};

}  // namespace kv::test
