/*
 * Builds the stored report as text pages and writes them to a file the user chooses. A page is
 * assembled as fixed-length records in a buffer file, so that a coded line can be written over the
 * plain line placed before it; the finished page is copied into one string and its records are
 * blanked for the next. The reading position and column stops carry over between pages, so pages
 * are built in order. The chosen file is written in one step, after the whole text is ready.
 */
#include "ui/report_generator/report_text_file.h"

#include <algorithm>
#include <string>

#include "app/message_box.h"
#include "app/please_wait.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "base/record_file.h"
#include "forms/f_report_generator.h"
#include "platform/platform.h"
#include "ui/report_generator/report_page_frame.h"
#include "ui/report_generator/report_pages.h"
#include "ui/report_generator/report_state.h"
#include "ui/reports/report_file_name.h"

namespace kv {

namespace {

constexpr int32_t kPageLines = 60;

// A page assembled record by record in the page buffer and copied out when complete.
class PageBuffer {
  public:
    explicit PageBuffer(RecordFile& file) : file_(file) {
        // Blanking all records first means that a short page reads back as blank lines, whatever
        // the file held before.
        for (int32_t record = 1; record <= kPageLines; ++record) {
            file_.Put(record, blank_);
        }
    }

    int32_t Lines() const { return placed_; }

    void Place(std::string_view line) {
        // Lines beyond the sixtieth are dropped, so a page cannot grow past its records.
        if (placed_ >= kPageLines) {
            return;
        }
        std::string record(line.substr(0, kReportLineLength));
        // After the cut above, shorter lines are padded, so that each record has the full length.
        record.resize(kReportLineLength, ' ');
        file_.Put(++placed_, record);
    }

    // The text written over the last line placed from the column on, cut at column 80.
    void Overlay(int column, std::string_view text) {
        // Columns count from 1. Text with no line under it yet, or with a column outside the line,
        // is ignored.
        if (placed_ < 1 || column < 1 || column > static_cast<int>(kReportLineLength)) {
            return;
        }
        std::string record = file_.Get(placed_);
        record.resize(kReportLineLength, ' ');
        const size_t at = static_cast<size_t>(column - 1);
        // Column 11 is index 10, so at most 70 characters of the text are written and the record
        // keeps its 80. The padding above keeps the index inside the string, as replace throws for
        // a position past the end.
        record.replace(at, std::min(text.size(), kReportLineLength - at),
                       text.substr(0, kReportLineLength - at));
        file_.Put(placed_, record);
    }

    void CopyOut(std::string& text) {
        for (int32_t record = 1; record <= kPageLines; ++record) {
            std::string line = file_.Get(record);
            line.resize(kReportLineLength, ' ');
            text += line;
            text += "\r\n";
            // The record is cleared as soon as it is copied, so the next page starts blank without
            // another pass over the buffer.
            file_.Put(record, blank_);
        }
        placed_ = 0;
    }

  private:
    RecordFile& file_;
    const std::string blank_ = std::string(kReportLineLength, ' ');
    int32_t placed_ = 0;
};

// The whole text of the report's pages.
std::string ReportPagesText(const ReportLineStore& store, RecordFile& bufferFile) {
    const ReportPageFrame frame = PageFrameOfWindow();
    const int32_t count = store.LineCount();
    const ReportHeading heading = ReadReportHeading(store, count);
    const int32_t limit = kPageLines - 1 - frame.headerCount - frame.footerCount;
    PageBuffer page(bufferFile);
    std::string text;
    // Every store line takes at most one page line: room for them and one more page.
    text.reserve((static_cast<size_t>(std::max(count, 0)) + 2 * kPageLines) *
                 (kReportLineLength + 2));
    int32_t next = heading.lastLine + 1;
    ColumnStops stops = heading.stops;
    for (int number = 0;; ++number) {
        DoEvents();
        if (frame.ShowsTitle(number)) {
            page.Place(frame.title);
        }
        if (frame.ShowsHeader(number)) {
            for (int l = 1; l <= frame.headerCount; ++l) {
                page.Place(frame.HeaderLine(l));
            }
        }
        if (frame.ShowsFooter(number)) {
            for (int l = 1; l <= frame.footerCount; ++l) {
                page.Place(frame.FooterLine(l));
            }
        }
        for (const ReportHeadingLine& line : heading.lines) {
            page.Place(line.text);
        }
        // With no lines after the heading the body loop is skipped, and the single page holds the
        // frame and heading lines.
        bool ended = heading.lastLine >= count;
        while (!ended && next <= count) {
            const int32_t handled = next++;
            const std::string line = store.Line(handled);
            const ReportLineKind kind = KindOfReportLine(line);
            if (kind == ReportLineKind::ColumnStops) {
                stops = ReadColumnStops(line);
            } else if (kind == ReportLineKind::Coded) {
                const std::optional<CodedLineText> coded = ReadCodedLine(line, stops);
                // In the file a character takes one column, so the room is used as a character
                // count, with no measured width as in print.
                if (coded && coded->column > 0) {
                    page.Overlay(
                        coded->column,
                        std::string_view(coded->text).substr(0, static_cast<size_t>(coded->room)));
                }
            } else {
                page.Place(line);
            }
            // The last store line ends the report even on a full page, so no page without body
            // lines follows it.
            if (handled == count) {
                ended = true;
            } else if (kind != ReportLineKind::ColumnStops && page.Lines() > limit) {
                break;
            }
        }
        page.CopyOut(text);
        if (ended || next > count) {
            return text;
        }
    }
}

}  // namespace

Status WriteReportTextFile(const std::filesystem::path& file,
                           const std::filesystem::path& bufferFolder) {
    RecordFile buffer;
    if (Status opened = buffer.Open(bufferFolder / kPageBufferFileName, kReportLineLength);
        !opened) {
        // Returning here leaves the chosen file untouched, since nothing has been written to it
        // yet.
        return opened;
    }
    const std::string text = ReportPagesText(ReportGenerator().Store, buffer);
    // The text is already in memory, so a failed close of the buffer does not affect the result.
    static_cast<void>(buffer.Close());
    return WriteFileAtomically(file, text);
}

void FileReportAsText() {
    SharedState& shared = Shared();
    F_ReportGeneratorForm& window = F_ReportGenerator();
    shared.ReportFile = AskReportFileName(window.Combo1.Text());
    const FilePathParts& parts = shared.ReportFile;
    // An empty name ends the call with nothing written, though the shared file name has already
    // been replaced by the answer.
    if (parts.Name.empty()) {
        return;
    }
    // The name parts are CP1252 text and are converted to UTF-8 as a whole, after joining, to form
    // the path.
    const std::filesystem::path file =
        Utf8FromCp1252(parts.Folder + parts.Name + "." + parts.Extension);
    Status written;
    {
        // The wait box lives in this block, so it is gone before a failure message appears.
        const PleaseWait box(&window, window.Combo1.Text(), TranslateText("Filing Report"));
        DoEvents();
        written = WriteReportTextFile(file, shared.ProgramFolder);
    }
    DoEvents();
    if (!written) {
        ShowMessage(
            "Cannot Open Requested File\r\nThe file may already be in use by another "
            "program.\r\n" +
                written.error(),
            0, "Warning");
    }
}

}  // namespace kv
