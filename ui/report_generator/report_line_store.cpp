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
    image_.assign(kReportLineLength, ' ');
    text = text.substr(0, std::min(text.size(), kReportLineLength));
    image_.replace(0, text.size(), text);
    file_.Put(record, image_);
}

void ReportLineStore::WriteLine(std::string_view text) {
    Put(nextRecord_, text);
    ++nextRecord_;
}

void ReportLineStore::WriteCodedLine(std::string_view text, int16_t stop) {
    // Two columns hold the mark and the stop: a stop of 10 or more keeps its first digit.
    const std::string mark = ";" + std::to_string(stop).substr(0, 1);
    std::string line = mark + std::string(text.substr(0, std::min<size_t>(text.size(), 77)));
    Put(nextRecord_, line);
    ++nextRecord_;
}

void ReportLineStore::FinishReport() {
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
