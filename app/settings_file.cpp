/*
 * Turns the program's options into a 90-line text and back. SettingsFileText writes the lines in a
 * fixed order, and ParseSettingsText starts from DefaultSettings and overrides values by line
 * number, so a line added, dropped or moved on one side must change on the other too.
 * SettingsLines hands over a line's value without its key, or nothing when the line is absent,
 * which lets the default stand. The Read helpers each settle what a malformed value does: keep the
 * default, fall back to a fixed choice or be clamped. WriteSettingsFile and ReadSettingsFile add
 * the disk access around these two text functions.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/text_helpers.h"
#include "base/atomic_write.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/text_file.h"

namespace kv {

namespace {

// The keys in SettingsFileText are padded with blanks to exactly this length, "=" included, as in
// "PgSize   =". A longer or shorter key would make the reader cut into the value or keep part of
// the key.
constexpr size_t kKeyLength = 10;

// The position gives the month number less one, for writing and for reading. The names are lower
// case because ReminderDateOf compares them with lower-cased text.
constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};

// In the order of CriticalPathMarking: the writer uses the enum value as an index and the reader
// casts the index back, so the two lists must change together.
constexpr std::array<std::string_view, 4> kCriticalPathWords = {"normal", "allcritical",
                                                                "noncritical", "important"};

// The words of line 16, true form; the false form ends in "F" instead of "T".
constexpr std::array<std::string_view, 4> kBarTextWords = {
    "SHOWTASKINTIMELINET", "SHOWTASKINTIMELINESTARTENDT", "SHOWTASKINTIMELINEDURATIONT",
    "SHOWTASKINTIMELINENOTEST"};

// The reader uses the length of this prefix to find the letters and does not compare its text.
constexpr std::string_view kInfoBoxPrefix = "ShowLargeFloatBoxT_";
// The seven letters match the InfoBox defaults of SettingsValues, in the order that InfoBoxLetters
// writes them.
constexpr std::string_view kDefaultInfoBox = "ShowLargeFloatBoxT_YYNYNNN";

// Line numbers (from 1) where a group of lines starts.
constexpr int kFirstFontLine = 44;
// Five text styles of four lines each come before it: 44 + 5 * 4 = 64.
constexpr int kFirstHeaderLine = 64;
// Ten header and ten footer lines come before it: 64 + 20 = 84. The four margins then end at 87,
// and the report flags follow on 88.
constexpr int kFirstMarginLine = 84;

std::string WholeText(int64_t value) {
    return std::to_string(value);
}

// "5-mar-2024": readable whatever the machine's date form, and the form "1-jan-1970" that
// readers must accept anyway.
std::string ReminderDateText(int32_t dayNumber) {
    const CivilDate date = DateFromDayNumber(dayNumber);
    char text[32];
    // The year is padded to four digits because ReminderDateOf refuses any other length; the day
    // may have one digit or two. Passing data() to %s works because the month names are literals
    // that end in a NUL.
    std::snprintf(text, sizeof text, "%d-%s-%04d", date.day,
                  kMonthNames[static_cast<size_t>(date.month - 1)].data(), date.year);
    return text;
}

// The test for empty text is needed because all_of is true for an empty range, and std::stoi would
// later throw on it.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A lower-cased "d-mmm-yyyy" as a day number; nothing for any other text or no such day.
std::optional<int32_t> ReminderDateOf(std::string_view text) {
    const size_t firstDash = text.find('-');
    // Without a first dash, npos + 1 wraps round to 0 and this search starts at the beginning,
    // which does no harm since the next test refuses the text anyway.
    const size_t secondDash = text.find('-', firstDash + 1);
    if (firstDash == std::string_view::npos || secondDash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view day = text.substr(0, firstDash);
    const std::string_view month = text.substr(firstDash + 1, secondDash - firstDash - 1);
    const std::string_view year = text.substr(secondDash + 1);
    // These limits also keep the std::stoi calls below from throwing. A third dash ends up in the
    // year part and fails here as a non-digit.
    if (!AllDigits(day) || day.size() > 2 || !AllDigits(year) || year.size() != 4) {
        return std::nullopt;
    }
    const auto monthIt = std::find(kMonthNames.begin(), kMonthNames.end(), month);
    if (monthIt == kMonthNames.end()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{
        std::chrono::year{std::stoi(std::string(year))},
        std::chrono::month{static_cast<unsigned>(monthIt - kMonthNames.begin() + 1)},
        std::chrono::day{static_cast<unsigned>(std::stoi(std::string(day)))}};
    // ok() refuses days the month does not have, such as 30-feb-2024. Years 0000 to 0099 are
    // refused as well.
    if (!date.ok() || date.year() < std::chrono::year{100}) {
        return std::nullopt;
    }
    return DayNumberFromChrono(date);
}

// Joins the stem with one of two endings: "SND", "_True" and "_False" give SND_True or SND_False.
// The reader looks for these exact words, so stem and endings must stay in step with it.
std::string TrueFalseWord(bool on, std::string_view stem, std::string_view trueEnd,
                          std::string_view falseEnd) {
    return std::string(stem) + std::string(on ? trueEnd : falseEnd);
}

std::string RowsModeWord(RowMode mode) {
    if (mode == RowMode::Tasks) {
        return "TSTASK";
    }
    return mode == RowMode::Resources ? "TSRESC" : "TSRESCBT";
}

// The order of this list is the file format: ReadInfoBox fetches the same items by their positions
// 0 to 6. The default values give YYNYNNN.
std::string InfoBoxLetters(const SettingsValues& values) {
    std::string letters;
    for (bool on : {values.InfoBoxDescription, values.InfoBoxStartDate, values.InfoBoxStartDateTime,
                    values.InfoBoxEndDate, values.InfoBoxEndDateTime, values.InfoBoxDuration,
                    values.InfoBoxPercentComplete}) {
        letters += on ? 'Y' : 'N';
    }
    return letters;
}

class SettingsWriter {
  public:
    // A line break inside a value would move every later value to another line.
    void Line(std::string_view key, std::string value) {
        std::replace(value.begin(), value.end(), '\r', ' ');
        std::replace(value.begin(), value.end(), '\n', ' ');
        out_.Line(std::string(key) + value);
    }
    std::string Text() const { return out_.Text(); }

  private:
    TextWriter out_;
};

// Writes four lines in the order ReadTextStyles expects at offsets 0 to 3: name, size, bold,
// italic. The reader goes by offset and by the FONTBOLD or FONTITALIC word, not by the key.
void WriteTextStyle(SettingsWriter& out, const TextStyle& style) {
    out.Line("FontName =", TrimBlanks(ToLowerCp1252(style.FontName)));
    out.Line("FontSize =", WholeText(style.FontSize));
    out.Line("FontBold =", TrueFalseWord(style.Bold, "FONTBOLD", "T", "F"));
    out.Line("FontBold =", TrueFalseWord(style.Italic, "FONTITALIC", "T", "F"));
}

// The lines of a read file by number from 1: the text from the 11th character on without
// its outer blanks, or nothing for a line the file lacks.
class SettingsLines {
  public:
    explicit SettingsLines(std::string_view content) : lines_(SplitLines(content)) {
        // The min keeps resize from growing the list, so a short file still reports its missing
        // lines as absent instead of as empty ones.
        lines_.resize(std::min<size_t>(lines_.size(), kSettingsLineCount));
    }

    // Callers must tell two cases apart: nothing means the file ends before this line, while an
    // empty string means the line is there without a value. Many settings keep their default in
    // the first case but take a fixed choice in the second.
    std::optional<std::string> Value(int number) const {
        const size_t index = static_cast<size_t>(number - 1);
        if (index >= lines_.size()) {
            return std::nullopt;
        }
        const std::string& line = lines_[index];
        // A line of 10 characters or fewer holds at most the key, so its value is empty.
        return line.size() <= kKeyLength ? std::string()
                                         : TrimBlanks(std::string_view(line).substr(kKeyLength));
    }
    // For values compared without regard to case. The words that Value hands over directly must
    // match in case.
    std::optional<std::string> LowerValue(int number) const {
        std::optional<std::string> value = Value(number);
        if (value) {
            *value = ToLowerCp1252(*value);
        }
        return value;
    }

  private:
    std::vector<std::string> lines_;
};

// The symbol in memory for the value of line 1.
std::string CurrencySymbolOf(const std::string& value) {
    if (value == std::string(1, kPoundSign) || value == "$") {
        return value;
    }
    // A blank symbol is written as a blank, which Value trims away; this turns it back into the
    // one blank that stands for no symbol.
    if (value.empty()) {
        return " ";
    }
    // Must come before the length test below, which would turn the three letters of EUR into a
    // dollar sign.
    if (value == "EUR" || value == std::string(1, kEuroSign)) {
        return std::string(1, kEuroSign);
    }
    return value.size() > 2 ? "$" : value;
}

// Changes the target only when the text is a number that converts to a 32-bit integer; otherwise
// the target keeps what the caller put there, normally the default.
void ReadWholeNumber(const std::optional<std::string>& value, double& target) {
    if (!value) {
        return;
    }
    if (std::optional<double> number = NumberFromText(*value)) {
        if (std::optional<int32_t> whole = ToInt32(*number)) {
            target = *whole;
        }
    }
}

// The task grid's columns from the duration on are the ones the user can hide; a width of 0
// keeps them hidden from one run to the next.
constexpr size_t kFirstHideableTaskColumn = 2;

// A column of no width that cannot be hidden, or one too wide to be narrowed again on this
// screen, would leave the timeline window without its grid for good: such a width keeps the
// default.
void ReadColumnWidth(const std::optional<std::string>& value, double widest, bool hideable,
                     int32_t& width) {
    // -1 lies below both lower limits, so an absent or unreadable value fails the range test and
    // leaves the width alone.
    double number = -1;
    ReadWholeNumber(value, number);
    // A stored 0 therefore hides task column 2 or a later one, while for column 0 it is refused
    // and the default of 700 stays.
    const double narrowest = hideable ? 0 : 1;
    if (number >= narrowest && number <= widest) {
        width = static_cast<int32_t>(number);
    }
}

// An absent, empty or unreadable margin keeps the default. A number outside 50 to 200 is pulled to
// the nearer limit, so 250 becomes 200 and 10 becomes 50. Clamping before rounding also keeps the
// result well within 32 bits.
void ReadMargin(const std::optional<std::string>& value, int32_t& margin) {
    if (!value || value->empty()) {
        return;
    }
    if (std::optional<double> number = NumberFromText(*value)) {
        margin = static_cast<int32_t>(RoundHalfEven(std::clamp(*number, 50.0, 200.0)));
    }
}

// Text that is no date, and a date before 1 January 1970, both become today; an absent line leaves
// the date as it was.
void ReadReminderDate(const std::optional<std::string>& value, int32_t today, int32_t& date) {
    static const int32_t kFirstReminderDate = DayNumberFromDate(1970, 1, 1);
    if (!value) {
        return;
    }
    const std::optional<int32_t> read = ReminderDateOf(*value);
    date = read && *read >= kFirstReminderDate ? *read : today;
}

void ReadInfoBox(std::string value, SettingsValues& values) {
    // A shorter value would be indexed past its end below: the prefix has 19 characters, so the
    // last letter sits at index 25 and 26 characters are needed.
    if (value.size() < kDefaultInfoBox.size()) {
        value = kDefaultInfoBox;
    }
    // Any character except a capital N counts as on.
    auto on = [&](size_t item) { return value[kInfoBoxPrefix.size() + item] != 'N'; };
    values.InfoBoxDescription = on(0);
    // A date and its date with time exclude each other; the one with time is taken second.
    values.InfoBoxStartDateTime = on(2);
    // With the letters YYYNNNN both start items are on in the file; the date with time wins and
    // the plain date is turned off.
    values.InfoBoxStartDate = on(1) && !values.InfoBoxStartDateTime;
    values.InfoBoxEndDateTime = on(4);
    values.InfoBoxEndDate = on(3) && !values.InfoBoxEndDateTime;
    values.InfoBoxDuration = on(5);
    values.InfoBoxPercentComplete = on(6);
}

// Cuts the joined labels apart at their markers: in "LabelInfo1=CostLabelInfo2=Hours" the first
// label is "Cost". When a marker is missing, the function stops, and that label and the later
// ones, or the label whose end was not found, keep their defaults.
void ReadFieldLabels(const std::string& value, std::array<std::string, 4>& labels) {
    for (size_t n = 1; n <= labels.size(); ++n) {
        const std::string marker = "LabelInfo" + std::to_string(n) + "=";
        size_t start = value.find(marker);
        if (start == std::string::npos) {
            return;
        }
        start += marker.size();
        size_t end = value.size();
        // The last label has no marker after it and runs to the end of the line.
        if (n < labels.size()) {
            end = value.find("LabelInfo" + std::to_string(n + 1), start);
            if (end == std::string::npos) {
                return;
            }
        }
        labels[n - 1] = value.substr(start, end - start);
    }
}

// Flags that are on by default are tested for their _F word, and levelling, off by default, for
// its _T word, so a flag missing from the line gets its default. The numbering style differs: a
// line without TNSTYLE1 or TNSTYLE3 gives 2, while a file without the line keeps 1.
void ReadFlags1(const std::string& value, SettingsValues& values) {
    values.CurrencyBefore = !Contains(value, "CURB_F");
    values.AutoReposition = !Contains(value, "AUTOR_F");
    values.ShowFullTaskName = !Contains(value, "SFTN_F");
    values.LevellingEnabled = Contains(value, "RESLVL_T");
    values.ProjectResourcesHelpShown = !Contains(value, "HPRF_F");
    values.TaskNumberingStyle = Contains(value, "TNSTYLE1")   ? 1
                                : Contains(value, "TNSTYLE3") ? 3
                                                              : 2;
}

// The view name stands between VIEW_START: and VIEW_END. If either marker is missing, the default
// start view stays, but the file-in-use flag is still read.
void ReadFlags2(const std::string& value, SettingsValues& values) {
    constexpr std::string_view kStart = "VIEW_START:";
    const size_t start = value.find(kStart);
    if (start != std::string::npos) {
        const size_t from = start + kStart.size();
        const size_t end = value.find("VIEW_END", from);
        if (end != std::string::npos) {
            values.StartViewName = TrimBlanks(std::string_view(value).substr(from, end - from));
        }
    }
    values.FileInUseOption = Contains(value, "IFIU_T");
}

void ReadTextStyles(const SettingsLines& lines, SettingsValues& values) {
    // The same order as the loop over the styles in SettingsFileText.
    TextStyle* styles[] = {&values.DefaultTextStyle, &values.DataScreenTextStyle,
                           &values.TitleTextStyle, &values.HeaderTextStyle,
                           &values.FooterTextStyle};
    int line = kFirstFontLine;
    for (TextStyle* style : styles) {
        const std::optional<std::string> name = lines.LowerValue(line);
        // A missing or empty font name ends the reading: this style and all later ones keep their
        // defaults, even if their own lines are filled.
        if (!name || name->empty()) {
            return;
        }
        style->FontName = *name;
        if (std::optional<std::string> size = lines.Value(line + 1)) {
            const double points = RoundHalfEven(LeadingNumber(*size));
            // The test follows the rounding, so sizes 7 to 19 are taken. 6.5 rounds half to even
            // to 6 and is refused, and 19.5 becomes 20 and is refused too.
            if (points > 6 && points < 20) {
                style->FontSize = static_cast<int16_t>(points);
            }
        }
        // A present line without the word turns bold off; just an absent line keeps the default.
        if (std::optional<std::string> bold = lines.LowerValue(line + 2)) {
            style->Bold = Contains(*bold, "fontboldt");
        }
        if (std::optional<std::string> italic = lines.LowerValue(line + 3)) {
            style->Italic = Contains(*italic, "fontitalict");
        }
        line += 4;
    }
}

// Expects lower-cased text, which is why all the words here are in lower case. The flags are on
// unless their false word is found.
void ReadReportFlags(const std::string& value, SettingsValues& values) {
    values.ReportGridLines = !Contains(value, "rgridf");
    values.ReminderEventStarts = !Contains(value, "reminderstarts_f,");
    values.ReminderEventEnds = !Contains(value, "reminderends_f,");
    values.ReminderEventInProgress = !Contains(value, "reminderinprogress_f,");
    constexpr std::string_view kOption = "reminderoption";
    const size_t option = value.find(kOption);
    if (option == std::string::npos) {
        values.ReminderCustomRange = true;
        return;
    }
    const size_t at = option + kOption.size();
    // The word may end the line; the NUL then stands for no choice and takes the same path as an
    // unknown character.
    const char choice = at < value.size() ? value[at] : '\0';
    if (choice == 'c') {
        values.ReminderCustomRange = true;
        values.ReminderPeriodIndex = 0;
        return;
    }
    values.ReminderCustomRange = false;
    // A digit from 0 to 4 picks a list entry. The writer puts -1 for "leave the list alone"; its
    // "-" fails this test, so the index stays at its default of -1 while the custom range is still
    // switched off.
    if (choice >= '0' && choice < '0' + kReminderPeriodCount) {
        values.ReminderPeriodIndex = static_cast<int16_t>(choice - '0');
    }
}

}  // namespace

// The signs are single Windows-1252 bytes without a closing NUL, so the comparisons build views of
// length 1. An empty symbol and one of blanks both count as None.
CurrencyChoice CurrencyChoiceOf(std::string_view symbol) {
    if (symbol == "$") {
        return CurrencyChoice::Dollars;
    }
    if (symbol == std::string_view(&kEuroSign, 1)) {
        return CurrencyChoice::Euro;
    }
    if (symbol == std::string_view(&kPoundSign, 1)) {
        return CurrencyChoice::Pounds;
    }
    return TrimBlanks(symbol).empty() ? CurrencyChoice::None : CurrencyChoice::Character;
}

// The other defaults come from the member initialisers in SettingsValues; set here are those that
// depend on the screen or on today's date.
SettingsValues DefaultSettings(const SettingsContext& context) {
    SettingsValues values;
    values.TimelineWindowTop = context.CentredTimelineTop;
    values.TimelineWindowLeft = context.CentredTimelineLeft;
    values.MainWindowTop = context.CentredMainTop;
    values.MainWindowLeft = context.CentredMainLeft;
    values.ReminderStart = context.Today;
    values.ReminderEnd = context.Today;
    return values;
}

// The order of the Line calls is the file format, since the reader counts lines and ignores keys.
// The loops count too: a changed array size shifts all lines after it, and with them the numbers
// in ParseSettingsText and the kFirst constants.
std::string SettingsFileText(const SettingsValues& values) {
    SettingsWriter out;
    out.Line("Currency =",
             values.CurrencySymbol == std::string(1, kEuroSign) ? "EUR" : values.CurrencySymbol);
    out.Line("PgOrient =", values.PageOrientation);
    out.Line("PgSize   =", values.PageSize);
    out.Line("misc4    =", values.GanttScaleDays ? "days" : "weeks");
    out.Line("misc5    =", TrueFalseWord(values.MarkPertCompletion, "MPCC", "_True", "_False"));
    out.Line("misc6    =", TrueFalseWord(values.MarkGanttCompletion, "MGCC", "_True", "_False"));
    out.Line("misc7    =", TrueFalseWord(values.MarkEntryCompletion, "MECC", "_True", "_False"));
    out.Line("misc8    =", TrueFalseWord(values.ShowNetworkDiagram, "SND", "_True", "_False"));
    out.Line("misc9    =", TrueFalseWord(values.PertLargeFonts, "PLF", "_True", "_False"));
    out.Line("misc10   =", values.CalendarUnitHours ? "Hours" : "Days");
    out.Line("misc11   =",
             TrueFalseWord(values.TimeSheetMarkCompletion, "TSMC", "_True", "_False"));
    out.Line("misc12   =", TrueFalseWord(values.AutoFitTimeSheetLegend, "AFTS", "_True", "_False"));
    out.Line("misc13   =", RowsModeWord(values.Rows));
    // A negative index, as for a list with nothing selected, is written as 0.
    out.Line("misc14   =", IntegerText(std::max<int16_t>(values.PrintDialogFontIndex, 0)));
    out.Line("misc15   =", TrueFalseWord(values.ShowHintBar, "SHOWHINTBAR", "T", "F"));
    const bool barTexts[] = {values.TimelineShowTaskDescription, values.TimelineShowTaskStartEnd,
                             values.TimelineShowTaskDuration, values.TimelineShowTaskNotes};
    std::string joined;
    for (size_t i = 0; i < kBarTextWords.size(); ++i) {
        const std::string_view word = kBarTextWords[i];
        // The last letter of the table word, its T, is cut off so that the ending can follow the
        // flag.
        joined += TrueFalseWord(barTexts[i], word.substr(0, word.size() - 1), "T", "F");
    }
    out.Line("misc16   =", joined);
    out.Line("CritPath =",
             std::string(kCriticalPathWords[static_cast<size_t>(values.CriticalPath)]));
    out.Line("misc18   =", TrueFalseWord(values.OutlinePrintHours, "OUTLINEPRINTHOURS", "T", "F"));
    out.Line("InfoBox  =", std::string(kInfoBoxPrefix) + InfoBoxLetters(values));
    out.Line("asap     =", TrueFalseWord(values.ASAP, "SHOWASAP", "T", "F"));
    std::string labels;
    for (size_t n = 1; n <= values.ReportFieldLabels.size(); ++n) {
        // The reader ends a label at the next marker, so a label may not carry one.
        std::string label = TrimBlanks(values.ReportFieldLabels[n - 1]);
        for (size_t at = label.find("LabelInfo"); at != std::string::npos;
             at = label.find("LabelInfo", at)) {
            // Turns "LabelInfo" within a label into "Labelinfo", which the case-sensitive search
            // of ReadFieldLabels does not find. The changed text no longer matches here either, so
            // the loop moves on and ends.
            label[at + 5] = 'i';
        }
        labels += "LabelInfo" + std::to_string(n) + "=" + label;
    }
    out.Line("LabelInfo=", labels);
    out.Line("Flags1   =",
             TrueFalseWord(values.DisplaySummaryInformation, "TDSI_", "T,", "F,") +
                 TrueFalseWord(values.AutomaticDataBackup, "ADP_", "T,", "F,") +
                 TrueFalseWord(values.CurrencyBefore, "CURB_", "T,", "F,") +
                 TrueFalseWord(values.AutoReposition, "AUTOR_", "T,", "F,") +
                 TrueFalseWord(values.ShowFullTaskName, "SFTN_", "T,", "F,") +
                 TrueFalseWord(values.LevellingEnabled, "RESLVL_", "T,", "F,") +
                 TrueFalseWord(values.ProjectResourcesHelpShown, "HPRF_", "T,", "F,") + "TNSTYLE" +
                 WholeText(values.TaskNumberingStyle) + ",");
    out.Line("Flags2   =", "VIEW_START:" + TrimBlanks(values.StartViewName) + "VIEW_END" +
                               (values.FileInUseOption ? "IFIU_T" : "IFIU_F") + ",");
    auto measure = [](double twips) { return NumberTextTrimmed(twips, Precision::Double); };
    out.Line("tl_hgt   =", measure(values.TimelineWindowHeight));
    out.Line("tl_wdth  =", measure(values.TimelineWindowWidth));
    out.Line("tl_div   =", measure(values.TimelinePicture5Width));
    out.Line("tl_top   =", measure(values.TimelineWindowTop));
    out.Line("tl_left  =", measure(values.TimelineWindowLeft));
    out.Line("pl_top   =", measure(values.MainWindowTop));
    out.Line("pl_left  =", measure(values.MainWindowLeft));
    for (size_t i = 0; i < values.TimelineTaskColumnWidths.size(); ++i) {
        out.Line("tskcol" + std::to_string(i) + "  =",
                 WholeText(values.TimelineTaskColumnWidths[i]));
    }
    out.Line("rescol0  =", WholeText(values.TimelineResourceColumnWidth));
    for (size_t i = 0; i < values.TimelineResourceTaskColumnWidths.size(); ++i) {
        out.Line("rstcol" + std::to_string(i) + "  =",
                 WholeText(values.TimelineResourceTaskColumnWidths[i]));
    }
    out.Line("SummaryH =", measure(values.SummaryWindowHeight));
    out.Line("SummaryW =", measure(values.SummaryWindowWidth));
    for (const TextStyle* style :
         {&values.DefaultTextStyle, &values.DataScreenTextStyle, &values.TitleTextStyle,
          &values.HeaderTextStyle, &values.FooterTextStyle}) {
        WriteTextStyle(out, *style);
    }
    for (size_t i = 0; i < values.ReportHeaderFooterLines.size(); ++i) {
        out.Line(i < 10 ? "Header   =" : "Footer   =",
                 TrimBlanks(values.ReportHeaderFooterLines[i]));
    }
    out.Line("MarginT  =", WholeText(values.ReportMarginTop));
    out.Line("MarginB  =", WholeText(values.ReportMarginBottom));
    out.Line("MarginL  =", WholeText(values.ReportMarginLeft));
    out.Line("MarginR  =", WholeText(values.ReportMarginRight));
    // The commas belong to the format: ReadReportFlags looks for the reminder event words together
    // with their comma.
    out.Line("RG Flags =",
             TrueFalseWord(values.ReportGridLines, "RGRID", "T,", "F,") +
                 TrueFalseWord(values.ReminderOnOpen, "REMINDER_", "T,", "F,") +
                 TrueFalseWord(values.ReminderEventStarts, "REMINDERSTARTS_", "T,", "F,") +
                 TrueFalseWord(values.ReminderEventEnds, "REMINDERENDS_", "T,", "F,") +
                 TrueFalseWord(values.ReminderEventInProgress, "REMINDERINPROGRESS_", "T,", "F,") +
                 "REMINDEROPTION" +
                 (values.ReminderCustomRange ? "C" : WholeText(values.ReminderPeriodIndex)) + ",");
    out.Line("rem start=", ReminderDateText(values.ReminderStart));
    out.Line("rem end  =", ReminderDateText(values.ReminderEnd));
    return out.Text();
}

Status WriteSettingsFile(const std::filesystem::path& path, const SettingsValues& values) {
    // The whole text is built in memory before the file is touched.
    return WriteFileAtomically(path, SettingsFileText(values), OtherWriters::kNone);
}

SettingsValues ParseSettingsText(std::string_view content, const SettingsContext& context) {
    // Starting from the defaults lets each step below simply do nothing when its line is absent.
    SettingsValues values = DefaultSettings(context);
    const SettingsLines lines(content);
    if (auto value = lines.Value(1)) {
        values.CurrencySymbol = CurrencySymbolOf(*value);
    }
    if (auto value = lines.Value(2)) {
        values.PageOrientation = *value == "portrait" ? "portrait" : "landscape";
    }
    if (auto value = lines.Value(3)) {
        // Exactly one capital letter from A to E is taken; anything else on a present line, even
        // nothing, gives A.
        const bool letter = value->size() == 1 && (*value)[0] >= 'A' && (*value)[0] <= 'E';
        values.PageSize = letter ? *value : "A";
    }
    if (auto value = lines.Value(4)) {
        values.GanttScaleDays = *value != "weeks";
    }
    // Describes a check mark read by comparing one whole word. The word is the one that moves the
    // option away from its default, so an unknown word yields the default.
    struct CheckLine {
        int line;
        bool SettingsValues::*option;
        std::string_view word;
        bool onWhenEqual;
    };
    const CheckLine checkLines[] = {
        {5, &SettingsValues::MarkPertCompletion, "MPCC_True", true},
        {6, &SettingsValues::MarkGanttCompletion, "MGCC_True", true},
        {7, &SettingsValues::MarkEntryCompletion, "MECC_True", true},
        {8, &SettingsValues::ShowNetworkDiagram, "SND_False", false},
        {9, &SettingsValues::PertLargeFonts, "PLF_False", false},
        {11, &SettingsValues::TimeSheetMarkCompletion, "TSMC_True", true},
        {15, &SettingsValues::ShowHintBar, "SHOWHINTBARF", false},
        {18, &SettingsValues::OutlinePrintHours, "OUTLINEPRINTHOURST", true},
        {20, &SettingsValues::ASAP, "SHOWASAPT", true},
    };
    for (const CheckLine& check : checkLines) {
        if (auto value = lines.Value(check.line)) {
            values.*check.option = (*value == check.word) == check.onWhenEqual;
        }
    }
    if (auto value = lines.LowerValue(10)) {
        values.CalendarUnitHours = *value == "hours";
    }
    if (auto value = lines.Value(13)) {
        // The whole word is compared, so TSRESCBT, the third word RowsModeWord can write, starts
        // in the Tasks mode like any unknown word.
        values.Rows = *value == "TSRESC" ? RowMode::Resources : RowMode::Tasks;
    }
    if (auto value = lines.Value(14)) {
        if (std::optional<double> number = NumberFromText(*value)) {
            values.PrintDialogFontIndex = ToInt16(*number).value_or(values.PrintDialogFontIndex);
        }
    }
    if (auto value = lines.Value(16)) {
        // Must keep the order of kBarTextWords, as must the matching array in SettingsFileText.
        bool* barTexts[] = {&values.TimelineShowTaskDescription, &values.TimelineShowTaskStartEnd,
                            &values.TimelineShowTaskDuration, &values.TimelineShowTaskNotes};
        for (size_t i = 0; i < kBarTextWords.size(); ++i) {
            *barTexts[i] = Contains(*value, kBarTextWords[i]);
        }
    }
    if (auto value = lines.Value(17)) {
        const auto word = std::find(kCriticalPathWords.begin(), kCriticalPathWords.end(), *value);
        // An unknown word keeps the default, and the test also keeps the cast within the enum.
        if (word != kCriticalPathWords.end()) {
            values.CriticalPath =
                static_cast<CriticalPathMarking>(word - kCriticalPathWords.begin());
        }
    }
    if (auto value = lines.Value(19)) {
        ReadInfoBox(*value, values);
    }
    if (auto value = lines.Value(21)) {
        ReadFieldLabels(*value, values.ReportFieldLabels);
    }
    if (auto value = lines.Value(22)) {
        ReadFlags1(*value, values);
    }
    if (auto value = lines.Value(23)) {
        ReadFlags2(*value, values);
    }
    ReadWholeNumber(lines.Value(24), values.TimelineWindowHeight);
    ReadWholeNumber(lines.Value(25), values.TimelineWindowWidth);
    ReadWholeNumber(lines.Value(27), values.TimelineWindowTop);
    ReadWholeNumber(lines.Value(28), values.TimelineWindowLeft);
    ReadWholeNumber(lines.Value(29), values.MainWindowTop);
    ReadWholeNumber(lines.Value(30), values.MainWindowLeft);
    const double widest = context.ScreenWidth;
    for (size_t i = 0; i < values.TimelineTaskColumnWidths.size(); ++i) {
        ReadColumnWidth(lines.Value(31 + static_cast<int>(i)), widest,
                        i >= kFirstHideableTaskColumn, values.TimelineTaskColumnWidths[i]);
    }
    ReadColumnWidth(lines.Value(38), widest, false, values.TimelineResourceColumnWidth);
    for (size_t i = 0; i < values.TimelineResourceTaskColumnWidths.size(); ++i) {
        ReadColumnWidth(lines.Value(39 + static_cast<int>(i)), widest, false,
                        values.TimelineResourceTaskColumnWidths[i]);
    }
    ReadWholeNumber(lines.Value(42), values.SummaryWindowHeight);
    ReadWholeNumber(lines.Value(43), values.SummaryWindowWidth);
    ReadTextStyles(lines, values);
    for (size_t i = 0; i < values.ReportHeaderFooterLines.size(); ++i) {
        std::optional<std::string> value = lines.Value(kFirstHeaderLine + static_cast<int>(i));
        if (value && !value->empty()) {
            values.ReportHeaderFooterLines[i] = *value;
        }
    }
    int32_t* margins[] = {&values.ReportMarginTop, &values.ReportMarginBottom,
                          &values.ReportMarginLeft, &values.ReportMarginRight};
    for (size_t i = 0; i < std::size(margins); ++i) {
        ReadMargin(lines.LowerValue(kFirstMarginLine + static_cast<int>(i)), *margins[i]);
    }
    if (auto value = lines.LowerValue(88)) {
        ReadReportFlags(*value, values);
    }
    ReadReminderDate(lines.LowerValue(89), context.Today, values.ReminderStart);
    ReadReminderDate(lines.LowerValue(90), context.Today, values.ReminderEnd);
    return values;
}

// Nothing is returned for a failed read or a file with a NUL byte. The NUL is searched for as a
// view with an explicit length of 1, because a view made from the bare literal would be empty.
std::optional<SettingsValues> ReadSettingsFile(const std::filesystem::path& path,
                                               const SettingsContext& context) {
    const Result<std::string> content = ReadWholeFile(path);
    // The writer never writes a NUL byte: such a file is no settings file.
    if (!content || Contains(*content, std::string_view("\0", 1))) {
        return std::nullopt;
    }
    return ParseSettingsText(*content, context);
}

}  // namespace kv
