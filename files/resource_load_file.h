#pragma once
// The resource-load files in the program folder: one record a timeline row, in row order,
// holding the load of each slot (a quarter-hour of the day file, a day of the year file) and
// the row's limit, as little-endian singles without gaps. The timeline window and the main
// window's time-line both build and read them; whichever builds last owns their contents.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace kv {

inline constexpr const char* kDayLoadFile = "ts_day.dat";
inline constexpr const char* kYearLoadFile = "ts_year.dat";

// Values a slot holds besides a load: the span of a task shown under its resource.
inline constexpr float kTaskSpanMarker = -2;
inline constexpr float kCriticalTaskSpanMarker = -3;
// The limit of a row without a project resource of its name.
inline constexpr float kNoLoadLimit = -1;

template <int SlotCount>
struct LoadRecord {
    static constexpr int kSlots = SlotCount;
    static constexpr size_t kSize = SlotCount * sizeof(float) + sizeof(float);
    std::array<float, SlotCount> Load{};
    float Limit = 0;

    std::string Encode() const;
    static LoadRecord Decode(std::string_view bytes);
    friend bool operator==(const LoadRecord&, const LoadRecord&) = default;
};

// Day file: slot day * 96 + clock quarter-hour, days 0 to 30 from the period's first date.
using DayLoadRecord = LoadRecord<3101>;
// Year file: slot d is day d - 1 from the period's first day, d from 1; slot 0 stays 0.
using YearLoadRecord = LoadRecord<1001>;
static_assert(DayLoadRecord::kSize == 12408);
static_assert(YearLoadRecord::kSize == 4008);

inline constexpr int kQuartersPerDay = 96;

// Replaces the file, one of the program folder's, by the records as a whole (a kill leaves the
// old file or the new one); a file that cannot be written is deleted, so it leaves no load at
// all rather than an earlier one.
template <class Record>
[[nodiscard]] Status WriteLoadFile(const std::filesystem::path& path,
                                   const std::vector<Record>& records);

// Reads the records of one file, opened once; a record past the end, or of a file that cannot
// be read, is all zeros.
template <class Record>
class LoadFileReader {
  public:
    explicit LoadFileReader(const std::filesystem::path& path);
    // False when the file could not be opened.
    bool IsOpen() const { return file_.is_open(); }
    Record Read(int32_t recordNumber);

  private:
    std::ifstream file_;
    std::string bytes_;
};

}  // namespace kv
