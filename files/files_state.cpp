/*
 * Keeps one pointer to the installed state. Scopes set it and restore the previous one, so nested
 * scopes must end in reverse order; Files() aborts while it is null.
 */
#include "files/files_state.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
FilesState* installed = nullptr;
}

void FilesState::reset() {
    *this = FilesState{};
}

FilesState& Files() {
    if (installed == nullptr) {
        std::fputs("kestrovan: project-file state used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

FilesStateScope::FilesStateScope(FilesState& state) : previous_(installed) {
    installed = &state;
}

FilesStateScope::~FilesStateScope() {
    installed = previous_;
}

}  // namespace kv
