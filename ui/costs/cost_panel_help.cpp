/*
 * Builds the help text for the cost panel's open tab and shows it in a label that fills the help
 * window. Showing the window runs its load handler if it is not loaded yet, which sizes the label
 * and then sets the text. InstallCostPanelHelpHandlers must therefore run before the first show.
 * The text is a snapshot: after a change of tab it stays as it was until SetCostPanelHelpText is
 * called again.
 */
#include "ui/costs/cost_panel_help.h"

#include <string>
#include <vector>

#include "forms/f_estimate_help.h"
#include "forms/f_timeline2.h"
#include "ui/costs/cost_grid_editors.h"

namespace kv {

namespace {

// The tab's help, one entry a line; the empty entries are its blank lines.
std::vector<const char*> HelpLines(int tab) {
    // The tab numbers must match those OpenCostTab returns; any other number gives no lines, which
    // leaves the label empty. The entries are string literals, so the pointers stay valid after
    // the return.
    switch (tab) {
        case 0:
            return {
                "To add a Resource to the task, select from the Drop-Down List under "
                "'Description'",
                "",
                "To delete a resource right-click that row",
                "",
                "Any field can be edited.",
                "",
                "",
                ""};
        case 1:
            return {
                "To add an Expenditure to the task, select from the Drop-Down List under "
                "'Description'",
                "",
                "To delete an Expenditure right-click that row",
                "",
                "Any field can be edited.",
                "",
                "",
                ""};
        case 2:
            return {"To define a Resource for the project, type in any unused 'Description' field.",
                    "",
                    "To delete a resource delete it's Description",
                    "",
                    "'Cost' is how much the resource is paid or costs per hour",
                    "",
                    "'Max' is the total number available at any one time of that resource",
                    ""};
        case 3:
            return {
                "To define an Expenditure for the project, type in any unused 'Description' "
                "field.",
                "",
                "To delete an Expenditure delete it's Description",
                "",
                "'Cost' is how much the Expenditure costs per use",
                "",
                ""};
        default:
            return {};
    }
}

void FitLabelToWindow() {
    F_EstimateHelpForm& help = Forms().Instance<F_EstimateHelpForm>();
    help.Label1.Move(0, 0, help.Width(), help.Height());
}

}  // namespace

void SetCostPanelHelpText() {
    const std::vector<const char*> lines = HelpLines(OpenCostTab());
    std::string text;
    for (size_t line = 0; line < lines.size(); ++line) {
        // The break goes before each line but the first, so trailing empty entries still count:
        // tab 2's eight entries give seven breaks, the last of them ending the text.
        text += line == 0 ? "" : "\r\n";
        text += lines[line];
    }
    // Also from the window's own Load, so it must not load the window.
    Forms().Instance<F_EstimateHelpForm>().Label1.SetCaption(text);
}

void ShowCostPanelHelp() {
    F_EstimateHelp().Show();
}

void InstallCostPanelHelpHandlers() {
    // Handlers are attached through Instance, as in SetCostPanelHelpText, so that installing them
    // does not load the window before its onLoad is set.
    F_EstimateHelpForm& help = Forms().Instance<F_EstimateHelpForm>();
    help.onLoad = [] {
        FitLabelToWindow();
        SetCostPanelHelpText();
    };
    help.onResize = FitLabelToWindow;
}

}  // namespace kv
