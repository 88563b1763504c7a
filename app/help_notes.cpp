/*
 * Tells the user in a message where the PDF help files belong, instead of opening them, and cuts
 * down the help menus. ShowHelpTopic picks between the two messages by whether PdfHelpWord is
 * empty; it does not look at the disk itself.
 */
#include "app/help_notes.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace kv {

namespace {

// The line break of these notes is line feed first.
constexpr std::string_view kNoteLineBreak = "\n\r";

// With blanks trimmed and letters lowered, " FAQ " matches "faq". An unknown topic gives an empty
// sentence, so the text in ShowHelpFileNote then begins with the line break.
std::string SentenceOfTopic(std::string_view topic) {
    const std::string key = ToLowerAscii(TrimBlanks(topic));
    if (key == "help") {
        return " For Help please see the included file 'HELP.pdf'";
    }
    if (key == "faq") {
        return " Please see the included file 'FAQ.pdf'";
    }
    if (key == "quick_start") {
        return " Please see the included file 'QUICK_START.pdf'";
    }
    return {};
}

}  // namespace

void ShowHelpFileNote(std::string_view topic) {
    const std::string note = SentenceOfTopic(topic) + std::string(kNoteLineBreak) +
                             "in the folder " + PathTextFromUtf8(Shared().ProgramFolder.string());
    Platform().messageBox->Show(note, buttons::kOkOnly, "Note");
}

void ShowHelpContents() {
    ShowMessage("No help file is installed: Kestrovan looks for Help.PDF in the folder " +
                    PathTextFromUtf8(Shared().ProgramFolder.string()) + ".",
                buttons::kOkOnly, "Note");
}

void ShowHelpTopic(std::string_view topic) {
    if (Shared().PdfHelpWord.empty()) {
        ShowHelpContents();
    } else {
        ShowHelpFileNote(topic);
    }
}

// TranslateForm compares with the caption of the moment, so once these items read "Help File" it
// changes them only through an entry whose source is that text.
void SimplifyHelpMenus() {
    F_Timeline2Form& timeline = F_Timeline2();
    timeline.m3_QuickStartInstructions.SetVisible(false);
    timeline.m3_FrequentlyAskedQuestions.SetVisible(false);
    timeline.m3_KestrovanHelp.SetCaption("Help File");
    F_MAIN1Form& main = F_MAIN1();
    main.m1_QuickStart.SetVisible(false);
    main.m1_faq.SetVisible(false);
    main.m1_Contents.SetCaption("Help File");
}

}  // namespace kv
