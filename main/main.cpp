#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/cp1252.h"
#include "platform/message_box.h"
#include "platform/qt/qt_window_system.h"
#include "program/command_line.h"
#include "program/documents_folder.h"
#include "program/program.h"
#include "program/program_folder.h"
#include "program/startup_sequence.h"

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

// Qt's own complaint without a display is advice to reinstall; one line says what is wrong.
// A platform chosen in QT_QPA_PLATFORM (such as offscreen) is Qt's to judge.
bool DisplayMissing() {
    auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
}

// Started from a desktop, stderr is unseen: a run that cannot start says why in a box too.
void ReportStartFailure(const std::string& reason, int& argc, char** argv) {
    std::fprintf(stderr, "kestrovan: %s\n", kv::Utf8FromCp1252(reason).c_str());
    kv::SystemClock clock;
    kv::QtWindowSystem windows(clock, argc, argv);
    windows.Services().messageBox->Show(reason, kv::buttons::kOkOnly | kv::icons::kCritical,
                                        "Kestrovan");
}

}  // namespace

int main(int argc, char** argv) {
    // The folder is checked before any window starts, so a refusal needs no display.
    kv::Result<std::filesystem::path> located = kv::LocateProgramFolder();
    if (!located) {
        std::fprintf(stderr, "kestrovan: %s\n", kv::Utf8FromCp1252(located.error()).c_str());
        return 1;
    }
    kv::Result<kv::PreparedFolder> folder = kv::PrepareProgramFolder(*located);
    if (!folder) {
        std::fprintf(stderr, "kestrovan: %s\n", kv::Utf8FromCp1252(folder.error()).c_str());
        return 1;
    }
    if (DisplayMissing()) {
        std::fprintf(stderr,
                     "kestrovan: needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set)\n");
        return 1;
    }
    auto clock = std::make_unique<kv::SystemClock>();
    auto windows = std::make_unique<kv::QtWindowSystem>(*clock, argc, argv);
    kv::QtWindowSystem& windowSystem = *windows;
    windowSystem.SetProgramName("Kestrovan");
    kv::Result<std::unique_ptr<kv::Program>> program =
        kv::Program::Start({.programFolder = folder->path,
                            .clock = std::move(clock),
                            .windowSystem = std::move(windows),
                            .documentsFolder = kv::LocateDocumentsFolder()});
    if (!program) {
        // The failed start took its window system with it.
        ReportStartFailure(program.error(), argc, argv);
        return 1;
    }
    // The window system has taken its own options out of argv.
    if (kv::Status started = kv::Main(kv::ReadCommandLine(argc, argv).projectFile); !started) {
        std::fprintf(stderr, "kestrovan: %s\n", kv::Utf8FromCp1252(started.error()).c_str());
        return 1;
    }
    windowSystem.RunWhile(AnyWindowShown);
    return 0;
}
