#pragma once
// The please-wait box around a long operation, as a scope: while it lives the box shows the
// title and message and the window the operation started from is disabled; on every way out,
// a failure included, that window is enabled again and the box is hidden. A scope opened while
// another operation shows the box puts the other's title and message back at its end and
// leaves the box up for it.

#include <string>
#include <string_view>

namespace kv {

class Form;

// Installs the load step and the Cancel button on the box; once per run.
void InstallPleaseWaitBox();

class PleaseWait {
  public:
    // `caller` may be null when no window is to be disabled. The message is shown as given:
    // callers pass it through TranslateText first.
    PleaseWait(Form* caller, std::string_view title, std::string_view message);
    ~PleaseWait();
    PleaseWait(const PleaseWait&) = delete;
    PleaseWait& operator=(const PleaseWait&) = delete;

  private:
    Form* caller_;
    bool wasShowing_;
    std::string previousTitle_;
    std::string previousMessage_;
    bool previousMessageEnabled_;
    int exceptionsAtStart_;
};

}  // namespace kv
