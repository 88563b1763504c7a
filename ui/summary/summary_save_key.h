#pragma once
// Ctrl+S (S with Ctrl alone) in the summary window saves the project, once a press.

namespace kv {

class Control;

// The window's key-up, which sees every key first. The title editor and the list save after
// their own key handling, so the window leaves their keys to them; for any other control it
// saves and gives that control the focus back (the title editor when none had it).
void SaveOnWindowKey(int keyCode, int shift);

// The last step of a control's own key-up: saves and gives the control the focus back.
void SaveOnControlKey(int keyCode, int shift, Control& control);

}  // namespace kv
