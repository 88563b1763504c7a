#include "ui/report_generator/report_preview.h"

#include <optional>
#include <string>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "platform/platform.h"
#include "ui/report_generator/report_lines.h"
#include "ui/report_generator/report_state.h"

namespace kv {

namespace {

constexpr int kHeadingRows = 3;

class PreviewPass {
  public:
    // Raising the shared counter here is what tells an older pass, still waiting inside DoEvents,
    // to stop at its next check.
    PreviewPass() : box_(F_ReportGenerator().Picture4), pass_(++ReportGenerator().PreviewPass) {}

    void Run() {
        Prepare();
        const ReportLineStore& store = ReportGenerator().Store;
        const int32_t count = store.LineCount();
        const int32_t top = ReportGenerator().FirstVisibleReportLine;
        ColumnStops stops;
        int headings = 0;
        int32_t body = 0;
        for (int32_t n = 1; n <= count; ++n) {
            const std::string line = store.Line(n);
            switch (KindOfReportLine(line)) {
                case ReportLineKind::ColumnStops:
                    stops = ReadColumnStops(line);
                    break;
                case ReportLineKind::Coded:
                    if (headings < kHeadingRows) {
                        break;
                    }
                    if (!DrawCoded(line, stops, body >= top ? body - top + kHeadingRows : -1)) {
                        return;
                    }
                    break;
                case ReportLineKind::Plain:
                    if (headings < kHeadingRows) {
                        if (!DrawFields(line, stops, headings++)) {
                            return;
                        }
                        break;
                    }
                    ++body;
                    if (body >= top && !DrawFields(line, stops, body - top + kHeadingRows)) {
                        return;
                    }
                    if (body >= top + rows_ - kHeadingRows) {
                        return;
                    }
                    break;
            }
        }
    }

  private:
    void Prepare() {
        box_.Cls();
        const TextStyle& style = Shared().Options.DataScreenTextStyle;
        box_.SetFontName(style.FontName);
        box_.SetFontSize(style.FontSize);
        box_.SetFontBold(style.Bold);
        box_.SetFontItalic(style.Italic);
        lineHeight_ = box_.TextHeight("");
        columnWidth_ = box_.ScaleWidth() / 80;
        // A row takes 1.2 line heights: a box 300 high with lines of 10 gives 25 rows. A line
        // height of zero gives no rows instead of a division by zero.
        rows_ = lineHeight_ > 0
                    ? static_cast<int>(RoundHalfEven(box_.ScaleHeight() / (lineHeight_ * 1.2)))
                    : 0;
    }

    // The extra tenth of a line centres the text in its row of 1.2 lines: with a height of 10, row
    // 3 starts at 36 and its text at 37.
    double RowTop(int row) const { return lineHeight_ * 1.2 * row + lineHeight_ * 0.1; }

    // False when another pass began while events ran, or the window went.
    bool Still() {
        DoEvents();
        return ReportGenerator().PreviewPass == pass_ && ReportGenerator().Store.IsOpen();
    }

    bool Draw(int column, int row, const std::string& text) {
        if (!Still()) {
            return false;
        }
        box_.SetCurrentX(columnWidth_ * column);
        box_.SetCurrentY(RowTop(row));
        box_.PrintOnLine(text);
        return true;
    }

    bool DrawFields(const std::string& line, const ColumnStops& stops, int row) {
        for (const ReportField& field : PlainLineFields(line, stops)) {
            if (!Draw(field.column, row, field.text)) {
                return false;
            }
        }
        return true;
    }

    // A coded line on the row of the body line above it; row -1 reads it without drawing.
    bool DrawCoded(const std::string& line, const ColumnStops& stops, int row) {
        const std::optional<CodedLineText> coded = ReadCodedLine(line, stops);
        if (!coded) {
            return false;
        }
        if (row < 0) {
            return true;
        }
        // The measured width is turned into columns, the unit in which the room is given.
        const double width = columnWidth_ > 0 ? box_.TextWidth(coded->text) / columnWidth_ : 0;
        return Draw(coded->column, row, CutToRoom(coded->text, coded->room, width));
    }

    PictureBox& box_;
    uint64_t pass_;
    double lineHeight_ = 0;
    double columnWidth_ = 0;
    int rows_ = 0;
};

}  // namespace

void RenderReportOnScreen() {
    if (!ReportGenerator().Store.IsOpen()) {
        return;
    }
    PreviewPass().Run();
}

}  // namespace kv
