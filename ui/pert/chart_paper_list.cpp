/*
 * Fills the printer and paper lists of the print dialog. ListChartPrinters fills Combo2, and once
 * an entry is selected there FillPaperSizeList fills Combo1 to suit it: page classes for the
 * graphics entry, or the sizes the printer accepts. Each paper row carries its paper code as item
 * data, so the choice can be read without its text.
 */
#include "ui/pert/chart_paper_list.h"

#include <array>
#include <string>

#include "app/shared_state.h"
#include "forms/f_printer_dialog2.h"
#include "platform/pending_events.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace kv {

namespace {

struct PaperEntry {
    int16_t code;
    const char* text;
};

constexpr std::array<PaperEntry, 8> kPrinterPapers{{
    {paper::kLetter, "Letter, 8.5x11"},
    {paper::kLetterSmall, "Small Letter, 8.5x11"},
    {paper::kTabloid, "Tabloid, 11x17"},
    {paper::kLegal, "Legal, 8.5x14"},
    {paper::kA3, "A3"},
    {paper::kA4, "A4"},
    {paper::k11x17, "B - 11x17"},
    {paper::kCSheet, "C - 17x22"},
}};

// The page size classes "A", "B" and "C" by their place.
constexpr std::array<PaperEntry, 3> kPictureClasses{{
    {paper::kLetter, "Letter, 8.5x11"},
    {paper::k11x17, "B - 11x17"},
    {paper::kCSheet, "C - 17x22"},
}};
// Matched by index with kPictureClasses, so both arrays must change together.
constexpr std::array<const char*, 3> kClassNames{"A", "B", "C"};

void AddPaper(ComboBox& papers, const PaperEntry& entry) {
    papers.AddItem(entry.text);
    // NewIndex names the row just added, so it must be read before another is added.
    papers.SetItemData(papers.NewIndex(), entry.code);
}

}  // namespace

void ListPictureClasses(ComboBox& papers) {
    for (const PaperEntry& entry : kPictureClasses) {
        AddPaper(papers, entry);
    }
    const std::string& pageSize = Shared().Options.PageSize;
    for (size_t index = 0; index < kClassNames.size(); ++index) {
        // A page size outside the three classes selects no row.
        if (pageSize == kClassNames[index]) {
            papers.SetListIndex(static_cast<int>(index));
        }
    }
}

int16_t ListPrinterPapers(ComboBox& papers, int fallback) {
    Printer& printer = *Platform().printer;
    // Read before the loop, since trying out the sizes changes the printer's setting.
    const int16_t loaded = printer.PaperSize();
    int preselect = fallback;
    int16_t last = -1;
    for (const PaperEntry& entry : kPrinterPapers) {
        if (!printer.SetPaperSize(entry.code)) {
            continue;
        }
        AddPaper(papers, entry);
        ++last;
        // last doubles as the row index, which requires an empty list at the start. If Small
        // Letter and Tabloid are refused, Legal lands on row 1, and a printer loaded with Legal
        // preselects 1.
        if (entry.code == loaded) {
            preselect = last;
        }
    }
    // A printer that took no size has nothing to go back to.
    if (last >= 0) {
        static_cast<void>(printer.SetPaperSize(loaded));
    }
    papers.SetListIndex(preselect);
    return last;
}

int ListChartPrinters(bool withGraphicsEntry) {
    ComboBox& printers = F_PrinterDialog2().Combo2;
    const Printer& printer = *Platform().printer;
    printers.Clear();
    int current = 0;
    for (const std::string& name : printer.DeviceNames()) {
        printers.AddItem(name);
        if (name == printer.DeviceName()) {
            current = printers.NewIndex();
        }
    }
    if (withGraphicsEntry) {
        printers.AddItem(kGraphicsEntry);
    }
    // Returned but not selected here, so the caller sets it; 0 when no name matches the current
    // printer.
    return current;
}

bool GraphicsEntryChosen() {
    const ComboBox& printers = F_PrinterDialog2().Combo2;
    // The index is tested first because it is negative when nothing is chosen.
    return printers.ListIndex() >= 0 && printers.List(printers.ListIndex()) == kGraphicsEntry;
}

int16_t FillPaperSizeList() {
    SharedState& shared = Shared();
    // Stays raised through both DoEvents calls, marking the list changes as the program's and not
    // the user's.
    shared.ControlUpdateFlag = -1;
    F_PrinterDialog2Form& dialog = F_PrinterDialog2();
    ComboBox& papers = dialog.Combo1;
    papers.Clear();
    DoEvents();
    int16_t result = -1;
    if (GraphicsEntryChosen()) {
        ListPictureClasses(papers);
        result = 0;
    } else if (dialog.Combo2.ListIndex() >= 0) {
        // The result is the last row's index, or -1 if the printer took no size or none is chosen.
        // The graphics entry gives 0, as does a printer with a single size.
        result = ListPrinterPapers(papers, 1);
    }
    DoEvents();
    shared.ControlUpdateFlag = 0;
    return result;
}

}  // namespace kv
