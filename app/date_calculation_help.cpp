/*
 * Builds the fixed help text on ASAP and ALAP, puts it in the window's label at load, and shows
 * the window. The install step has to come before the window first loads, or the label is not
 * given this text.
 */
#include "app/date_calculation_help.h"

#include <string>

#include "app/window_placement.h"
#include "forms/f_asap.h"

namespace kv {

namespace {

std::string HelpText() {
    const char* lines[] = {
        "     ASAP = 'As Soon As Possible'       ALAP = 'As Late As Possible' ",
        "",
        "1.) SET NEW TASKS TO ASAP or ALAP will control which way any added ",
        "    tasks are handled.",
        "",
        "2.) SET ALL TASKS TO ASAP will change the setting for all",
        "    existing tasks to ASAP.",
        "",
        "3.) MAKE SELECTED TASK ASAP or ALAP will change the state of only the",
        "    currently selected task.",
        "",
        "        NOTE - for 2 and 3 the EXECUTE Button must be pressed.",
    };
    std::string text = lines[0];
    // Starts at 1 because the first line is already in the text: twelve lines give eleven breaks,
    // and an empty entry puts two breaks together.
    for (size_t index = 1; index < std::size(lines); ++index) {
        // Line feed first, as the window always had it.
        text += std::string("\n\r") + lines[index];
    }
    return text + "\r";
}

void LoadDateCalculationHelp() {
    F_ASAPForm& form = Forms().Instance<F_ASAPForm>();
    CentreOnScreen(form);
    form.Label1.SetCaption(HelpText());
}

}  // namespace

void InstallDateCalculationHelp() {
    Forms().Instance<F_ASAPForm>().onLoad = LoadDateCalculationHelp;
}

void ShowDateCalculationHelp() {
    F_ASAPForm& form = Forms().Instance<F_ASAPForm>();
    // A window not yet loaded is left to the load handler, which centres it.
    if (form.IsLoaded()) {
        CentreOnScreen(form);
    }
    form.Show();
}

}  // namespace kv
