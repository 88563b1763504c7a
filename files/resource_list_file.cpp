/*
 * Turns the two shared cost lists into text and back. The text has two sections, resources and
 * then common expenditures, each a "Number=" line followed by three lines an entry: name, whole
 * rate and cents. Loading reads the whole file into lines before it touches a list, then applies
 * them through one line source that both sections share. So the first section must use up exactly
 * its own lines, or the second takes its count from the wrong place.
 */
#include "files/resource_list_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"
#include "files/project_paths.h"
#include "platform/message_box.h"
#include "records/cost_records.h"

namespace kv {

namespace {

constexpr size_t kCountColumn = 7;  // the count follows "Number="

// A number as the print statement writes it: sign or blank, digits, one trailing blank.
std::string PrintedNumber(int64_t value) {
    return IntegerText(value) + " ";
}

// A line break inside a name would split the entry over two lines and shift all that follows. The
// swap is one character for one, so a Max written after the name keeps its column.
std::string SingleLineName(std::string_view name) {
    std::string field = FixedText(name, CostItem::kNameWidth);
    for (char& c : field) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return field;
}

// The lines of the file, read one at a time; a read past the end fails.
class LineSource {
  public:
    // Keeps a reference, and the views it hands out point into the same strings, so the vector
    // must outlive the source and stay unchanged.
    explicit LineSource(const std::vector<std::string>& lines) : lines_(lines) {}
    std::optional<std::string_view> Next() {
        if (next_ >= lines_.size()) {
            return std::nullopt;
        }
        return std::string_view(lines_[next_++]);
    }

  private:
    const std::vector<std::string>& lines_;
    size_t next_ = 0;
};

// A count line: the number from its eighth character on, 0 when there is none.
std::optional<int64_t> CountOf(std::optional<std::string_view> line) {
    if (!line) {
        return std::nullopt;
    }
    // The minimum keeps substr from throwing on a line shorter than seven characters; such a line
    // leaves nothing to read.
    std::string_view rest = line->substr(std::min(line->size(), kCountColumn));
    // The value is limited to the range -1 to 1,000,000 before the cast, because casting a double
    // outside the integer's range is undefined. A negative count makes the loops run zero times,
    // and 5,000,000 becomes 1,000,000.
    double value = RoundHalfEven(LeadingNumber(rest));
    // A count past every list is as good as "all the entries that follow".
    return std::isfinite(value) ? static_cast<int64_t>(std::fmin(std::fmax(value, -1), 1e6)) : 0;
}

// Reads a rate line into the field; a line that is missing or whose value does not fit leaves
// the field as it was and reports the failed step.
template <class Field>
bool ReadWhole(LineSource& source, Field& field) {
    std::optional<std::string_view> line = source.Next();
    if (!line) {
        return false;
    }
    // Rounding comes before the range check: for a 16-bit field 32767.4 becomes 32767 and fits,
    // while 32768 is refused. A refused line has still been used up, so the next read stays in
    // step.
    double value = RoundHalfEven(LeadingNumber(*line));
    if (value < std::numeric_limits<Field>::min() || value > std::numeric_limits<Field>::max()) {
        return false;
    }
    field = static_cast<Field>(value);
    return true;
}

// Looks at entries 1 to upTo, since slot 0 is not part of the list. Callers pass the number of
// entries before the new one, so that it is not compared with itself. Case counts.
bool SameTrimmedName(const std::vector<CostItem>& list, int upTo, const std::string& name) {
    std::string trimmed = TrimBlanks(name);
    for (int i = 1; i <= upTo; ++i) {
        if (TrimBlanks(list[static_cast<size_t>(i)].Name) == trimmed) {
            return true;
        }
    }
    return false;
}

void ShowLimitNotice(std::string_view listName, int capacity, std::string_view items,
                     std::string_view reviewName) {
    ShowMessage(std::string(listName) + " is now at Maximum Allowed = " + std::to_string(capacity) +
                    "\r\nSome " + std::string(items) +
                    " From Imported File Will be Omitted\r\nPlease review the " +
                    std::string(reviewName) + " after the import is complete.",
                buttons::kOkOnly, "Notice");
}

}  // namespace

std::string FormatResourceList() {
    const SharedState& shared = Shared();
    TextWriter out;
    // Limits the loop to the list's capacity, and to no entries for a negative count.
    const int resources = std::clamp<int>(shared.ResourceCount, 0, shared.MaxResources);
    out.Line("Number=" + PrintedNumber(shared.ResourceCount));
    for (int i = 1; i <= resources; ++i) {
        const CostItem& item = shared.ProjectResources[static_cast<size_t>(i)];
        // The whole Max follows the name: a Max of 1000 or 12.5 needs more than three
        // characters.
        out.Line(SingleLineName(item.Name) + NumberTextTrimmed(item.Amount));
        out.Line(PrintedNumber(item.Rate.Whole));
        out.Line(PrintedNumber(item.Rate.Cents));
    }
    const int expenditures =
        std::clamp<int>(shared.CommonExpenditureCount, 0, shared.MaxCommonExpenditures);
    out.Line("Number=" + PrintedNumber(shared.CommonExpenditureCount));
    for (int i = 1; i <= expenditures; ++i) {
        const CostItem& item = shared.CommonExpenditures[static_cast<size_t>(i)];
        out.Line(SingleLineName(item.Name));
        out.Line(PrintedNumber(item.Rate.Whole));
        out.Line(PrintedNumber(item.Rate.Cents));
    }
    return out.Text();
}

Status WriteResourceListFile(const std::filesystem::path& path, OtherWriters others) {
    TextWriter out;
    out.Append(FormatResourceList());
    return out.WriteTo(path, others);
}

Status SaveResourceList(const std::filesystem::path& path, OtherWriters others) {
    Status written = WriteResourceListFile(path, others);
    if (!written) {
        ShowMessage(
            "Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\n" + written.error(),
            buttons::kOkOnly, "Error");
    }
    return written;
}

Result<std::optional<std::vector<std::string>>> ReadResourceListLines(
    const std::filesystem::path& path) {
    // An absent file is a success without lines. That differs from an empty file, which gives a
    // vector, and from an unreadable one, which gives an error.
    if (NothingAtPath(path)) {
        return std::optional<std::vector<std::string>>{};
    }
    Result<std::vector<std::string>> lines = ReadTextLines(path, kMaxResourceListFileBytes);
    if (!lines) {
        return Error{lines.error()};
    }
    return std::optional<std::vector<std::string>>{std::move(*lines)};
}

Status LoadResourceList(const std::filesystem::path& path, int16_t add) {
    Result<std::optional<std::vector<std::string>>> lines = ReadResourceListLines(path);
    if (!lines) {
        return Error{lines.error()};
    }
    // An absent file gets here too: when replacing, it empties both lists and still counts as
    // success.
    ApplyResourceList(*lines, add);
    return Status::Ok();
}

void ApplyResourceList(const std::optional<std::vector<std::string>>& lines, int16_t add) {
    SharedState& shared = Shared();
    // Whatever is not 0 adds, not just -1.
    const bool adding = add != 0;
    if (!lines) {
        if (!adding) {
            // Only the counts go to 0; the old entries stay in their slots, uncounted.
            shared.ResourceCount = 0;
            shared.CommonExpenditureCount = 0;
        }
        return;
    }
    LineSource source(*lines);

    // Resources: a value that cannot be read leaves the field as the slot held it.
    const int base = adding ? std::clamp<int>(shared.ResourceCount, 0, shared.MaxResources) : 0;
    // Counts the entries accepted from this file, so base + k is the last slot in use.
    int k = 0;
    // A missing count line is taken as 0 here, whereas in the expenditure section it ends the
    // load.
    const int64_t resourcesInFile = CountOf(source.Next()).value_or(0);
    for (int64_t entry = 0; entry < resourcesInFile; ++entry) {
        std::optional<std::string_view> nameLine = source.Next();
        if (!nameLine) {
            break;  // the section ends before its count: the entries read so far count
        }
        // The entry is read straight into the slot after the last accepted one and judged there.
        // With a full list that is slot MaxResources + 1, so the vector must have it.
        CostItem& item = shared.ProjectResources[static_cast<size_t>(base + k + 1)];
        // Stays 1 when the line ends within the name's width or its Max does not fit a float.
        item.Amount = 1;
        if (nameLine->size() > CostItem::kNameWidth) {
            double max = LeadingNumber(nameLine->substr(CostItem::kNameWidth));
            if (std::fabs(max) <= FLT_MAX) {
                item.Amount = static_cast<float>(max);
            }
        }
        item.Name = SingleLineName(*nameLine);
        (void)ReadWhole(source, item.Rate.Whole);
        (void)ReadWhole(source, item.Rate.Cents);
        // A repeated name leaves k alone, so the next entry overwrites this slot. With two entries
        // listed, a repeat and then a new name both go into slot 3, and only the new one is
        // counted. The check comes before the capacity test, so a repeat in a full list raises no
        // notice.
        if (SameTrimmedName(shared.ProjectResources, base + k, item.Name)) {
            continue;
        }
        if (base + k >= shared.MaxResources) {
            ShowLimitNotice("Resource List", shared.MaxResources, "Resources", "resource list");
            // Passes over the three lines of each remaining entry so that the next read finds the
            // expenditure count. With 10 entries in the file and the limit met at entry index 7,
            // that is (10 - 7 - 1) * 3 = 6 lines.
            for (int64_t line = 0; line < (resourcesInFile - entry - 1) * 3; ++line) {
                if (!source.Next()) {
                    break;
                }
            }
            break;
        }
        ++k;
    }
    shared.ResourceCount = static_cast<int16_t>(base + k);

    // Common expenditures: any failing step ends the section with the count put back.
    const int16_t keptExpenditures = shared.CommonExpenditureCount;
    // Used when the section breaks off: adding keeps the old count, replacing leaves none. The
    // resources taken in above stay either way.
    const int16_t failedCount = adding ? keptExpenditures : int16_t{0};
    const std::optional<int64_t> expendituresInFile = CountOf(source.Next());
    if (!expendituresInFile) {
        shared.CommonExpenditureCount = failedCount;
        return;
    }
    const int base2 =
        adding ? std::clamp<int>(keptExpenditures, 0, shared.MaxCommonExpenditures) : 0;
    int k2 = 0;
    bool stepFailed = false;
    for (int64_t entry = 0; entry < *expendituresInFile; ++entry) {
        std::optional<std::string_view> nameLine = source.Next();
        if (!nameLine || stepFailed) {
            shared.CommonExpenditureCount = failedCount;
            return;
        }
        CostItem& item = shared.CommonExpenditures[static_cast<size_t>(base2 + k2 + 1)];
        item.Amount = 1;
        item.Name = SingleLineName(*nameLine);
        stepFailed = !ReadWhole(source, item.Rate.Whole);
        // The read stands before the ||, so the cents line is used up even when the whole rate
        // failed.
        stepFailed = !ReadWhole(source, item.Rate.Cents) || stepFailed;
        if (SameTrimmedName(shared.CommonExpenditures, base2 + k2, item.Name)) {
            continue;
        }
        if (base2 + k2 >= shared.MaxCommonExpenditures) {
            ShowLimitNotice("Common Expenditures List", shared.MaxCommonExpenditures,
                            "Expenditures", "Common Expenditures list");
            // Nothing follows this section, so its remaining lines need no skipping.
            break;
        }
        ++k2;
    }
    shared.CommonExpenditureCount = static_cast<int16_t>(base2 + k2);
}

}  // namespace kv
