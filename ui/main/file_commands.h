#pragma once
// The File menu's project commands: the save question, open, open recent, save, save as, new
// and exit. Each returns at once while a change of project data runs.

#include <cstdint>
#include <functional>

#include "app/file_names.h"

namespace kv {

enum class SaveQuestionAnswer { GoOn, Stop };

struct SaveQuestionRules {
    // The untouched new project (IsUntouchedNewProject) is left unasked.
    bool skipUntouchedProject = true;
    // A save made here also writes the newest backup copy.
    bool rotateBackups = false;
    // The in-use mark of the project file goes before the save, so the file is written without
    // it (the program is about to leave the file).
    bool clearMarkBeforeSaving = false;
};

// Asks whether the changed project is saved first. Stop when the user cancels or the save
// fails (its reason shown); the untitled project is saved through Save As.
SaveQuestionAnswer AskSaveQuestion(const SaveQuestionRules& rules);

// Clears the in-use mark of the open project's file; a failure is told and the command goes on.
void ClearMarkOfOpenFile();

// Opens the file named by CommandLineFile, else the one the user chooses; kind by extension.
// A failure leaves the open project, its name and file as they were.
void OpenProject();
// The same from the summary window, ending in the summary view that showSummary shows.
void OpenProjectInSummaryView(const std::function<void()>& showSummary);
// Opens an entry of the recent-project list without a dialog.
void OpenHistoryProject(FilePathParts& entry);

void SaveProject();
void SaveProjectAs();

// The default project in place of the open one, in the planning view; the view key stays.
void NewProject();
// The same from the summary window, ending in the summary view that showSummary shows.
void NewProjectInSummaryView(const std::function<void()>& showSummary);
void StartNewProjectInPlanningView();

// The save question, the in-use mark cleared, the end of the program; ExitCancelled is -1
// when the user cancelled.
void ExitFromDetailView();
// The same from the summary window, whose cancel only returns.
void ExitFromSummary();

}  // namespace kv
