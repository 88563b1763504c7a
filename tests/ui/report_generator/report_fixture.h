#pragma once
// A project open at the report generator's test level, with the report generator loaded, and
// the report line store read back as trimmed lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/f_report_generator.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"
#include "tests/support/ui_report_generator_run.h"
#include "ui/report_generator/report_state.h"

namespace kv::test {

class ReportTest : public OpenProjectTest<UiReportGeneratorRun> {
  protected:
    ReportTest() { RecordServicesAbove(Level::UiReportGenerator, calls_); }

    F_ReportGeneratorForm& Window() { return F_ReportGenerator(); }

    // Subproject s at list position p for each (p, s).
    void ListInOrder(const std::vector<int16_t>& subprojects) {
        for (size_t position = 1; position <= subprojects.size(); ++position) {
            Shared().SubprojectAtPosition[position] = subprojects[position - 1];
        }
    }

    void Tick(CheckBox& box, bool ticked) {
        box.SetValue(ticked ? CheckState::Checked : CheckState::Unchecked);
    }

    // The store's lines 1 to its count, trailing blanks cut.
    std::vector<std::string> StoredLines() {
        std::vector<std::string> lines;
        const ReportLineStore& store = ReportGenerator().Store;
        for (int32_t n = 1; n <= store.LineCount(); ++n) {
            std::string line = store.Line(n);
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(line);
        }
        return lines;
    }

    // What the report generator asked of the folders above it.
    std::vector<std::string> calls_;
};

}  // namespace kv::test
