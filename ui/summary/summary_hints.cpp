/*
 * Gives the summary window's controls a mouse-move handler that writes a hint into the hint bar.
 * Fixed hints are plain texts, while hints that depend on a caption are functions run at each
 * move, so they follow later changes of the captions. The form's own background and its larger
 * areas write a blank or empty hint, which removes the one left by the control the mouse came
 * from.
 */
#include "ui/summary/summary_hints.h"

#include <functional>
#include <string>

#include "base/fixed_text.h"
#include "forms/f_summary.h"
#include "ui/planning/hint_bar.h"

namespace kv {

namespace {

void ShowHintOnMouseMove(Control& control, std::function<std::string()> hint) {
    // The function is moved into the handler, which owns it from then on and calls it at every
    // move rather than once now.
    control.onMouseMove = [hint = std::move(hint)](int, int, double, double) {
        SetHintBar(hint(), "");
    };
}

// Keeps the pointer, not a copy of the text, so the hint must stay valid as long as the control;
// the string literals passed here do.
void ShowHintOnMouseMove(Control& control, const char* hint) {
    ShowHintOnMouseMove(control, [hint] { return std::string(hint); });
}

}  // namespace

void InstallSummaryHints() {
    F_SummaryForm& form = Forms().Instance<F_SummaryForm>();
    form.onMouseMove = [](int, int, double, double) { SetHintBar(" ", ""); };
    ShowHintOnMouseMove(form.Frame2, "");
    ShowHintOnMouseMove(form.MSFlexGrid1, "");
    ShowHintOnMouseMove(form.Toolbar1, "");
    ShowHintOnMouseMove(form.Label3, "Click to indicate project as 'Important'.");
    ShowHintOnMouseMove(form.Command2(0), "Click to create a new project entry.");
    ShowHintOnMouseMove(form.Command2(1), "Click to delete highlighted project.");
    ShowHintOnMouseMove(form.Command2(2),
                        "Click to export the highlighted project to a separate file.");
    ShowHintOnMouseMove(form.Text2, "Comments/description of Project (up to 1000 characters.)");
    ShowHintOnMouseMove(form.Text5,
                        "Enter project title here or double-click for detail schedule.");
    ShowHintOnMouseMove(form.Text6, "Click here to activate Start-Date-Picker");
    ShowHintOnMouseMove(form.Text9, "Click here to activate Start-Hour-Picker");
    ShowHintOnMouseMove(form.Text8, "Click here to activate End-Date-Picker");
    ShowHintOnMouseMove(form.Text10, "Click here to activate End-Hour-Picker");
    ShowHintOnMouseMove(form.Text11, "Select % Complete from list or type in a value 0-100");
    ShowHintOnMouseMove(form.Text7, [&form] {
        // The unit is read from the caption at the time of the move. "Days" in any case and with
        // blanks around it gives the first text, and any other caption the one for hours.
        return ToLowerAscii(TrimBlanks(form.Label12.Caption())) == "days"
                   ? "Enter duration in days (fractions are OK.)"
                   : "Enter duration in hours (fractions are OK.)";
    });
    for (int i = 0; i < 4; ++i) {
        ShowHintOnMouseMove(form.Label9(i), [&form, i] {
            return "To edit label [ " + TrimBlanks(form.Label9(i).Caption()) + " ], click it.";
        });
        ShowHintOnMouseMove(form.Text3(i), [&form, i] {
            // While the names are being edited the new text is in the editor and the label still
            // shows the old one.
            const std::string name =
                form.EditingFieldNames == -1 ? form.Text4(i).Text() : form.Label9(i).Caption();
            return "Information for " + name;
        });
        ShowHintOnMouseMove(form.Text4(i),
                            "Make edits then press ENTER or TAB or click somewhare else on the "
                            "screen.");
    }
}

}  // namespace kv
