#pragma once
// The lines of an MPX file read into values, in the file's order, before anything is placed in
// a calendar or put in a list: the task records as their field texts, the resource and
// assignment records as their numbers, the calendars' weeks, and the point where the calendar
// the user agreed to takes effect. Reading changes nothing of the program; the calendar
// question is asked at the file's first calendar hours record.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/import_notice.h"
#include "files/mpx_settings.h"
#include "files/mpx_week.h"

namespace kv {

inline constexpr const char* kMpxNothingToRead = "Nothing To read!";

// What a failure tells the user: the text, then the line and the kind of record it is on, and
// what was wrong with it when that is known.
std::string MpxFailureText(const std::string& message, size_t line, std::string_view record,
                           const std::string& problem);

// A task record taken: its fields as the file writes them, read when it is placed.
struct MpxTaskLine {
    size_t line = 0;
    // The task's number among those the import takes, from 1.
    int16_t number = 0;
    // The ID the file gives it, which its links name even where a record cannot hold it.
    int16_t fileId = 0;
    std::string name;
    std::string start;
    std::string finish;
    std::string duration;
    std::string predecessors;
};

struct MpxResourceLine {
    size_t line = 0;
    int16_t importNumber = 0;
    std::string name;
    double rate = 0;
    double perUse = 0;
    double max = 0;
    // A record priced per use only is a common expenditure.
    bool expenditure = false;
};

// An assignment to the last task taken before it.
struct MpxAssignmentLine {
    size_t line = 0;
    int16_t task = 0;
    int16_t importNumber = 0;
    double units = 0;
};

// The week the user agreed to, as the file gives it where its tasks begin to be read in it:
// none when no calendar has a whole week there. Held apart, so that every record of a file is
// not the size of a week.
struct MpxCalendarChoice {
    std::unique_ptr<const MpxWeek> week;
    std::string name;
};

// The first line that cannot be read; nothing after it is.
struct MpxReadFailure {
    std::string text;
};

using MpxRecord = std::variant<MpxTaskLine, MpxResourceLine, MpxAssignmentLine, MpxCalendarChoice,
                               MpxReadFailure>;

struct MpxRecords {
    std::vector<MpxRecord> records;
    MpxSettings settings;
    MpxCalendars calendars;
    bool calendarAgreed = false;
    // What the reading took in part: fields a line ends before, names cut or cleaned.
    ImportNotice notice;
};

MpxRecords ReadMpxRecords(const std::vector<std::string>& lines);

}  // namespace kv
