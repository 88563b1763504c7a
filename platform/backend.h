#pragma once
// What shows the windows. Headless runs install a backend that shows nothing; the program
// installs one that shows every window as a real one. The layer tells the backend of every
// change, so it never has to poll; changes also arrive for windows that are not loaded or
// not shown (a window's declaration sets its design values), which a backend passes over.
// Drawing on a picture box is announced by Refresh; a backend also repaints the picture
// boxes it shows after each event it delivers, but not while a handler lets events run: a
// drawing in progress is shown once, when it is done.

#include <chrono>
#include <cstdint>
#include <thread>

#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Form;
class Control;
enum class Change;

class WindowBackend {
  public:
    virtual ~WindowBackend() = default;
    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormChanged(Form& form, Change change) = 0;
    // An element of a control array loaded at run time (the declared controls are in
    // Form::Controls() from the start).
    virtual void ControlCreated(Control& control) = 0;
    virtual void ControlDestroyed(Control& control) = 0;
    virtual void ControlChanged(Control& control, Change change) = 0;
    // Lets the real window system deliver what it has queued.
    virtual void ProcessEvents() = 0;
    // Returns when the window system has an event to deliver, at the latest after maxMs.
    virtual void WaitForEvents(int64_t maxMs) = 0;
    // The window object itself goes (its controls have gone before it).
    virtual void FormDestroyed(Form&) {}
    // A timer was armed or disarmed: a backend with its own event loop wakes up when the
    // next one falls due.
    virtual void TimersChanged() {}
    // A right click asks for a text box's standard edit menu (its switch is on). A window
    // system whose field opens that menu itself, as its switch says, passes this over.
    virtual void StandardEditMenu(Control&) {}
    // The user typed or pasted a letter that no stored text can hold into the control, which
    // refused it: the window system beeps and shows the word (UTF-8) by the control.
    virtual void LetterRefused(Control&, std::string_view) {}
    // The lines a multi-line text box shows, wrapped lines counted; 0 when the window system
    // does not lay the box out (headless), and the box counts its own lines.
    virtual int DisplayedLineCount(const Control&) const { return 0; }
};

class HeadlessBackend : public WindowBackend {
  public:
    void FormShown(Form&) override {}
    void FormHidden(Form&) override {}
    void FormChanged(Form&, Change) override {}
    void ControlCreated(Control&) override {}
    void ControlDestroyed(Control&) override {}
    void ControlChanged(Control&, Change) override {}
    void ProcessEvents() override {}
    void StandardEditMenu(Control& control) override;
    void LetterRefused(Control& control, std::string_view word) override;

    // The controls whose standard edit menu opened, in order: "Text1", "Text3(2)".
    const std::vector<std::string>& EditMenusShown() const { return editMenusShown_; }

    // The words of refused letters, each after its control's name: "Text1: ...".
    const std::vector<std::string>& RefusalsShown() const { return refusalsShown_; }

    // No event ever comes.
    void WaitForEvents(int64_t maxMs) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
    }

  private:
    std::vector<std::string> editMenusShown_;
    std::vector<std::string> refusalsShown_;
};

}  // namespace kv
