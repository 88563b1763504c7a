/*
 * Builds a whole Program around a fake clock, runs its start-up and checks which messages came up.
 * The constructor makes the clock, then a window system that refers to it, and hands both to
 * Program::Start, keeping only a plain pointer to the clock. RunMain queues one answer for each
 * expected notice before Main runs and compares the messages afterwards.
 */
#include "bench/started_program.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "base/day_number.h"
#include "platform/qt/qt_window_system.h"
#include "platform/window_system.h"
#include "program/startup_sequence.h"

namespace kv::bench {

namespace {

constexpr int64_t kClockStepPerEventsMs = 250;

// The offscreen platform takes its screens from a file named in its platform option.
void WriteOffscreenScreen(const std::filesystem::path& file, ScreenPixels screen) {
    std::ofstream out(file);
    out << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )" << screen.width
        << R"(, "height": )" << screen.height
        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // Flushing here brings a buffered write error to light while it can still be thrown; the
    // stream's destructor would swallow it.
    if (!out.flush()) {
        throw std::runtime_error("cannot write the offscreen screen file");
    }
}

bool OffscreenPlatform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // A prefix test, because the variable may carry options after the platform's name, as in
    // "offscreen:configfile=...".
    return platform != nullptr && std::string(platform).starts_with("offscreen");
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string, which
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

StartedProgram::StartedProgram(WindowSystemKind kind, const std::filesystem::path& folder,
                               ScreenPixels screen) {
    auto clock = std::make_unique<FakeClock>(
        DateValue(DayNumberFromDate(2024, 3, 15), TimeFraction(9, 30, 0)));
    // Taken before the clock moves into the Program, so that RunMain can still set its step.
    clock_ = clock.get();
    std::unique_ptr<WindowSystem> windows;
    if (kind == WindowSystemKind::Headless) {
        auto headless = std::make_unique<HeadlessWindowSystem>(*clock);
        headless->screen = FixedScreen(screen.width, screen.height);
        windows = std::move(headless);
    } else {
        arguments_.push_back("kestrovan-bench");
        if (OffscreenPlatform()) {
            // Beside the program folder rather than in it, so the folder stays as the caller gave
            // it: kvbench-Ab12Cd gets kvbench-Ab12Cd-screen.json.
            screenConfig_ = folder.parent_path() / (folder.filename().string() + "-screen.json");
            WriteOffscreenScreen(screenConfig_, screen);
            arguments_.push_back("-platform");
            arguments_.push_back("offscreen:configfile=" + screenConfig_.string());
        }
        // Pointers are taken only once all arguments are in, since a growing vector moves its
        // strings and would leave earlier pointers dangling.
        for (std::string& argument : arguments_) {
            argv_.push_back(argument.data());
        }
        // argv ends with a null pointer that argc does not count: argc is 3 with the offscreen
        // arguments, 1 without.
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(arguments_.size());
        windows = std::make_unique<QtWindowSystem>(*clock, argc_, argv_.data());
    }
    Result<std::unique_ptr<Program>> started = Program::Start(
        {.programFolder = folder, .clock = std::move(clock), .windowSystem = std::move(windows)});
    if (!started) {
        throw std::runtime_error(started.error());
    }
    program_ = std::move(started.value());
    program_->Windows().Services().messageBox = &messageBoxes_;
}

StartedProgram::~StartedProgram() {
    // The Program ends before its screen file is removed, and while the arguments and the message
    // queue it points to still exist.
    program_.reset();
    if (!screenConfig_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(screenConfig_, ignored);
    }
}

Status StartedProgram::RunMain(const std::vector<std::string>& notices) {
    for (size_t notice = 0; notice < notices.size(); ++notice) {
        messageBoxes_.QueueAnswer(answer::kOk);
    }
    clock_->SetStepPerEvents(kClockStepPerEventsMs);
    Status started = Main("");
    // Reset before the result is looked at, so the clock stops stepping after a failed Main too.
    clock_->SetStepPerEvents(0);
    if (!started) {
        return started;
    }
    for (size_t shown = 0; shown < messageBoxes_.Shown().size(); ++shown) {
        const std::string& prompt = messageBoxes_.Shown()[shown].prompt;
        if (shown >= notices.size() || prompt != notices[shown]) {
            return Error{"a message was shown: " + prompt};
        }
    }
    // Every message shown has matched by now, so a difference means too few: with two notices and
    // one message, index 1 names the first one missing.
    if (messageBoxes_.Shown().size() != notices.size()) {
        return Error{"a notice was not shown: " + notices[messageBoxes_.Shown().size()]};
    }
    return Status::Ok();
}

}  // namespace kv::bench
