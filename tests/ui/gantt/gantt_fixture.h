/*
 * Sets up a project with the Gantt view's options in a known state and turns the drawing on a
 * canvas into short texts that tests can compare. A test calls Open with its tasks, changes
 * options or records if needed, calls ShowView, and then reads Drawn, which passes each stored
 * item to the Describe overload for its type. Positions go back from the canvas's own units to
 * chart units there, so the expected values do not depend on the size of the window. Paper can be
 * read the same way, because Drawn takes any canvas.
 */
#pragma once
// An open subproject shown in the main window's Gantt view (display size level 1 unless said,
// 12 rows of 20 days), and what a canvas holds read back in chart units as one text each
// ("box 50 20 30 10 red w2 /=", "line 70 20 70 140 black dot", "text 51 31  15").

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/planning/task_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_gantt_run.h"
#include "ui/gantt/gantt_state.h"
#include "ui/gantt/gantt_view.h"

namespace kv::test {

// A free function because the tables of parameterized tests are built outside the fixture, where
// its protected Date cannot be reached.
inline double Day(int year, int month, int day) {
    return DayNumberFromDate(year, month, day);
}

// A task alone in its grid row, from the start for so many days.
inline TaskPlan Dated(std::string description, int16_t row, double start, int16_t days) {
    TaskPlan task = Task(std::move(description), row, 0);
    task.start = start;
    // The first day counts: 46 days from 15 March end 45 days after it.
    task.days = days;
    return task;
}

// A table row's name as the test's name.
template <typename Case>
std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest takes letters, digits and underscores here and refuses a name used twice in one
    // suite, so the name field of a table row must keep to that.
    return info.param.name;
}

class GanttTest : public OpenProjectTest<UiGanttRun> {
  protected:
    GanttTest() {
        RecordServicesAbove(UiGanttRun::kLevel, calls);
        RecordChartViewsAbove(UiGanttRun::kLevel, calls);
        Shared().Options.TaskNumberingStyle = 2;
        Shared().Options.DisplaySummaryInformation = -1;
        // Nonzero gives one column a day and 0 one column a week; -1 is the value for true in
        // these options.
        Shared().Options.GanttScaleDays = -1;
        F_MAIN1().m1_MarkGanttCompletion.SetChecked(false);
    }

    static PictureBox& Canvas() { return F_MAIN1().Picture1; }
    static double Date(int year, int month, int day) { return Day(year, month, day); }

    // One subproject of these tasks and row titles, with the cells in display order.
    void Open(const std::vector<TaskPlan>& tasks, const std::vector<std::string>& rows = {}) {
        MakeProject("gantt", {{"One", tasks, rows}});
        // Has to follow MakeProject, since it works on the cells of the project just made.
        NormalizeCellPositions();
    }

    // The edit changes a local record and takes effect with Write. A chart already drawn does not
    // follow by itself, so edit before ShowView.
    void EditTask(int16_t task, const std::function<void(TaskRecord&)>& edit) {
        TaskRecord record = work_.current.tasks.Read(task);
        edit(record);
        work_.current.tasks.Write(task, record);
    }

    void ShowView(int16_t level = 1) {
        // The level is set first because the opening takes its row and column counts from it. A
        // call without an argument puts it back to 1.
        Shared().DisplaySizeLevel = level;
        ShowGanttView();
    }

    // What is drawn on a canvas, in order; `kinds` filters by the first word.
    static std::vector<std::string> Drawn(const kv::Canvas& canvas,
                                          std::string_view kinds = "box line text") {
        std::vector<std::string> drawn;
        for (const DrawItem& item : canvas.Items()) {
            // The lambda is generic so that overload resolution picks the Describe for each
            // alternative; a new kind of DrawItem without an overload will not compile. The type
            // is written kv::Canvas because the static method Canvas hides the class name in here.
            const std::string text =
                std::visit([&canvas](const auto& i) { return Describe(canvas, i); }, item);
            // The first word is looked up as a substring of the filter: "line" is found in "box
            // line text", while "image" is not, so images are left out unless asked for.
            if (kinds.find(text.substr(0, text.find(' '))) != std::string_view::npos) {
                drawn.push_back(text);
            }
        }
        return drawn;
    }
    static std::vector<std::string> Drawn(std::string_view kinds = "box line text") {
        return Drawn(Canvas(), kinds);
    }

    static bool Has(const std::vector<std::string>& drawn, const std::string& item) {
        // The whole text must match, with pen and fill: a bar expected as "box 50 20 30 10 navy"
        // is not found once it is drawn solid.
        return std::find(drawn.begin(), drawn.end(), item) != drawn.end();
    }
    // The items that start with the prefix.
    static std::vector<std::string> Starting(const std::vector<std::string>& drawn,
                                             const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& item : drawn) {
            // A search from the end limited to position 0 tests the prefix alone.
            if (item.rfind(prefix, 0) == 0) {
                found.push_back(item);
            }
        }
        return found;
    }

    static std::string Number(double value) {
        // Converting to chart units can leave a small error, so 59.99996 is taken as 60. The
        // comparison with zero below also catches negative zero, which would otherwise print as
        // "-0".
        const double rounded = std::round(value * 1000) / 1000;
        std::ostringstream out;
        out << (rounded == 0 ? 0.0 : rounded);
        return out.str();
    }

    std::vector<std::string> calls;

  private:
    static std::string ColourName(Color colour) {
        if (colour == QBColor(0)) {
            return "black";
        }
        if (colour == QBColor(1)) {
            return "navy";
        }
        if (colour == QBColor(12)) {
            return "red";
        }
        std::ostringstream out;
        // Other colours come out in hex, so an unexpected one can be read from the failure
        // message.
        out << std::hex << colour;
        return out.str();
    }
    static std::string Pen(int width, DrawStyle style) {
        // A pen one unit wide and solid adds nothing, so the plain case stays short; of the line
        // styles only Dot is named.
        return (width == 1 ? "" : " w" + std::to_string(width)) +
               (style == DrawStyle::Dot ? " dot" : "");
    }
    static std::string Fill(const DrawnBox& box) {
        switch (box.fill) {
            case FillStyle::Solid:
                // "/=" says that the fill has the colour of the outline, which is how a finished
                // bar looks.
                return box.fillColor == box.outline ? " /=" : " /solid";
            case FillStyle::DiagonalCross:
                return " /x";
            case FillStyle::Transparent:
                return "";
        }
        return "";
    }
    static std::string Describe(const kv::Canvas& c, const DrawnLine& line) {
        return "line " + Number(c.UserX(line.x1)) + " " + Number(c.UserY(line.y1)) + " " +
               Number(c.UserX(line.x2)) + " " + Number(c.UserY(line.y2)) + " " +
               ColourName(line.color) + Pen(line.penWidth, line.style);
    }
    static std::string Describe(const kv::Canvas& c, const DrawnBox& box) {
        // Boxes are stored by their corners but told as left, top, width and height: corners at x
        // 50 and 80 give a width of 30.
        return "box " + Number(c.UserX(box.left)) + " " + Number(c.UserY(box.top)) + " " +
               Number(c.UserX(box.right) - c.UserX(box.left)) + " " +
               Number(c.UserY(box.bottom) - c.UserY(box.top)) + " " + ColourName(box.outline) +
               Pen(box.penWidth, box.style) + Fill(box);
    }
    static std::string Describe(const kv::Canvas& c, const DrawnText& text) {
        return "text " + Number(c.UserX(text.x)) + " " + Number(c.UserY(text.y)) + " " + text.text;
    }
    static std::string Describe(const kv::Canvas& c, const DrawnImage& image) {
        return "image " + Number(c.UserX(image.x)) + " " + Number(c.UserY(image.y));
    }
};

}  // namespace kv::test
