#pragma once
// The project-file subsystem's own variables and the services of other subsystems it calls,
// reached through Files() once a Program (or a test's scope) has installed them.

#include <array>
#include <cstdint>
#include <functional>

#include "app/file_names.h"

namespace kv {

// Services that reading and writing a project call but that live above this folder or are
// not built yet. The Program installs the real ones; until then each only marks its place.
struct FileServices {
    std::function<void()> UpdateUsedRowCount;
    std::function<void()> NormalizeCellPositions;
    std::function<void()> SyncTaskItemsWithProjectLists;
    std::function<void()> ApplyResourceRatesToAllTasks;
    std::function<void(int16_t& task)> ShowTaskDetails;
    std::function<void()> RefreshSubprojectMenus;
    std::function<void(int16_t& enabled)> UpdateCommandStates;

    FileServices();
};

struct FilesState {
    // -1 after the user declined to open a file marked in use, or an import failed.
    int16_t OpenAborted = 0;
    // The "Indicate File In Use" option: -1 while in-use marks are written.
    int16_t IndicateFileInUse = 0;

    // The recent-project list, newest first; entries 1 to RecentProjectCount count.
    static constexpr int16_t kMaxRecentProjects = 4;
    std::array<FilePathParts, kMaxRecentProjects + 1> RecentProjects{};
    int16_t RecentProjectCount = 0;

    FileServices services;

    // Start-up values; the installed services stay.
    void reset();
};

FilesState& Files();

// Installs a state for as long as it lives and puts the previous one back at its end.
class FilesStateScope {
  public:
    explicit FilesStateScope(FilesState& state);
    ~FilesStateScope();
    FilesStateScope(const FilesStateScope&) = delete;
    FilesStateScope& operator=(const FilesStateScope&) = delete;

  private:
    FilesState* previous_;
};

}  // namespace kv
