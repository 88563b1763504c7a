/*
 * Each stub appends its name, and its argument after a blank, to one list in the order of the
 * calls, so a test can compare what a command set off without the real operations running.
 */
#pragma once
// The main window's fixture with every operation its commands call recorded in `calls`, the
// settings write among them.

#include <string>

#include "tests/ui/main/main_window_test.h"

namespace kv::test {

class CommandsTest : public MainWindowTest {
  protected:
    CommandsTest() {
        UpwardServices& s = Upward();
        // The three makers fit the three signatures in the table. A stub keeps the fixture's
        // address and the bare pointer to its name, so the fixture must outlive every call through
        // the table and the name should be a literal. An argument joins the name: RepositionTasks
        // called with 2 is recorded as "RepositionTasks 2".
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        auto recordNumber = [this](const char* name) {
            return [this, name](int16_t value) {
                calls.push_back(std::string(name) + " " + std::to_string(value));
            };
        };
        auto recordText = [this](const char* name) {
            return [this, name](const std::string& text) {
                calls.push_back(std::string(name) + " " + text);
            };
        };
        s.SaveSettings = record("SaveSettings");
        s.OpenTimelineView = record("OpenTimelineView");
        s.ExportCsv = record("ExportCsv");
        s.ExportMpx = record("ExportMpx");
        s.ExportMsProjectCsv = record("ExportMsProjectCsv");
        s.PreparePertPrinting = recordNumber("PreparePertPrinting");
        s.OpenPrinterDialog = record("OpenPrinterDialog");
        s.SetTimelineRowMode = recordText("SetTimelineRowMode");
        s.OpenReportGeneratorFromDetail = record("OpenReportGeneratorFromDetail");
        s.ShowCalendarPicker = recordNumber("ShowCalendarPicker");
        s.OpenTaskCosts = record("OpenTaskCosts");
        s.SelectCostPanelTab = recordNumber("SelectCostPanelTab");
        s.RepositionTasks = recordNumber("RepositionTasks");
    }

    // The calls a command made, the fixture's earlier ones left out.
    std::vector<std::string> CallsOf(const std::function<void()>& command) {
        calls.clear();
        command();
        // Returned by value, so the clear in a later run leaves an earlier result whole.
        return calls;
    }
};

}  // namespace kv::test
