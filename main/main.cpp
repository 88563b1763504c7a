#include <cstdio>
#include <memory>

#include "app/startup/command_line.h"
#include "app/startup/program.h"
#include "app/startup/program_folder.h"
#include "app/startup/startup_sequence.h"
#include "platform/qt/qt_window_system.h"

namespace {

// The program runs while one of its windows is shown.
bool AnyWindowShown() {
    for (const kv::Form* form : kv::Forms().LoadedForms()) {
        if (form->Visible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The folder is checked before any window starts, so a refusal needs no display.
    kv::Result<std::filesystem::path> located = kv::LocateProgramFolder();
    if (!located) {
        std::fprintf(stderr, "kestrovan: %s\n", located.error().c_str());
        return 1;
    }
    kv::Result<kv::PreparedFolder> folder = kv::PrepareProgramFolder(*located);
    if (!folder) {
        std::fprintf(stderr, "kestrovan: %s\n", folder.error().c_str());
        return 1;
    }
    auto clock = std::make_unique<kv::SystemClock>();
    auto windows = std::make_unique<kv::QtWindowSystem>(*clock, argc, argv);
    kv::QtWindowSystem& windowSystem = *windows;
    kv::Result<std::unique_ptr<kv::Program>> program =
        kv::Program::Start({.programFolder = folder->path,
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows)});
    if (!program) {
        std::fprintf(stderr, "kestrovan: %s\n", program.error().c_str());
        return 1;
    }
    // The window system has taken its own options out of argv.
    if (kv::Status started = kv::Main(kv::CommandLineText(argc, argv)); !started) {
        std::fprintf(stderr, "kestrovan: %s\n", started.error().c_str());
        return 1;
    }
    windowSystem.RunWhile(AnyWindowShown);
    return 0;
}
