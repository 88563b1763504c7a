#include "ui/dialogs/notes_buttons.h"

#include "forms/f_main1.h"
#include "forms/f_timeline2.h"

namespace kv {

namespace {

// The main window's notes icon and the timeline's notes button take their picture of a task
// with or without a note.
void ShowNotesButtonPictures(bool hasNote) {
    const int holder = hasNote ? 1 : 0;
    F_MAIN1Form& main = F_MAIN1();
    main.Picture10(7).SetPicture(main.Picture20(holder).GetPicture());
    F_Timeline2Form& timeline = F_Timeline2();
    timeline.PB1(5).SetPicture(timeline.Command3(holder).GetPicture());
}

}  // namespace

void SetNotesButtonState(int16_t enabled, int16_t kind) {
    const bool on = enabled == -1;
    PictureBox& icon = F_MAIN1().Picture10(7);
    icon.SetEnabled(on);
    icon.SetVisible(on);
    F_Timeline2().PB1(5).SetEnabled(on);
    if (kind == 1 || kind == 2) {
        ShowNotesButtonPictures(kind == 2);
    }
}

}  // namespace kv
