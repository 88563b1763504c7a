/*
 * Keeps the list of recently used projects in FilesState, in a text file in the program's files
 * and in the menus of three forms. Entries count from 1, newest first, and entry 0 of the array is
 * not used. ReadHistoryFile fills the list but leaves the menus alone, so RefreshHistoryMenus has
 * to follow for them to show it. AddHistoryEntry changes the list and then does both the refresh
 * and the write itself.
 */
#include "files/recent_projects.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program_files.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"

namespace kv {

namespace {

constexpr const char* kListFile = "kesvan.hst";
constexpr size_t kValueColumn = 10;
constexpr size_t kValueWidth = 100;
// Four entries of four lines; far more than this is not a list file.
constexpr uintmax_t kMaxListFileBytes = uintmax_t{64} << 10;

// Characters 11 to 110 of a line, without surrounding blanks.
std::string ValueOf(const std::string& line) {
    // The labels WriteHistoryFile puts before the values are all ten characters long, so a line no
    // longer than that has no value.
    if (line.size() <= kValueColumn) {
        return {};
    }
    return TrimBlanks(std::string_view(line).substr(kValueColumn, kValueWidth));
}

// Why the list file would not give the project's path back as it is, if it would not: a value
// is read from its line's characters 11 to 110, without surrounding blanks.
std::optional<std::string> WhyNotListable(const FilePathParts& project) {
    const std::pair<const char*, const std::string*> parts[] = {{"folder", &project.Folder},
                                                                {"file name", &project.Name},
                                                                {"extension", &project.Extension}};
    for (const auto& [what, value] : parts) {
        if (value->size() > kValueWidth) {
            return std::string("its ") + what +
                   " is longer than the list holds (100 characters, of which each letter that "
                   "Windows-1252 lacks, and each byte that is not UTF-8, takes 5)";
        }
        // ValueOf trims what it reads, so " Plan" would come back as "Plan".
        if (TrimBlanks(*value) != *value) {
            return std::string("its ") + what + " begins or ends with a blank";
        }
        // A break would spread the value over two lines and shift all the values after it, which
        // are found by line number.
        if (value->find_first_of("\r\n") != std::string::npos) {
            return std::string("its ") + what + " holds a line break";
        }
    }
    return std::nullopt;
}

}  // namespace

Status ReadHistoryFile() {
    FilesState& files = Files();
    const std::filesystem::path path = ProgramFile(kListFile);
    // With nothing at the path this stays empty, and the list is then emptied without an error.
    Result<std::vector<std::string>> lines = std::vector<std::string>{};
    if (!NothingAtPath(path)) {
        lines = ReadTextLines(path, kMaxListFileBytes);
        if (!lines) {
            return Error{lines.error()};
        }
    }
    // Reached only after a successful read, so a failed one leaves the list as it was.
    files.RecentProjects = {};
    files.RecentProjectCount = 0;
    if (lines->empty()) {
        return Status::Ok();
    }
    // The list holds four entries; a larger count cannot be shown or written.
    files.RecentProjectCount = static_cast<int16_t>(std::clamp<double>(
        RoundHalfEven(LeadingNumber(ValueOf(lines->front()))), 0, FilesState::kMaxRecentProjects));
    for (size_t i = 1; i <= static_cast<size_t>(files.RecentProjectCount); ++i) {
        // Element 0 holds the count and an entry takes four lines: entry 3 starts at 1 + 4 * 2 = 9
        // and ends with element 12.
        size_t first = 1 + 4 * (i - 1);
        if (first + 3 >= lines->size()) {
            break;
        }
        FilePathParts& entry = files.RecentProjects[i];
        entry.Folder = ValueOf((*lines)[first]);
        entry.Name = ValueOf((*lines)[first + 1]);
        entry.Extension = ValueOf((*lines)[first + 2]);
        entry.Status = ValueOf((*lines)[first + 3]);
    }
    return Status::Ok();
}

Status WriteHistoryFile() {
    const FilesState& files = Files();
    TextWriter out;
    // The clamp keeps the loop within the array and the written count equal to the number of
    // entries that follow it.
    const int16_t count =
        std::clamp<int16_t>(files.RecentProjectCount, 0, FilesState::kMaxRecentProjects);
    out.Line("Number  y=" + IntegerText(count));
    for (size_t i = 1; i <= static_cast<size_t>(count); ++i) {
        const FilePathParts& entry = files.RecentProjects[i];
        out.Line("Path_N   =" + entry.Folder);
        out.Line("File_N   =" + entry.Name);
        out.Line("Ext      =" + entry.Extension);
        out.Line("Status   =" + entry.Status);
    }
    return out.WriteTo(ProgramFile(kListFile), OtherWriters::kNone);
}

void RefreshHistoryMenus() {
    const FilesState& files = Files();
    F_MAIN1Form& main = F_MAIN1();
    main.m1_sep15.SetVisible(files.RecentProjectCount != 0);
    // Folders are compared with this as text, so it needs the closing slash that a record's folder
    // ends with.
    const std::string programFolder = PathTextFromUtf8(Shared().ProgramFolder.string()) + "/";
    MenuItem* items[] = {&main.m1_History1, &main.m1_History2, &main.m1_History3,
                         &main.m1_History4};
    F_Timeline2Form& timeline = F_Timeline2();
    MenuItem* mirrors[] = {&timeline.m3_History1, &timeline.m3_History2, &timeline.m3_History3,
                           &timeline.m3_History4};
    F_SummaryForm& summary = F_Summary();
    MenuItem* summaryMirrors[] = {&summary.m2_history1, &summary.m2_history2, &summary.m2_History3,
                                  &summary.m2_History4};
    for (size_t n = 1; n <= FilesState::kMaxRecentProjects; ++n) {
        MenuItem& item = *items[n - 1];
        if (files.RecentProjectCount < static_cast<int16_t>(n)) {
            // Only the visibility changes here; the item keeps its last caption and enabled state,
            // and the mirrors copy those.
            item.SetVisible(false);
        } else {
            const FilePathParts& entry = files.RecentProjects[n];
            item.SetVisible(true);
            item.SetEnabled(true);
            // A project in the program folder shows its name alone, any other its folder too; the
            // extension is not shown.
            item.SetCaption(entry.Folder == programFolder ? entry.Name : entry.Folder + entry.Name);
        }
        for (MenuItem* mirror : {mirrors[n - 1], summaryMirrors[n - 1]}) {
            mirror->SetVisible(item.Visible());
            mirror->SetEnabled(item.Enabled());
            mirror->SetCaption(item.Caption());
        }
    }
}

// Makes the project the first entry. One that is first already ends the call with neither menus
// nor file touched, and one that the file could not give back is refused before the list changes.
Status AddHistoryEntry(FilePathParts project) {
    project.Folder = WholePathText(project.Folder);
    FilesState& files = Files();
    // After Clear History the old entries are no longer listed, so they do not count.
    size_t listed = 1;
    // Ends one past the count when the project is not listed. Name and folder decide, compared
    // letter for letter; the extension takes no part.
    while (listed <= static_cast<size_t>(files.RecentProjectCount) &&
           (files.RecentProjects[listed].Name != project.Name ||
            files.RecentProjects[listed].Folder != project.Folder)) {
        ++listed;
    }
    // The count is tested as well, since an empty list also leaves listed at 1.
    if (listed == 1 && files.RecentProjectCount >= 1) {
        return Status::Ok();
    }
    // Cut or trimmed, the entry would open another file than the one it names.
    if (const std::optional<std::string> reason = WhyNotListable(project)) {
        return Error{"The project " + project.Folder + project.Name + "." + project.Extension +
                     " is not added to the recent projects: " + *reason + "."};
    }
    // A listed project moves to the top; a new one pushes the last entry out when full.
    if (listed > static_cast<size_t>(files.RecentProjectCount)) {
        // With 2 entries, the count and listed both become 3. With 4, listed goes from 5 back to
        // 4, and the shift below overwrites the last entry.
        if (files.RecentProjectCount < FilesState::kMaxRecentProjects) {
            ++files.RecentProjectCount;
        }
        listed = static_cast<size_t>(files.RecentProjectCount);
    }
    // Runs downwards so that each entry is copied on before it is overwritten: moving C up in A,
    // B, C, D gives C, A, B, D.
    for (size_t i = listed; i >= 2; --i) {
        files.RecentProjects[i] = files.RecentProjects[i - 1];
    }
    files.RecentProjects[1] = project;
    RefreshHistoryMenus();
    // The write comes last, so if it fails the list and the menus already hold the project, and
    // the caller gets the error.
    return WriteHistoryFile();
}

}  // namespace kv
