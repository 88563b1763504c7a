#include "files/project_file_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/tasks/critical_path_code.h"
#include "records/cost_records.h"

namespace kv {

// Appends lines to the text of a file, each written in the room made for it.
class ProjectFileLines {
  public:
    explicit ProjectFileLines(ProjectFileText& text) : text_(text) {}
    ProjectFileLines(const ProjectFileLines&) = delete;
    ProjectFileLines& operator=(const ProjectFileLines&) = delete;

    void Line(std::string_view line) { End(Copy(Room(line.size() + 2), line)); }
    void Keyed(std::string_view key, std::string_view value) {
        Put(key);
        Line(value);
    }
    // A whole number with a blank in place of the plus sign.
    void Integer(std::string_view key, int64_t value) {
        NumberAndEnd(Copy(Room(key.size() + kIntegerRoom), key), value);
    }
    // The same after a key written in the code: its length is known, so it is copied in place,
    // without a call (a file has 700,000 of these lines).
    template <size_t N>
    void Integer(const char (&key)[N], int64_t value) {
        char* const at = Room(N - 1 + kIntegerRoom);
        std::memcpy(at, key, N - 1);
        NumberAndEnd(at + N - 1, value);
    }
    void Date(std::string_view key, double date) { Integer(key, NearestDayOfDateValue(date)); }
    void BareInteger(int64_t value) { NumberAndEnd(Room(kIntegerRoom), value); }
    // A Single with its leading blank, alone on its line.
    void Number(double value) { End(WriteNumberText(Room(kNumberTextRoom + 2), value)); }
    // A single-line field cut or padded to its width: a line break inside it would shift every
    // following line, so it becomes a blank.
    void SingleLine(std::string_view key, std::string_view value, size_t width) {
        value = value.substr(0, width);
        char* const start = Copy(Room(key.size() + width + 2), key);
        char* const end = Copy(start, value);
        if (std::memchr(start, '\r', value.size()) != nullptr ||
            std::memchr(start, '\n', value.size()) != nullptr) {
            std::replace_if(
                start, end, [](char c) { return c == '\r' || c == '\n'; }, ' ');
        }
        End(std::fill_n(end, width - value.size(), ' '));
    }
    // A text of the width that keeps its line breaks, closed by a line starting with endKey.
    // A line of the text that starts like the closing line gets a leading blank, so it cannot
    // end the text early. The padding goes straight after the last line: the closing keys end
    // in "=", which no blank of it could complete.
    void MultiLine(std::string_view key, std::string_view value, size_t width,
                   std::string_view endKey) {
        Put(key);
        value = value.substr(0, width);
        size_t lineStart = 0;
        while (true) {
            size_t lineEnd = value.find('\n', lineStart);
            size_t next = lineEnd == std::string_view::npos ? value.size() : lineEnd + 1;
            if (lineStart > 0 && value.substr(lineStart, endKey.size()) == endKey) {
                Put(" ");
            }
            Put(value.substr(lineStart, next - lineStart));
            if (lineEnd == std::string_view::npos) {
                break;
            }
            lineStart = next;
        }
        const size_t padding = width - value.size();
        End(std::fill_n(Room(padding + 2), padding, ' '));
    }

  private:
    static constexpr size_t kDigits = 21;  // a sign or blank and 20 digits
    static constexpr size_t kIntegerRoom = kDigits + 2;
    char* Room(size_t n) { return text_.Room(n); }
    // A whole number at `at`, with a blank in place of the plus sign, and the line's end.
    void NumberAndEnd(char* at, int64_t value) {
        if (value >= 0) {
            *at++ = ' ';
        }
        End(std::to_chars(at, at + kDigits, value).ptr);
    }
    static char* Copy(char* at, std::string_view piece) {
        return std::copy(piece.begin(), piece.end(), at);
    }
    void Put(std::string_view piece) { Wrote(Copy(Room(piece.size()), piece)); }
    // What is written ends at end, in the room.
    void Wrote(char* end) { text_.size_ = static_cast<size_t>(end - text_.bytes_.get()); }
    // The same after a line end there.
    void End(char* end) {
        *end++ = '\r';
        *end++ = '\n';
        Wrote(end);
    }

    ProjectFileText& text_;
};

namespace {

std::string HeaderKey(size_t index, std::string_view suffix) {
    std::string key = "W";
    key += std::to_string(index);
    key += suffix;
    return key;
}

// The code of a task's flags as CriticalPathCode gives it, which looks only at whether each
// flag is set: taken for the eight combinations once, as a file has 20,000 tasks.
std::string_view CriticalPathCodeOf(const ProjectFileTaskRecord& task) {
    static const std::array<std::string, 8> kCodes = [] {
        std::array<std::string, 8> codes;
        for (size_t k = 0; k < codes.size(); ++k) {
            TaskRecord flags;
            flags.Critical = (k & 1) != 0 ? -1 : 0;
            flags.Important = (k & 2) != 0 ? -1 : 0;
            flags.Asap = (k & 4) != 0 ? -1 : 0;
            codes[k] = CriticalPathCode(flags);
        }
        return codes;
    }();
    return kCodes[(task.Critical != 0 ? 1 : 0) + (task.Important != 0 ? 2 : 0) +
                  (task.Asap != 0 ? 4 : 0)];
}

void WriteTask(ProjectFileLines& out, const ProjectFileTask& entry) {
    const ProjectFileTaskRecord& task = entry.Task;
    out.Integer("ID       =", task.ID);
    out.SingleLine("Descr    =", task.Description, 75);
    out.Integer("row      =", task.Row);
    out.Integer("col      =", task.Col);
    out.Date("start    =", task.Start);
    out.Integer("start hrs=", task.StartUnit);
    out.Date("end      =", task.End);
    out.Integer("end hrs  =", task.EndUnit);
    out.Integer("duration =", task.Duration);
    out.Integer("dur hrs  =", task.DurationUnits);
    static constexpr std::string_view kPredKeys[] = {
        "pred1    =", "pred2    =", "pred3    =", "pred4    =", "pred5    ="};
    for (int k = 1; k <= PredecessorRecord::kSlots; ++k) {
        out.Integer(kPredKeys[k - 1], entry.Predecessors.words[k]);
    }
    out.Keyed("critpath =", CriticalPathCodeOf(task));
}

void WriteLabel(ProjectFileLines& out, const ProjectFileLabel& label) {
    out.Integer("level    =", label.level);
    out.Integer("d1       =", label.d1);
    out.Integer("d2       =", label.d2);
    out.Integer("d3       =", label.d3);
    out.Integer("d4       =", label.d4);
    out.Integer("d5       =", label.d5);
    out.SingleLine("label    =", label.label, 60);
}

void WriteItemTail(ProjectFileLines& out, const ProjectFileItem& item) {
    out.SingleLine("", item.Name, CostItem::kNameWidth);
    out.BareInteger(item.Rate.Whole);
    out.BareInteger(item.Rate.Cents);
}

void WriteResources(ProjectFileLines& out, const ProjectFileResources& resources) {
    out.BareInteger(static_cast<int64_t>(resources.Assignments.size()));
    out.BareInteger(static_cast<int64_t>(resources.Expenditures.size()));
    out.BareInteger(resources.PercentComplete);
    for (const ProjectFileAssignment& assignment : resources.Assignments) {
        out.Number(assignment.UsageFactor);
        out.Number(assignment.UsageValue);
        out.BareInteger(assignment.UsageUnit);
        out.Number(assignment.Item.Amount);
        WriteItemTail(out, assignment.Item);
    }
    for (const ProjectFileItem& expenditure : resources.Expenditures) {
        out.Number(expenditure.Amount);
        WriteItemTail(out, expenditure);
    }
}

void WriteDataBlockLines(ProjectFileLines& out, size_t number,
                         const ProjectFileSubproject& subproject) {
    out.Line(std::string(prm::kSubprojectLine) + IntegerText(static_cast<int64_t>(number)) +
             " =====");
    out.Date("Start    =", subproject.Start);
    out.Integer("NTasks   =", static_cast<int64_t>(subproject.Tasks.size()));
    out.Line(prm::kTaskData);
    for (const ProjectFileTask& task : subproject.Tasks) {
        WriteTask(out, task);
    }
    out.Line(prm::kLabelData);
    out.Integer("NRows    =", static_cast<int64_t>(subproject.Labels.size()));
    for (const ProjectFileLabel& label : subproject.Labels) {
        WriteLabel(out, label);
    }
    out.Line(prm::kNotesData);
    for (const ProjectFileTask& task : subproject.Tasks) {
        out.MultiLine(prm::kNoteKey, task.Note, 1000, prm::kEndNoteKey);
        out.Line(prm::kEndNoteKey);
    }
    out.Line(prm::kResourceData);
    for (const ProjectFileTask& task : subproject.Tasks) {
        WriteResources(out, task.Resources);
    }
}

// A summary text of the width without its surrounding blanks, as a bare line.
void WriteTrimmed(ProjectFileLines& out, std::string_view text, size_t width) {
    std::string trimmed = TrimBlanks(text.substr(0, width));
    out.SingleLine("", trimmed, trimmed.size());
}

void WriteDescriptionLines(ProjectFileLines& out, const ProjectFileSubproject& subproject) {
    const SummaryRecord& summary = subproject.Summary;
    out.Line(prm::kDescription);
    WriteTrimmed(out, summary.Title, 75);
    for (const std::string* field :
         {&summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3, &summary.FieldLabel4,
          &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3, &summary.FieldValue4}) {
        WriteTrimmed(out, *field, 50);
    }
    out.Keyed(prm::kFlagsKey, summary.Important == -1 ? prm::kImportantTrue : prm::kImportantFalse);
    out.MultiLine(prm::kDescKey, summary.Comments, 2000, prm::kEndDescKey);
    out.Line(std::string(prm::kEndDescKey) + " " + std::string(prm::kMoreData));
    char position[16];
    std::snprintf(position, sizeof position, "%03d", static_cast<int>(subproject.ListPosition));
    out.Keyed(prm::kListPositionKey, position);
}

}  // namespace

char* ProjectFileText::Grow(size_t n) {
    constexpr size_t kPiece = 64 * 1024;
    const size_t capacity = std::max(size_ + std::max(n, kPiece), 2 * capacity_);
    // Left unfilled: every byte up to the size is written before it is read.
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(bytes_.get(), size_, grown.get());
    bytes_ = std::move(grown);
    capacity_ = capacity;
    return bytes_.get() + size_;
}

std::string ProjectFileFirstLine(bool daysUnit, bool inUse) {
    std::string line(prm::kEnvironment);
    line += daysUnit ? "--V2D--MXR" : "--V2H--MXR";
    line += "--RMU";
    if (inUse) {
        line += "--FILE_IN_USE";
    }
    return line;
}

void AppendProjectFileHeader(ProjectFileText& text, const ProjectFileContent& content,
                             size_t subprojects) {
    ProjectFileLines out(text);
    out.Line(ProjectFileFirstLine(content.DaysUnit.value_or(true), content.InUse));
    out.Keyed("Revision =", content.Revision);
    out.Integer("#Windows =", static_cast<int64_t>(subprojects));
    for (size_t i = 1; i <= content.Header.size(); ++i) {
        out.SingleLine(HeaderKey(i, " Name  ="), content.Header[i - 1].Name, 20);
    }
    for (size_t i = 1; i <= content.Header.size(); ++i) {
        out.Integer(HeaderKey(i, " Ntasks="), content.Header[i - 1].NTasks);
    }
    for (size_t i = 1; i <= content.Header.size(); ++i) {
        out.Integer(HeaderKey(i, " NRows ="), content.Header[i - 1].NRows);
    }
}

void AppendDataBlock(ProjectFileText& text, size_t number,
                     const ProjectFileSubproject& subproject) {
    ProjectFileLines out(text);
    WriteDataBlockLines(out, number, subproject);
}

void AppendDescriptionBlock(ProjectFileText& text, const ProjectFileSubproject& subproject) {
    ProjectFileLines out(text);
    WriteDescriptionLines(out, subproject);
}

std::string FormatProjectFile(const ProjectFileContent& content) {
    ProjectFileText text;
    AppendProjectFileHeader(text, content, content.Subprojects.size());
    for (size_t j = 1; j <= content.Subprojects.size(); ++j) {
        AppendDataBlock(text, j, content.Subprojects[j - 1]);
    }
    for (const ProjectFileSubproject& subproject : content.Subprojects) {
        AppendDescriptionBlock(text, subproject);
    }
    return std::string(text.View());
}

}  // namespace kv
