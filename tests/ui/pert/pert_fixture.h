/*
 * Sets up shared state and a canvas for chart tests and turns the recorded drawing into strings
 * that can be compared. A test calls Open, which builds the project and sets the used area, then
 * runs the code it checks, and then reads the canvas through Drawn or Texts. Positions are kept in
 * twips and converted when the strings are made, so the canvas must still have the scale it was
 * drawn at. One cell is 100 units wide and high.
 */
#pragma once
// An open subproject beside the PERT canvas of 4 x 4 visible cells, scaled as the view scales
// it, and what is drawn there read back in cell units as one text each ("line 5 52 75 52
// black", "box 0 0 100 100 blue w2", "text 6 16 1) Dig"), colours named where the chart uses
// them.

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/map_grid.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/color.h"
#include "tests/support/chart_views_above.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_pert_run.h"

namespace kv::test {

class PertTest : public OpenProjectTest<UiPertRun> {
  protected:
    PertTest() {
        RecordServicesAbove(UiPertRun::kLevel, calls);
        RecordChartViewsAbove(UiPertRun::kLevel, calls);
        SharedState& shared = Shared();
        // The cell counts and the scale belong together: 4 cells of 100 units and a margin of 10
        // on either side span 420 units, from -10 to 410.
        shared.MapVisibleColumns = 4;
        shared.MapVisibleRows = 4;
        Canvas().Scale(-10, -10, 410, 410);
    }

    static PictureBox& Canvas() { return F_MAIN1().Picture1; }

    // One subproject of these tasks and row titles, the used rows and columns counted.
    void Open(const std::vector<TaskPlan>& tasks, const std::vector<std::string>& rows = {}) {
        MakeProject("pert", {{"One", tasks, rows}});
        SharedState& shared = Shared();
        // Columns start at 1, so a map without tasks still has one used column, while rows start
        // at the number of titles and may be 0. Task positions count from 0, hence the + 1: a task
        // at column 9 and row 11 makes at least 10 columns and 12 rows.
        int16_t columns = 1;
        int16_t used = static_cast<int16_t>(rows.size());
        for (const TaskPlan& task : tasks) {
            columns = std::max<int16_t>(columns, static_cast<int16_t>(task.col + 1));
            used = std::max<int16_t>(used, static_cast<int16_t>(task.row + 1));
        }
        shared.UsedColumnCount = columns;
        shared.LabelRowCount = used;
    }

    // The record is a copy, so a change to it reaches the project only through WriteTask. Tasks
    // count from 1.
    TaskRecord ReadTask(int16_t task) { return work_.current.tasks.Read(task); }
    void WriteTask(int16_t task, const TaskRecord& record) {
        work_.current.tasks.Write(task, record);
    }

    // What is drawn, in order; `kinds` filters by the first word ("box", "line", "text").
    static std::vector<std::string> Drawn(std::string_view kinds = "box line text") {
        std::vector<std::string> drawn;
        for (const DrawItem& item : Canvas().Items()) {
            const std::string text = std::visit([](const auto& i) { return Describe(i); }, item);
            // The first word is looked up inside kinds, so images are left out unless kinds names
            // them.
            if (kinds.find(text.substr(0, text.find(' '))) != std::string_view::npos) {
                drawn.push_back(text);
            }
        }
        return drawn;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawItem& item : Canvas().Items()) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }

    static std::string Number(double value) {
        const double rounded = std::round(value * 1000) / 1000;
        std::ostringstream out;
        // Rounding a tiny negative such as -0.0004 gives minus zero, which would print as -0; the
        // comparison turns it into 0.
        out << (rounded == 0 ? 0.0 : rounded);
        return out.str();
    }

    std::vector<std::string> calls;

  private:
    static std::string ColourName(Color colour) {
        if (colour == QBColor(0)) {
            return "black";
        }
        if (colour == QBColor(9)) {
            return "blue";
        }
        if (colour == QBColor(12)) {
            return "red";
        }
        std::ostringstream out;
        out << std::hex << colour;
        return out.str();
    }
    static std::string X(double twips) { return Number(Canvas().UserX(twips)); }
    static std::string Y(double twips) { return Number(Canvas().UserY(twips)); }
    static std::string Width(int pen) { return pen == 1 ? "" : " w" + std::to_string(pen); }

    static std::string Describe(const DrawnLine& line) {
        return "line " + X(line.x1) + " " + Y(line.y1) + " " + X(line.x2) + " " + Y(line.y2) + " " +
               ColourName(line.color) + Width(line.penWidth);
    }
    static std::string Describe(const DrawnBox& box) {
        // The size is the difference of two converted edges, which cancels the -10 origin of the
        // scale.
        return "box " + X(box.left) + " " + Y(box.top) + " " +
               Number(Canvas().UserX(box.right) - Canvas().UserX(box.left)) + " " +
               Number(Canvas().UserY(box.bottom) - Canvas().UserY(box.top)) + " " +
               ColourName(box.outline) + Width(box.penWidth);
    }
    static std::string Describe(const DrawnText& text) {
        return "text " + X(text.x) + " " + Y(text.y) + " " + text.text;
    }
    static std::string Describe(const DrawnImage& image) {
        return "image " + X(image.x) + " " + Y(image.y);
    }
};

}  // namespace kv::test
