// From a program folder to the main window shown: Main with the splash's wait taken out by the
// clock, from an empty folder and from a settings file whose every line differs from the
// defaults, on the headless window system and on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "app/view_keys.h"
#include "bench/started_program.h"
#include "forms/f_main1.h"
#include "forms/registry.h"
#include "program/program_folder.h"
#include "ui/main/option_commands.h"

namespace {

using namespace kv;
using bench::WindowSystemKind;

// A value other than the default on every line the file carries.
SettingsValues FullSettings() {
    SettingsValues values = DefaultSettings({.Today = 45366});
    // This constructor repeats a single char, so the symbol is a string of exactly one byte.
    values.CurrencySymbol = std::string(1, kEuroSign);
    values.PageOrientation = "portrait";
    values.PageSize = "A4";
    values.GanttScaleDays = false;
    values.MarkPertCompletion = true;
    values.MarkGanttCompletion = true;
    values.MarkEntryCompletion = true;
    values.ShowNetworkDiagram = false;
    values.PertLargeFonts = false;
    values.CalendarUnitHours = true;
    values.TimeSheetMarkCompletion = true;
    values.AutoFitTimeSheetLegend = true;
    values.Rows = RowMode::ResourcesByTask;
    values.PrintDialogFontIndex = 2;
    values.ShowHintBar = false;
    values.TimelineShowTaskDescription = true;
    values.TimelineShowTaskStartEnd = true;
    values.TimelineShowTaskDuration = true;
    values.TimelineShowTaskNotes = true;
    values.CriticalPath = CriticalPathMarking::Important;
    values.OutlinePrintHours = true;
    values.InfoBoxDescription = false;
    values.InfoBoxStartDate = false;
    values.InfoBoxStartDateTime = true;
    values.InfoBoxEndDate = false;
    values.InfoBoxEndDateTime = true;
    values.InfoBoxDuration = true;
    values.InfoBoxPercentComplete = true;
    values.ASAP = true;
    values.ReportFieldLabels = {"Phase", "Crew", "Site", "Budget line"};
    values.DisplaySummaryInformation = true;
    values.AutomaticDataBackup = false;
    values.CurrencyBefore = false;
    values.AutoReposition = false;
    values.ShowFullTaskName = false;
    values.LevellingEnabled = true;
    values.ProjectResourcesHelpShown = false;
    values.TaskNumberingStyle = 2;
    values.StartViewName = ViewKeys::Pert;
    values.FileInUseOption = true;
    values.TimelineWindowHeight = 8000;
    values.TimelineWindowWidth = 11000;
    values.TimelinePicture5Width = 3000;
    values.TimelineWindowTop = 600;
    values.TimelineWindowLeft = 900;
    values.MainWindowTop = 300;
    values.MainWindowLeft = 450;
    values.TimelineTaskColumnWidths = {800, 1600, 800, 1100, 1100, 1100, 1100};
    values.TimelineResourceColumnWidth = 2200;
    values.TimelineResourceTaskColumnWidths = {2100, 800, 1600};
    values.SummaryWindowHeight = 8000;
    values.SummaryWindowWidth = 10000;
    values.DefaultTextStyle = {"courier new", 10, true, false};
    values.DataScreenTextStyle = {"times new roman", 9, false, true};
    values.TitleTextStyle = {"arial", 14, true, true};
    values.HeaderTextStyle = {"courier", 11, false, true};
    values.FooterTextStyle = {"arial", 7, true, false};
    for (size_t line = 0; line < values.ReportHeaderFooterLines.size(); ++line) {
        values.ReportHeaderFooterLines[line] = "Report line " + std::to_string(line + 1);
    }
    values.ReportMarginTop = 150;
    values.ReportMarginBottom = 175;
    values.ReportMarginLeft = 200;
    values.ReportMarginRight = 225;
    values.ReportGridLines = false;
    values.ReminderOnOpen = true;
    values.ReminderEventStarts = false;
    values.ReminderEventEnds = false;
    values.ReminderEventInProgress = false;
    values.ReminderCustomRange = false;
    values.ReminderPeriodIndex = 3;
    // The custom range starts on the day passed as Today above and ends 30 days later (45396 -
    // 45366).
    values.ReminderStart = 45366;
    values.ReminderEnd = 45396;
    return values;
}

// What the program folder holds before the timed part begins: nothing, or a settings file written
// from FullSettings.
enum class FolderStart { Empty, FullSettings };

// Every run reports the same counter, so that this program's CSV has one header.
void StartToMainWindow(benchmark::State& state, WindowSystemKind kind, FolderStart start) {
    // Built once before the loop, as the values are the same for each pass; only the writing of
    // the file is repeated.
    const SettingsValues settings = FullSettings();
    // The euro sign of the full settings comes with its notice.
    std::vector<std::string> notices;
    // With an empty folder the list stays empty, and RunMain then fails on any message at all.
    if (start == FolderStart::FullSettings) {
        notices.push_back(EuroNotice());
    }
    // Keeps the value of the last completed pass, and stays 0 when the first pass fails, so the
    // counter below is reported either way.
    int formsLoaded = 0;
    for (auto _ : state) {
        // Making the folder and writing the settings file are set-up and stay out of the measured
        // time.
        state.PauseTiming();
        // An optional, so that the folder can be removed at a chosen point while the timer is
        // paused, and not at the end of the scope with the timer running.
        std::optional<bench::TemporaryFolder> folder(std::in_place);
        if (start == FolderStart::FullSettings &&
            !WriteSettingsFile(folder->Path() / kSettingsFileName, settings)) {
            state.SkipWithError("cannot write the settings file");
            break;
        }
        // Declared after the folder, so that when an error breaks out of the loop the program is
        // destroyed first and its folder is still there while it shuts down.
        std::optional<bench::StartedProgram> program;
        state.ResumeTiming();

        // The measured part starts here and runs through the construction of the Program to the
        // end of Main. With full settings, the settings file is already in place when the folder
        // is prepared.
        if (!PrepareProgramFolder(folder->Path())) {
            state.SkipWithError("cannot prepare the program folder");
            break;
        }
        try {
            // The constructor throws when the Program cannot start. Catching it here turns that
            // into a skipped benchmark with its message, and the other benchmarks of this
            // executable still run.
            program.emplace(kind, folder->Path(), bench::ScreenPixels{});
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
            break;
        }
        // An error covers both a failed Main and messages that differ from the expected notices,
        // so a pass that took another path through the start-up is not counted.
        if (Status shown = program->RunMain(notices); !shown) {
            state.SkipWithError(shown.error().c_str());
            break;
        }

        state.PauseTiming();
        // A successful Main alone is not taken as proof: the pass counts only if the main window
        // is visible. The check runs with the timer paused.
        if (!F_MAIN1().Visible()) {
            state.SkipWithError("the main window is not shown");
            break;
        }
        // Read before the program is reset, while its forms are still loaded.
        formsLoaded = static_cast<int>(Forms().LoadedForms().size());
        // Shut down by hand while the timer is paused, so the measurement has no tear-down in it.
        // The program goes before the folder it works in, and each pass begins with neither left
        // over.
        program.reset();
        folder.reset();
        // The timer must be running again when the pass ends, because the next one begins with
        // PauseTiming, which expects a running timer.
        state.ResumeTiming();
    }
    state.counters["forms_loaded"] = formsLoaded;
}

// One plain function for each pair of window system and folder state, so that each pair has its
// own name in the report and can be picked by a filter.
void BM_StartHeadlessEmptyFolder(benchmark::State& state) {
    StartToMainWindow(state, WindowSystemKind::Headless, FolderStart::Empty);
}
void BM_StartHeadlessFullSettings(benchmark::State& state) {
    StartToMainWindow(state, WindowSystemKind::Headless, FolderStart::FullSettings);
}
// The Qt runs use the offscreen screen file only when QT_QPA_PLATFORM begins with "offscreen";
// otherwise Qt chooses its platform itself.
void BM_StartQtEmptyFolder(benchmark::State& state) {
    StartToMainWindow(state, WindowSystemKind::Qt, FolderStart::Empty);
}
void BM_StartQtFullSettings(benchmark::State& state) {
    StartToMainWindow(state, WindowSystemKind::Qt, FolderStart::FullSettings);
}
BENCHMARK(BM_StartHeadlessEmptyFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartHeadlessFullSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartQtEmptyFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartQtFullSettings)->Unit(benchmark::kMillisecond);

}  // namespace
