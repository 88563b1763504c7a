#pragma once
// The report line store: the file rptgen.dat of 80-character records in the program folder.
// Record 1 holds the report's line count as number text, the lines follow from record 2. A
// build writes the lines from record 2 on and then the count; records after the new count
// keep what an earlier, longer report left there, and no reader looks at them.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/record_file.h"
#include "base/result.h"

namespace kv {

inline constexpr size_t kReportLineLength = 80;
inline constexpr const char* kReportStoreFileName = "rptgen.dat";

class ReportLineStore {
  public:
    // Opens the store in the folder with a count of 0; an open store stays as it is.
    [[nodiscard]] Status Open(const std::filesystem::path& folder);
    // Writes back what the builds wrote and closes; a closed store gives success.
    [[nodiscard]] Status Close();
    // Puts the lines on disk, so a failing disk is known after each build.
    [[nodiscard]] Status Flush();
    bool IsOpen() const { return file_.isOpen(); }

    // The build: the next line goes to record 2.
    void BeginReport() { nextRecord_ = 2; }
    // A plain or column-stop line: the text's first 80 characters, blank padded.
    void WriteLine(std::string_view text);
    // A column-stop line: a dot at each column (from 1), blanks elsewhere.
    void WriteColumnStops(std::initializer_list<int> columns);
    // ";" and the stop's first digit, then the text's first 77 characters; column 80 blank.
    void WriteCodedLine(std::string_view text, int16_t stop);
    // Writes the count of the lines written since BeginReport into record 1.
    void FinishReport();

    // Record 1 read as a number; 32 bits, so a report beyond 32767 lines reads its count.
    int32_t LineCount() const;
    // Line n (1 to the count) as stored; blanks past the file's end.
    std::string Line(int32_t n) const;

  private:
    void Put(int32_t record, std::string_view image);

    RecordFile file_;
    int32_t nextRecord_ = 2;
    std::string image_ = std::string(kReportLineLength, ' ');
};

}  // namespace kv
