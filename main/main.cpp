#include <cstdio>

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
    std::printf("Kestrovan program folder: %s%s\n", folder->path.c_str(),
                folder->created ? " (created)" : "");
    return 0;
}
