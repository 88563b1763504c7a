#pragma once
// The project-file subsystem's own variables, reached through Files() once a Program (or a
// test's scope) has installed them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/file_names.h"
#include "files/kept_files_record.h"
#include "files/project_snapshot.h"

namespace kv {

struct FilesState {
    // -1 after the user declined to open a file marked in use, or an import failed.
    int16_t OpenAborted = 0;
    // The "Indicate File In Use" option: -1 while in-use marks are written.
    int16_t IndicateFileInUse = 0;

    // The recent-project list, newest first; entries 1 to RecentProjectCount count.
    static constexpr int16_t kMaxRecentProjects = 4;
    std::array<FilePathParts, kMaxRecentProjects + 1> RecentProjects{};
    int16_t RecentProjectCount = 0;

    // -1 makes Save As ask for the file; 0 writes the project once as "xtdel" in its folder.
    int16_t SaveAsShowsDialog = -1;
    // The file Save As wrote last, and -1 once it has written it (0 while it runs, after a
    // cancel or a failure).
    std::string SaveAsPath;
    int16_t SaveAsCompleted = 0;
    // -1 when the save question of an exit was cancelled.
    int16_t ExitCancelled = 0;
    // -1 while the project's file name is one the program made up (after a merge): the next
    // save asks for the file, so an existing file of that name is never replaced unasked.
    int16_t ProjectFileUnconfirmed = 0;
    // True while the project was read from another planner's file (CSV, MPX, LPI) and not
    // saved as a project since: a write asks before it replaces a project file or resource list
    // of its name, which is not the file the project came from.
    bool ProjectFileImported = false;
    // The files of that name the user agreed meanwhile to replace; each is asked about once.
    std::vector<std::filesystem::path> ReplacingAgreed;
    // What the new project held when the program made it last.
    std::optional<ProjectSnapshot> NewProjectAsMade;
    // The record of the files that rotations kept apart, while its file cannot be written: the
    // rotation holds it for the run (files/kept_files_record.h).
    UnwrittenKeptFilesRecord KeptFilesUnrecorded;

    // Start-up values.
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
