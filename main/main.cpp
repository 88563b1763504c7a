#include <cstdio>

#include "app/startup/program.h"
#include "app/startup/program_folder.h"

int main() {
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
    kv::ProgramSetup setup;
    setup.programFolder = folder->path;
    kv::Result<std::unique_ptr<kv::Program>> program = kv::Program::Start(std::move(setup));
    if (!program) {
        std::fprintf(stderr, "kestrovan: %s\n", program.error().c_str());
        return 1;
    }
    std::printf("Kestrovan program folder: %s%s\n", folder->path.c_str(),
                folder->created ? " (created)" : "");
    return 0;
}
