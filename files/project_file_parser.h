#pragma once
// Reading the text of a project file into values, checked completely before anything of the
// open project changes. Lines are taken by position; values start in column 11.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "files/project_file_content.h"

namespace kv {

class ShortDateFormat;

struct ProjectFileLimits {
    // Subproject slots left in front of the file's subprojects (an import's offset).
    int16_t offset = 0;
    int16_t maxSubprojects = 100;
    int16_t maxTasks = 200;
    int16_t maxRows = 200;
    int16_t maxColumns = 100;
    int16_t maxItemsPerTask = 100;
    int16_t maxOutlineLevels = 5;
    // Dates may also be written as short date text; without a form only day numbers read.
    const ShortDateFormat* dateFormat = nullptr;
};

struct ProjectFileReading {
    ProjectFileContent content;
    // Field values that were out of range and have been brought into it, and predecessor
    // values that could name no task of the project and have been removed, each with its line.
    std::vector<std::string> corrections;
    // Tasks whose links go round in a circle, one text per cycle; the file is still taken.
    std::vector<std::string> cycles;
    // The earliest task start read (before a start after its end is moved back).
    double earliestTaskStart = std::numeric_limits<double>::infinity();
    // A task to be scheduled as late as possible was read.
    bool alapSeen = false;
};

// Reads a whole project file. The description blocks may be missing as a whole, as in older
// files; in a file that ends inside or between them, the block where it ends is left blank
// with the ones after it, and one correction names it. A last line without its line end is
// cut short.
// A task linked to itself loses that link, listed with the other removed predecessors.
// Any other fault refuses the file with a reason that names the line. List positions come
// back numbered 1 to n in the file's relative order.
[[nodiscard]] Result<ProjectFileReading> ParseProjectFile(std::string_view text,
                                                          const ProjectFileLimits& limits);

// The number at the start of a line's value, as LeadingNumber reads it.
double ProjectFileNumber(std::string_view text);

// The year window for dates read from a project file: a year before 1980 moves on a
// century (15 March 1935 becomes 15 March 2035); the time of day is dropped.
double NormalizeDateCentury(double date);

// Whether a date comes back from a project file as it was written: from 1980 on.
bool ProjectFileHoldsDate(double date);

}  // namespace kv
