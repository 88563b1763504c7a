#pragma once
// What a text report's output holds between its open and close steps: the text file being
// written and the lines bound for a dialog's text box. Reached through Reports() once
// installed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/file_names.h"
#include "app/report_date.h"
#include "base/text_file.h"

namespace kv {

struct ReportsState {
    // The text file open for a report's lines; nothing while none is open. The lines gather
    // here and the file is written whole when it closes.
    std::optional<std::filesystem::path> TextFilePath;
    TextWriter TextFileLines;
    // The screen lines of the run, each ending in CR LF; the text box takes them at once.
    TextWriter ScreenText;
    // The outline numbers of the subprojects whose tasks a Project Data Report named as
    // predecessors so far: the all-subproject files do not change while it runs, and a number
    // costs a pass over its subproject's tasks.
    std::unordered_map<int16_t, std::vector<std::string>> SubprojectOutlineNumbers;
    // The date texts of the report being written.
    ReportDateTexts Dates;
    // The file each report was last saved as, by report name.
    std::map<std::string, FilePathParts, std::less<>> SavedReportFiles;

    void reset() { *this = ReportsState{}; }
};

// The installed state; only valid while a Program (or a test's scope) has installed one.
ReportsState& Reports();

// Installs a state for as long as it lives and puts the previous one back at its end.
class ReportsScope {
  public:
    explicit ReportsScope(ReportsState& state);
    ~ReportsScope();
    ReportsScope(const ReportsScope&) = delete;
    ReportsScope& operator=(const ReportsScope&) = delete;

  private:
    ReportsState* previous_;
};

}  // namespace kv
