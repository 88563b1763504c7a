#pragma once
// The program's window system: real windows on the desktop. It starts the toolkit's
// application when none runs yet (with the program's command line, from which the toolkit
// takes its own options) and ends it again at its own end.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/window_system.h"

class QApplication;

namespace kv {

class QtBackend;

class QtWindowSystem : public WindowSystem {
  public:
    // The clock must outlive the window system; argc and argv that of main.
    QtWindowSystem(Clock& clock, int& argc, char** argv);
    ~QtWindowSystem() override;
    QtWindowSystem(const QtWindowSystem&) = delete;
    QtWindowSystem& operator=(const QtWindowSystem&) = delete;

    PlatformServices& Services() override { return services_; }
    QtBackend& Backend();

    // The name the system shows for a window without a title of its own, such as a message
    // box given an empty title.
    void SetProgramName(std::string_view name);

    // Delivers the user's input until keepRunning answers false.
    void RunWhile(const std::function<bool()>& keepRunning);

  private:
    struct Parts;

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<Parts> parts_;
    PlatformServices services_;
};

}  // namespace kv
