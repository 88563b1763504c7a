#pragma once
// The busy flag that keeps a second change of project data from starting while one runs and
// lets window events run. It is no lock: it expires five seconds after it was set, measured on
// the monotonic clock, so a command that never cleared it cannot block the program for good.

namespace kv {

void SetBusy();
// True while a long operation runs, or while the flag is set and less than five seconds
// old; an expired flag is cleared.
bool IsBusy();
// Clears the flag and puts the main window's mouse pointer back to the arrow.
void ClearBusy();

// Holds the busy flag over one command's change of project data: set when it is made, cleared
// when it goes out of scope, on every way out of the command (an exception's too).
class BusyScope {
  public:
    BusyScope() { SetBusy(); }
    ~BusyScope() { ClearBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// Clears the busy flag for a part of a command that must find the program idle (a save, or the
// editor taking the focus back); the flag is set again when the part ends.
class BusyPause {
  public:
    BusyPause() { ClearBusy(); }
    ~BusyPause() { SetBusy(); }
    BusyPause(const BusyPause&) = delete;
    BusyPause& operator=(const BusyPause&) = delete;
};

// Runs the command in a BusyScope; a change already running makes it return at once.
template <typename Command>
void RunUnlessBusy(Command&& command) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    command();
}

// Marks a long operation that lets window events run: while it lives, IsBusy holds whatever
// the age of the flag, so no change of project data starts under it.
class RunningOperation {
  public:
    RunningOperation();
    ~RunningOperation();
    RunningOperation(const RunningOperation&) = delete;
    RunningOperation& operator=(const RunningOperation&) = delete;
};

}  // namespace kv
