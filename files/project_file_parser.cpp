#include "files/project_file_parser.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/project_file_format.h"
#include "files/project_link_cycles.h"
#include "model/tasks/critical_path_code.h"
#include "platform/date_format.h"
#include "records/cost_records.h"

namespace kv {

namespace {

// The dates a date value can hold: 1 January 100 to 31 December 9999.
constexpr double kFirstDate = -657434;
constexpr double kLastDate = 2958465;
constexpr int16_t kLastUnit = 95;
constexpr int16_t kLastUsageUnit = 7;
constexpr int16_t kLastCents = 99;
constexpr int16_t kFullPercent = 100;
// Texts read from a line are taken up to this many characters before they are cut to size.
constexpr size_t kTextColumns = 100;
constexpr size_t kNoteColumns = 1000;
constexpr size_t kCommentColumns = 2000;

// A whole number as the writer puts it on a line: blanks, a sign, up to 15 digits and blanks
// after them (such a number is exact in a double); nothing for any other text.
// Inline: it reads the most lines of a file, most of them a few characters long.
[[gnu::always_inline]] inline std::optional<int64_t> PlainWholeNumber(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') {
        ++at;
    }
    bool negative = false;
    if (at != end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    const char* const digits = at;
    const char* const digitsEnd = digits + std::min<ptrdiff_t>(end - digits, 15);
    int64_t value = 0;
    while (at != digitsEnd && static_cast<unsigned char>(*at - '0') <= 9) {
        value = value * 10 + (*at - '0');
        ++at;
    }
    if (at == digits) {
        return std::nullopt;
    }
    while (at != end && *at == ' ') {
        ++at;
    }
    if (at != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// A text that is one decimal number as a whole (blanks around it allowed).
std::optional<double> WholeDecimalNumber(std::string_view text) {
    std::string trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.find_first_not_of("+-.0123456789eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    double value = std::strtod(trimmed.c_str(), &end);
    if (end != trimmed.c_str() + trimmed.size()) {
        return std::nullopt;
    }
    return value;
}

// The Critical, Important and Asap flags of each code the writer puts on a "critpath =" line,
// taken once from the code reader: a file has 20,000 of these lines, and the general number
// reader under it is slow.
class CriticalPathCodes {
  public:
    CriticalPathCodes() {
        for (int16_t critical : {0, -1}) {
            for (int16_t important : {0, -1}) {
                for (int16_t asap : {0, -1}) {
                    TaskRecord task;
                    task.Critical = critical;
                    task.Important = important;
                    task.Asap = asap;
                    const std::string code = CriticalPathCode(task);
                    ApplyCriticalPathCode(code, task);
                    rows_.push_back(
                        {*PlainWholeNumber(code), task.Critical, task.Important, task.Asap});
                }
            }
        }
    }

    void Apply(std::string_view value, ProjectFileTaskRecord& task) {
        // A short value: the code reader reads no further than its first 90 characters.
        constexpr size_t kShortValue = 20;
        if (value.size() <= kShortValue) {
            if (const std::optional<int64_t> code = PlainWholeNumber(value)) {
                for (const Row& row : rows_) {
                    if (row.code == *code) {
                        task.Critical = row.critical;
                        task.Important = row.important;
                        task.Asap = row.asap;
                        return;
                    }
                }
            }
        }
        ApplyCriticalPathCode(value, other_);
        task.Critical = other_.Critical;
        task.Important = other_.Important;
        task.Asap = other_.Asap;
    }

  private:
    struct Row {
        int64_t code;
        int16_t critical;
        int16_t important;
        int16_t asap;
    };
    std::vector<Row> rows_;
    // Where the code reader sets the flags of any other value.
    TaskRecord other_;
};

class Parser {
  public:
    Parser(std::string_view text, const ProjectFileLimits& limits) : text_(text), limits_(limits) {}

    Result<ProjectFileReading> Run() {
        ReadHeader();
        ProjectFileContent& content = reading_.content;
        for (size_t k = 0; k < content.Subprojects.size() && !failed_; ++k) {
            ReadDataBlock(k);
        }
        if (failed_) {
            return Error{error_};
        }
        ReadDescriptionBlocks();
        NumberListPositions();
        reading_.cycles = DescribeLinkCycles(reading_.content, limits_.maxTasks);
        return std::move(reading_);
    }

  private:
    // --- Lines -------------------------------------------------------------------------

    // The next line without its line end; after the end of the text (or any earlier fault)
    // an empty line, with the fault recorded. Inline, with the faults apart: a file has a
    // million lines, most of them a few characters long.
    [[gnu::always_inline]] std::string_view NextLine() {
        const char* const start = text_.data() + position_;
        const size_t left = text_.size() - position_;
        const void* const end = failed_ || left == 0 ? nullptr : std::memchr(start, '\n', left);
        if (end == nullptr) [[unlikely]] {
            return NoLine();
        }
        size_t length = static_cast<size_t>(static_cast<const char*>(end) - start);
        position_ += length + 1;
        ++lineNumber_;
        if (length > 0 && start[length - 1] == '\r') {
            --length;
        }
        return {start, length};
    }

    [[gnu::noinline]] std::string_view NoLine() {
        if (position_ >= text_.size()) {
            Fail("the file ends too early.", lineNumber_ + 1);
        } else {
            // A cut inside a number leaves a shorter number: only a line end shows the line
            // whole.
            Fail("the file ends too early, inside this line.", lineNumber_ + 1);
        }
        return {};
    }

    // The value of a keyed line: from column 11.
    [[gnu::always_inline]] std::string_view NextValue() {
        std::string_view line = NextLine();
        return line.substr(std::min(line.size(), prm::kValueColumn));
    }

    void Fail(const std::string& reason, int line) {
        if (!failed_) {
            failed_ = true;
            error_ = "Line " + std::to_string(line) + ": " + reason;
        }
    }
    void Fail(const std::string& reason) { Fail(reason, lineNumber_); }

    void ExpectSection(std::string_view line, std::string_view section) {
        std::string trimmed = TrimBlanks(line);
        if (!failed_ && trimmed.compare(0, section.size(), section) != 0) {
            Fail("\"" + std::string(section) + "\" was expected here.");
        }
    }

    // --- Values ------------------------------------------------------------------------

    double Number(std::string_view text) { return ProjectFileNumber(text); }

    // A whole number of type T: a plain one as it is, any other as `rounded` takes it.
    template <class T>
    [[gnu::always_inline]] std::optional<T> Whole(std::string_view text,
                                                  std::optional<T> (*rounded)(double)) {
        const std::optional<int64_t> plain = PlainWholeNumber(text);
        if (!plain) {
            return rounded(Number(text));
        }
        if (*plain < std::numeric_limits<T>::min() || *plain > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(*plain);
    }

    // Inline, with the fault apart: a file has 700,000 of these numbers.
    [[gnu::always_inline]] int16_t Integer(std::string_view text, std::string_view field) {
        std::optional<int16_t> value = Whole<int16_t>(text, ToInt16);
        if (!value) [[unlikely]] {
            return OutOfRange(field);
        }
        return *value;
    }

    int32_t Long(std::string_view text, std::string_view field) {
        std::optional<int32_t> value = Whole<int32_t>(text, ToInt32);
        if (!value) [[unlikely]] {
            return OutOfRange(field);
        }
        return *value;
    }

    [[gnu::noinline]] int16_t OutOfRange(std::string_view field) {
        Fail("the " + std::string(field) + " value is out of range.");
        return 0;
    }

    float Single(double value, std::string_view field) {
        if (std::fabs(value) > FLT_MAX) {
            Fail("the " + std::string(field) + " value is out of range.");
            return 0;
        }
        return static_cast<float>(value);
    }

    double Date(std::string_view text, std::string_view field) {
        std::optional<double> value;
        if (const std::optional<int64_t> plain = PlainWholeNumber(text)) {
            value = static_cast<double>(*plain);
        } else {
            value = WholeDecimalNumber(text);
        }
        if (!value && limits_.dateFormat != nullptr) {
            if (std::optional<int32_t> day = limits_.dateFormat->Parse(text)) {
                value = *day;
            }
        }
        if (!value || *value < kFirstDate || *value >= kLastDate + 1) {
            if (!failed_) {
                Fail("the " + std::string(field) + " date \"" + TrimBlanks(text) +
                     "\" cannot be read.");
            }
            return 0;
        }
        return NormalizeDateCentury(*value);
    }

    template <class T>
    T Clamp(T value, T low, T high, std::string_view field) {
        if (failed_ || (value >= low && value <= high)) {
            return value;
        }
        T corrected = value < low ? low : high;
        reading_.corrections.push_back("Line " + std::to_string(lineNumber_) + ": " +
                                       std::string(field) + " " + std::to_string(value) +
                                       " corrected to " + std::to_string(corrected) + ".");
        return corrected;
    }

    int16_t Count(std::string_view text, std::string_view what, int16_t high) {
        int16_t count = Integer(text, what);
        if (!failed_ && (count < 0 || count > high)) {
            Fail("the " + std::string(what) + " " + std::to_string(count) + " is outside 0 to " +
                 std::to_string(high) + ".");
        }
        return failed_ ? 0 : count;
    }

    // A multi-line text into multiLine_: the first line's value, then line after line until a
    // line starting with endKey, each without its trailing blanks and joined by CR LF, cut to
    // the columns; the field's padding is left off. Empty after a fault. Returns the closing
    // line.
    std::string_view MultiLineText(std::string_view first, std::string_view endKey,
                                   size_t columns) {
        std::string& text = multiLine_;
        text.assign(TrimmedTrailingBlanks(first.substr(0, columns)));
        std::string_view line;
        while (true) {
            line = NextLine();
            if (failed_) {
                text.clear();
                return {};
            }
            if (line.substr(0, endKey.size()) == endKey) {
                break;
            }
            // Only the field's width is kept, so a file without its closing line cannot make
            // the text grow past it while the end is searched for.
            if (text.size() <= columns) {
                text += "\r\n";
                text += TrimmedTrailingBlanks(line.substr(0, columns));
            }
        }
        if (text.size() > columns) {
            text.resize(TrimmedTrailingBlanks(std::string_view(text).substr(0, columns)).size());
        }
        return line;
    }

    // A one-line field's text, held by the subproject without its padding. Blanks at its end
    // are dropped first and the field is made no wider than what is left: blanks that are cut
    // off again at once are neither looked at nor written.
    std::string_view HeldLineText(ProjectFileTexts& texts, std::string_view text, size_t width) {
        text = TrimmedTrailingBlanks(text);
        AssignFixedLineText(line_, text, std::min(width, text.size()));
        return texts.Hold(TrimmedTrailingBlanks(line_));
    }

    // --- Header ------------------------------------------------------------------------

    void ReadHeader() {
        ProjectFileContent& content = reading_.content;
        std::string_view first = NextLine();
        content.HasUnitLines = Contains(first, "V2");
        content.DaysUnit.reset();
        if (Contains(first, "V2D")) {
            content.DaysUnit = true;
        }
        if (Contains(first, "V2H")) {
            content.DaysUnit = false;
        }
        content.HasMaxLines = Contains(first, "MXR");
        content.HasUsageLines = Contains(first, "RMU");
        content.InUse = Contains(ToLowerAscii(first), "file_in_use");
        content.Revision = TrimTrailingBlanks(NextValue());

        int16_t n = Integer(NextValue(), "#Windows");
        const int16_t room = static_cast<int16_t>(limits_.maxSubprojects - limits_.offset);
        if (!failed_ && (n < 1 || n > room)) {
            Fail("the file holds " + std::to_string(n) + " subprojects; between 1 and " +
                 std::to_string(room) + " fit.");
        }
        if (failed_) {
            return;
        }
        content.Subprojects.resize(static_cast<size_t>(n));
        const size_t groupLines = std::max<size_t>(content.Subprojects.size(), 5);
        content.Header.resize(groupLines);
        for (SubprojectEntry& entry : content.Header) {
            entry.Name = FixedLineText(AfterFirstEquals(NextLine()), 20);
        }
        for (size_t i = 0; i < groupLines; ++i) {
            content.Header[i].NTasks = HeaderCount(i, "task count", limits_.maxTasks);
        }
        for (size_t i = 0; i < groupLines; ++i) {
            content.Header[i].NRows = HeaderCount(i, "row count", limits_.maxRows);
        }
    }

    static std::string_view AfterFirstEquals(std::string_view line) {
        size_t equals = line.find('=');
        return equals == std::string_view::npos ? line : line.substr(equals + 1);
    }

    // The counts of the file's own subprojects come again with their blocks; those of the
    // table entries after them are taken from here.
    int16_t HeaderCount(size_t index, std::string_view what, int16_t high) {
        int16_t count = Integer(AfterFirstEquals(NextLine()), what);
        if (index < reading_.content.Subprojects.size()) {
            return count;
        }
        return Clamp<int16_t>(count, 0, high, what);
    }

    // --- Data blocks -------------------------------------------------------------------

    void ReadDataBlock(size_t index) {
        ProjectFileSubproject& subproject = reading_.content.Subprojects[index];
        ExpectSection(NextLine(), prm::kSubprojectLine);
        subproject.Start = Date(NextValue(), "Start");
        const int16_t taskCount = Count(NextValue(), "task count", limits_.maxTasks);
        ExpectSection(NextLine(), prm::kTaskData);
        subproject.Tasks.resize(static_cast<size_t>(taskCount));
        currentSubproject_ = static_cast<int32_t>(index + 1);
        currentTask_ = 0;
        for (ProjectFileTask& task : subproject.Tasks) {
            ++currentTask_;
            ReadTask(subproject.Texts, task);
        }
        ExpectSection(NextLine(), prm::kLabelData);
        const int16_t rowCount = Count(NextValue(), "row count", limits_.maxRows);
        subproject.Labels.resize(static_cast<size_t>(rowCount));
        for (ProjectFileLabel& label : subproject.Labels) {
            ReadLabel(subproject.Texts, label);
        }
        ExpectSection(NextLine(), prm::kNotesData);
        for (ProjectFileTask& task : subproject.Tasks) {
            MultiLineText(NextValue(), prm::kEndNoteKey, kNoteColumns);
            task.Note = subproject.Texts.Hold(multiLine_);
        }
        ExpectSection(NextLine(), prm::kResourceData);
        for (ProjectFileTask& task : subproject.Tasks) {
            ReadResources(subproject.Texts, task.Resources);
        }
        SubprojectEntry& entry = reading_.content.Header[index];
        entry.NTasks = taskCount;
        entry.NRows = rowCount;
    }

    void ReadTask(ProjectFileTexts& texts, ProjectFileTask& entry) {
        const bool units = reading_.content.HasUnitLines;
        ProjectFileTaskRecord& task = entry.Task;
        task.ID = Integer(NextValue(), "ID");
        task.Description = HeldLineText(texts, NextValue().substr(0, kTextColumns), 75);
        task.Row = Clamp<int16_t>(Integer(NextValue(), "row"), 0,
                                  static_cast<int16_t>(limits_.maxRows - 1), "row");
        task.Col = Clamp<int16_t>(Integer(NextValue(), "col"), 0,
                                  static_cast<int16_t>(limits_.maxColumns - 1), "col");
        task.Start = Date(NextValue(), "start");
        reading_.earliestTaskStart = std::min(reading_.earliestTaskStart, task.Start);
        task.StartUnit = units ? Unit("start hrs") : 0;
        task.End = Date(NextValue(), "end");
        task.EndUnit = units ? Unit("end hrs") : 0;
        task.Duration = Integer(NextValue(), "duration");
        task.DurationUnits = units ? Unit("dur hrs") : 0;
        if (task.End < task.Start) {
            task.Start = task.End;
            task.StartUnit = task.EndUnit;
            task.Duration = 0;
            task.DurationUnits = 0;
        }
        ReadPredecessors(entry.Predecessors);
        criticalPathCodes_.Apply(NextValue(), task);
        if (task.Asap == 0) {
            reading_.alapSeen = true;
        }
    }

    int16_t Unit(std::string_view field) {
        return Clamp<int16_t>(Integer(NextValue(), field), 0, kLastUnit, field);
    }

    // A value that can name no record of the project (negative, past the last slot, or an
    // interlock into a subproject the file does not hold) or names the task itself is
    // removed; the slots behind it move up, as the schedule pass does when it removes a
    // predecessor.
    void ReadPredecessors(PredecessorRecord& record) {
        const int32_t subprojects = static_cast<int32_t>(reading_.content.Subprojects.size());
        const int32_t lastValue = int32_t{limits_.maxTasks} * (limits_.maxSubprojects + 1);
        record = PredecessorRecord{};
        int kept = 0;
        for (int k = 1; k <= PredecessorRecord::kSlots; ++k) {
            int32_t value = Integer(NextValue(), "pred");
            int32_t subproject = (value - 1) / limits_.maxTasks;
            bool itself = value == currentTask_ ||
                          value == currentSubproject_ * limits_.maxTasks + currentTask_;
            bool impossible = value < 0 || value > lastValue || itself ||
                              (value > limits_.maxTasks && subproject > subprojects);
            if (impossible && !failed_) {
                reading_.corrections.push_back("Line " + std::to_string(lineNumber_) +
                                               ": predecessor " + std::to_string(value) +
                                               " removed.");
                continue;
            }
            record.words[static_cast<size_t>(++kept)] = static_cast<int16_t>(value);
        }
    }

    void ReadLabel(ProjectFileTexts& texts, ProjectFileLabel& label) {
        label.level =
            Clamp<int16_t>(Integer(NextValue(), "level"), 0, limits_.maxOutlineLevels, "level");
        label.d1 = Integer(NextValue(), "d1");
        label.d2 = Integer(NextValue(), "d2");
        label.d3 = Integer(NextValue(), "d3");
        label.d4 = Integer(NextValue(), "d4");
        label.d5 = Integer(NextValue(), "d5");
        label.label = HeldLineText(texts, NextValue().substr(0, kTextColumns), 60);
    }

    void ReadResources(ProjectFileTexts& texts, ProjectFileResources& resources) {
        const ProjectFileContent& content = reading_.content;
        const int16_t assignments = Count(NextLine(), "resource count", limits_.maxItemsPerTask);
        const int16_t expenditures =
            Count(NextLine(), "expenditure count", limits_.maxItemsPerTask);
        resources.PercentComplete = Clamp<int16_t>(Integer(NextLine(), "percent complete"), 0,
                                                   kFullPercent, "percent complete");
        resources.Assignments.resize(static_cast<size_t>(assignments));
        for (ProjectFileAssignment& assignment : resources.Assignments) {
            double previous = Number(NextLine());
            assignment.UsageFactor = Single(previous, "usage factor");
            assignment.UsageValue = 1;
            assignment.UsageUnit = 1;
            if (content.HasUsageLines) {
                assignment.UsageValue = Single(Number(NextLine()), "usage value");
                std::string_view unitLine = NextLine();
                previous = Number(unitLine);
                assignment.UsageUnit =
                    Clamp<int32_t>(Long(unitLine, "usage unit"), 0, kLastUsageUnit, "usage unit");
            }
            // Files without Max lines take it from the line before, as they were read.
            assignment.Item.Amount =
                Single(content.HasMaxLines ? Number(NextLine()) : previous, "Max");
            assignment.Item.Name =
                HeldLineText(texts, TrimmedBlanks(NextLine()), CostItem::kNameWidth);
            ReadRate(assignment.Item.Rate);
        }
        resources.Expenditures.resize(static_cast<size_t>(expenditures));
        for (ProjectFileItem& expenditure : resources.Expenditures) {
            expenditure.Amount = Single(Number(NextLine()), "quantity");
            expenditure.Name = HeldLineText(texts, NextLine(), CostItem::kNameWidth);
            ReadRate(expenditure.Rate);
        }
    }

    void ReadRate(Money& rate) {
        rate.Whole = Long(NextLine(), "rate");
        rate.Cents = Clamp<int16_t>(Integer(NextLine(), "cents"), 0, kLastCents, "cents");
    }

    // --- Description blocks ------------------------------------------------------------

    void ReadDescriptionBlocks() {
        int16_t k = 0;
        for (ProjectFileSubproject& subproject : reading_.content.Subprojects) {
            subproject.Summary = SummaryRecord{};
            subproject.ListPosition = ++k;
        }
        k = 0;
        for (ProjectFileSubproject& subproject : reading_.content.Subprojects) {
            ++k;
            const size_t blockStart = position_;
            ReadDescription(subproject);
            if (failed_) {
                // Only a file that ends where the first block begins is an older one.
                if (k > 1 || blockStart < text_.size()) {
                    reading_.corrections.push_back(
                        error_ + " The description of subproject " + std::to_string(k) + " (" +
                        TrimBlanks(reading_.content.Header[static_cast<size_t>(k - 1)].Name) +
                        ") and those after it are missing and left blank.");
                }
                SummaryRecord blank;
                blank.Important = subproject.Summary.Important;
                subproject.Summary = blank;
                subproject.ListPosition = k;
                break;
            }
        }
        failed_ = false;
    }

    void ReadDescription(ProjectFileSubproject& subproject) {
        SummaryRecord& summary = subproject.Summary;
        ExpectSection(NextLine(), prm::kDescription);
        summary.Title = FixedLineText(NextLine().substr(0, 75), 75);
        for (std::string* field : {&summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3,
                                   &summary.FieldLabel4, &summary.FieldValue1, &summary.FieldValue2,
                                   &summary.FieldValue3, &summary.FieldValue4}) {
            *field = FixedLineText(NextLine().substr(0, 50), 50);
        }
        std::string_view flags = NextLine();
        if (failed_) {
            return;
        }
        summary.Important = Contains(flags, prm::kImportantTrue) ? -1 : 0;
        const std::string_view closing =
            MultiLineText(NextValue(), prm::kEndDescKey, kCommentColumns);
        if (failed_) {
            return;
        }
        AssignFixedText(summary.Comments, multiLine_, kCommentColumns);
        if (!Contains(closing.substr(std::min(closing.size(), prm::kValueColumn), 20),
                      prm::kMoreData)) {
            return;
        }
        std::string_view next = NextLine();
        size_t key = next.find(prm::kListPositionKey);
        if (key != std::string_view::npos) {
            subproject.ListPosition =
                ToInt16Clamped(Number(next.substr(key + prm::kListPositionKey.size(), 3)));
        }
    }

    // Positions that are not 1 to n, each once (a subset written by an export, or a damaged
    // file), are numbered again in their order; of equal positions the lower subproject first.
    void NumberListPositions() {
        std::vector<ProjectFileSubproject>& subprojects = reading_.content.Subprojects;
        std::vector<size_t> order(subprojects.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return subprojects[a].ListPosition < subprojects[b].ListPosition;
        });
        for (size_t p = 0; p < order.size(); ++p) {
            subprojects[order[p]].ListPosition = static_cast<int16_t>(p + 1);
        }
    }

    std::string_view text_;
    const ProjectFileLimits& limits_;
    size_t position_ = 0;
    int lineNumber_ = 0;
    // The task being read, for links to itself.
    int32_t currentSubproject_ = 0;
    int32_t currentTask_ = 0;
    bool failed_ = false;
    std::string error_;
    ProjectFileReading reading_;
    CriticalPathCodes criticalPathCodes_;
    // Where texts are put together before their subproject holds them.
    std::string multiLine_;
    std::string line_;
};

}  // namespace

Result<ProjectFileReading> ParseProjectFile(std::string_view text,
                                            const ProjectFileLimits& limits) {
    return Parser(text, limits).Run();
}

namespace {

constexpr int kFirstYearHeld = 1980;
constexpr double kFirstDayHeld = 29221;  // 1 January 1980

}  // namespace

double NormalizeDateCentury(double date) {
    // Nearly every date read is a later one, which keeps its day: no calendar walk for it.
    if (date >= kFirstDayHeld && date < kLastDate + 1) {
        return std::trunc(date);
    }
    CivilDate civil = CivilDateOfDateValue(date);
    if (civil.year < kFirstYearHeld) {
        civil.year += 100;
    }
    return DayNumberFromDate(civil);
}

bool ProjectFileHoldsDate(double date) {
    return CivilDateOfDateValue(date).year >= kFirstYearHeld;
}

// The leading number of a line, read directly for the plain whole numbers the writer puts
// there (blanks, a sign, digits and nothing after them) and by the general reader otherwise.
double ProjectFileNumber(std::string_view text) {
    if (const std::optional<int64_t> value = PlainWholeNumber(text)) {
        // A minus zero keeps its sign, as the general reader gives it.
        return *value == 0 && Contains(text, "-") ? -0.0 : static_cast<double>(*value);
    }
    return LeadingNumber(text);
}

}  // namespace kv
