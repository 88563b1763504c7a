/*
 * Composes the text beside a task's bar and cuts it to the room there. FormatTimelineBarLabel
 * gathers the parts whose menu options are checked, and Joined puts the separators between them.
 * FitBarLabel knows nothing of those parts and measures in the canvas's current font, so the
 * caller must set the font first.
 */
#include "ui/timeline/timeline_bar_label.h"

#include <vector>

#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/duration_text.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/task_date_text.h"

namespace kv {

namespace {

constexpr size_t kNoteLength = 50;

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not texts, so a later part that reads the same as the first still
        // gets its separator.
        if (&part != &parts.front()) {
            text += ", ";
        }
        text += part;
    }
    return text;
}

}  // namespace

std::string FormatTimelineBarLabel(const TaskRecord& task, int16_t taskNumber) {
    const F_MAIN1Form& main = F_MAIN1();
    std::vector<std::string> parts;
    if (main.m1_TimelineShowTaskDescription.Checked()) {
        parts.push_back(TrimBlanks(task.Description) + " ");
    }
    if (main.m1_TimelineShowTaskStartEnd.Checked()) {
        parts.push_back(ShortDateText(task.Start) + "->" + ShortDateText(task.End));
    }
    if (main.m1_TimelineShowTaskDuration.Checked()) {
        parts.push_back(FormatDuration(task.Duration, task.DurationUnits) + " " +
                        TrimBlanks(main.Label24.Caption()));
    }
    if (main.m1_TimelineShowTaskNotes.Checked()) {
        const NoteRecord note = Work().current.notes.Read(taskNumber);
        // Trimmed before the cut, so leading blanks use up none of the 50 characters.
        parts.push_back(TrimBlanks(note.NoteText).substr(0, kNoteLength));
    }
    return Joined(parts);
}

std::string FitBarLabel(const Canvas& canvas, std::string_view text, double room) {
    const double limit = 0.9 * room;
    if (canvas.TextWidth(text) < limit) {
        return std::string(text);
    }
    // The start of length `fits` fits (or is empty); the one of length `tooWide` does not.
    size_t fits = 0;
    // The whole text has just failed the test, so it is a valid upper bound. For 10 characters the
    // first try is 5, then 2 or 7. A single character skips the loop and gives an empty text.
    size_t tooWide = text.size();
    while (tooWide - fits > 1) {
        const size_t middle = (fits + tooWide) / 2;
        if (canvas.TextWidth(text.substr(0, middle)) < limit) {
            fits = middle;
        } else {
            tooWide = middle;
        }
    }
    return std::string(text.substr(0, fits));
}

}  // namespace kv
