#pragma once
// Label and text box.

#include <functional>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/styled_control.h"
#include "platform/text_selection.h"

namespace kv {

enum class Alignment { Left = 0, Right = 1, Center = 2 };
// Whether a label paints its BackColor or lets what lies under it show.
enum class BackStyle { Transparent = 0, Opaque = 1 };

class Label : public StyledControl<CaptionedControl> {
  public:
    Label(Form& form, std::string name, int index = -1);

    Alignment GetAlignment() const { return look_.alignment; }
    void SetAlignment(Alignment alignment);
    // None or FixedSingle (a thin line round the label); any other style counts as FixedSingle.
    BorderStyle GetBorderStyle() const { return look_.borderStyle; }
    void SetBorderStyle(BorderStyle style);
    BackStyle GetBackStyle() const { return look_.backStyle; }
    void SetBackStyle(BackStyle style);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    struct Look {
        Alignment alignment = Alignment::Left;
        BorderStyle borderStyle = BorderStyle::None;
        BackStyle backStyle = BackStyle::Opaque;
    };
    Look look_;
    Look design_;
};

// Text is Windows-1252; a multi-line box breaks lines with CR LF.
class TextBox : public StyledControl<Control> {
  public:
    TextBox(Form& form, std::string name, int index = -1);

    const std::string& Text() const { return state_.text; }
    // Fires Change when the text differs; the caret goes to the start.
    void SetText(std::string_view text);
    // The selection: its start (0 = before the first character) and length, kept inside
    // the text.
    int SelStart() const { return state_.selection.start; }
    void SetSelStart(int start);
    int SelLength() const { return state_.selection.length; }
    void SetSelLength(int length);

    // The user's edit in the window system's own field: the whole new text and the caret
    // after the edit; Change fires when the text differs.
    bool editText(std::string_view text, int caret);
    // The user's paste over the selection, as the clipboard holds it (UTF-8); refused whole,
    // with a word, when it holds a letter that Windows-1252 lacks.
    bool paste(std::string_view utf8);

    bool MultiLine() const { return state_.multiLine; }
    void SetMultiLine(bool multiLine) { state_.multiLine = multiLine; }
    // A multi-line box of long fixed-width lines, a report's: a window system shows its lines
    // unwrapped with both scroll bars, and lays out only those in view. Set before the box is
    // first shown.
    bool LongLines() const { return state_.longLines; }
    void SetLongLines(bool longLines) { state_.longLines = longLines; }
    // The lines the box shows: a window system that lays it out counts the lines it wraps
    // too; otherwise the CR LF breaks of a multi-line box make the lines. At least 1.
    int DisplayedLineCount() const;
    // Whether a right click opens the standard edit menu; off, the right button still fires
    // MouseDown and MouseUp, so a window can show its own pop-up menu alone.
    bool StandardContextMenu() const { return state_.standardContextMenu; }
    void SetStandardContextMenu(bool shown);
    // The text's place across the box: money and counts line up on the right.
    Alignment GetAlignment() const { return state_.alignment; }
    void SetAlignment(Alignment alignment);
    // A locked box shows its text and lets it be selected, but the user cannot change it.
    bool Locked() const { return state_.locked; }
    void SetLocked(bool locked);

    std::function<void()> onChange;

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  protected:
    void KeyAction(int keyCode, int shift) override;
    void CharacterAction(char character) override;
    void ReleaseAction(int button) override;

  private:
    struct State {
        std::string text;
        TextSelection selection;
        bool multiLine = false;
        bool longLines = false;
        bool standardContextMenu = true;
        Alignment alignment = Alignment::Left;
        bool locked = false;
    };

    // The user's edit: the new text with the caret; Change when the text differs.
    void Edit(std::string text, int caret);

    State state_;
    State design_;
};

}  // namespace kv
