#pragma once
// A Program for the benchmarks that run the start-up, on the headless window system or on Qt's
// (offscreen when the bench's main chose that platform), with a screen of a given size. Its
// fake clock moves 250 ms each time events run while Main runs, so the splash's wait passes at
// once. Its messages go to a queue of answers on either window system, so that no box waits
// for a hand. A Qt run starts its own application and ends it again.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "program/program.h"

namespace kv::bench {

enum class WindowSystemKind { Headless, Qt };

struct ScreenPixels {
    int width = 1280;
    int height = 1024;
};

class StartedProgram {
  public:
    // Takes the folder as it is; throws when the Program cannot start on it.
    StartedProgram(WindowSystemKind kind, const std::filesystem::path& folder, ScreenPixels screen);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // The start-up sequence with an empty command line, the given notices answered with OK;
    // fails also when another message was shown.
    [[nodiscard]] Status RunMain(const std::vector<std::string>& notices = {});
    Program& GetProgram() { return *program_; }

  private:
    // The toolkit keeps argc and argv for the whole life of its application.
    std::filesystem::path screenConfig_;
    std::vector<std::string> arguments_;
    std::vector<char*> argv_;
    int argc_ = 0;
    FakeClock* clock_ = nullptr;
    QueuedMessageBoxes messageBoxes_;
    std::unique_ptr<Program> program_;
};

// A fresh empty folder in the system's temporary folder, removed with its contents at the end.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace kv::bench
