#include "files/files_state.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/pending.h"

namespace kv {

namespace {
FilesState* installed = nullptr;
}

FileServices::FileServices()
    : UpdateUsedRowCount([] { pending("UpdateUsedRowCount"); }),
      NormalizeCellPositions([] { pending("NormalizeCellPositions"); }),
      SyncTaskItemsWithProjectLists([] { pending("SyncTaskItemsWithProjectLists"); }),
      ApplyResourceRatesToAllTasks([] { pending("ApplyResourceRatesToAllTasks"); }),
      ShowTaskDetails([](int16_t&) { pending("ShowTaskDetails"); }),
      RefreshSubprojectMenus([] { pending("RefreshSubprojectMenus"); }),
      UpdateCommandStates([](int16_t&) { pending("UpdateCommandStates"); }) {}

void FilesState::reset() {
    FileServices kept = std::move(services);
    *this = FilesState{};
    services = std::move(kept);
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
