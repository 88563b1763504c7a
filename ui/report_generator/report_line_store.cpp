/*
 * Keeps a report as fixed-length records, written in sequence and read by line number.
 * BeginReport, the line writers and FinishReport have to run in that order, because they share one
 * record counter and one line buffer. The count is written last, so until then LineCount still
 * gives the previous one.
 */
#include "ui/report_generator/report_line_store.h"

#include <algorithm>

#include "base/numbers.h"

namespace kv {

Status ReportLineStore::Open(const std::filesystem::path& folder) {
    if (file_.isOpen()) {
        return Status::Ok();
    }
    Status opened = file_.Open(folder / kReportStoreFileName, kReportLineLength);
    if (!opened) {
        return opened;
    }
    file_.SetBlankRecord(std::string(kReportLineLength, ' '));
    // A count of 0 hides whatever lines an earlier run left in the file.
    Put(1, "0");
    nextRecord_ = 2;
    return Status::Ok();
}

Status ReportLineStore::Close() {
    if (!file_.isOpen()) {
        return Status::Ok();
    }
    return file_.Close();
}

Status ReportLineStore::Flush() {
    if (!file_.isOpen()) {
        return Status::Ok();
    }
    return file_.Flush();
}

void ReportLineStore::Put(int32_t record, std::string_view text) {
    const size_t length = std::min(text.size(), kReportLineLength);
    text.copy(image_.data(), length);
    // The buffer still holds the previous line, so the rest is blanked to keep its tail out of
    // this record.
    std::fill(image_.begin() + static_cast<std::ptrdiff_t>(length), image_.end(), ' ');
    file_.Put(record, image_);
}

void ReportLineStore::WriteLine(std::string_view text) {
    Put(nextRecord_, text);
    ++nextRecord_;
}

void ReportLineStore::WriteColumnStops(std::initializer_list<int> columns) {
    image_.assign(kReportLineLength, ' ');
    for (int column : columns) {
        if (column >= 1 && static_cast<size_t>(column) <= kReportLineLength) {
            image_[static_cast<size_t>(column - 1)] = '.';
        }
    }
    file_.Put(nextRecord_, image_);
    ++nextRecord_;
}

void ReportLineStore::WriteCodedLine(std::string_view text, int16_t stop) {
    // Two columns hold the mark and the stop: a stop of 10 or more keeps its first digit.
    image_.assign(kReportLineLength, ' ');
    image_[0] = ';';
    image_[1] = std::to_string(stop).front();
    text.copy(image_.data() + 2, std::min<size_t>(text.size(), kReportLineLength - 3));
    file_.Put(nextRecord_, image_);
    ++nextRecord_;
}

void ReportLineStore::FinishReport() {
    // The counter stands one past the last line: three lines fill records 2 to 4 and leave it at
    // 5, giving 3. Setting it to 1 sends the count to record 1 and leaves the counter at 2.
    const int32_t count = nextRecord_ - 2;
    nextRecord_ = 1;
    WriteLine(IntegerText(count));
}

int32_t ReportLineStore::LineCount() const {
    return ToInt32Clamped(LeadingNumber(file_.View(1)));
}

std::string ReportLineStore::Line(int32_t n) const {
    std::string line(file_.View(n + 1));
    line.resize(kReportLineLength, ' ');
    return line;
}

}  // namespace kv
