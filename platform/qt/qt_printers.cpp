/*
 * Lists the system's printers plus one that writes PDF files, and prints documents on either kind.
 * Print picks the way by device name: the PDF printer asks for a file and goes on to WritePdf, any
 * other name becomes a QPrinter for that device. Both end in PrintOn, which sets the paper for
 * each page and paints its items. One table ties the program's paper codes to Qt's page sizes, for
 * listing as well as for printing.
 */
#include "platform/qt/qt_printers.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "base/atomic_write.h"
#include "base/cp1252.h"
#include "platform/qt/canvas_painter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

constexpr int kDotsPerInch = 600;
// 1440 twips an inch over 600 dots an inch makes 2.4 twips a dot. Painting uses this scale, so
// each QPrinter here must be set to kDotsPerInch, or the drawing would come out at the wrong size.
constexpr double kTwipsPerDot = 1440.0 / kDotsPerInch;

struct PaperPair {
    int16_t code;
    QPageSize::PageSizeId size;
};

// Two codes share Qt's Tabloid. The order matters there: a search by Qt size stops at the first
// match, so it gives kTabloid and not k11x17, while a search by code finds both.
constexpr PaperPair kPapers[] = {
    {paper::kLetter, QPageSize::Letter},
    {paper::kTabloid, QPageSize::Tabloid},
    {paper::kLegal, QPageSize::Legal},
    {paper::kA3, QPageSize::A3},
    {paper::kA4, QPageSize::A4},
    {paper::k11x17, QPageSize::Tabloid},
    {paper::kEnvelope10, QPageSize::Comm10E},
    {paper::kCSheet, QPageSize::AnsiC},
    {paper::kDSheet, QPageSize::AnsiD},
    {paper::kESheet, QPageSize::AnsiE},
};

// A code outside the table prints on Letter instead of failing.
QPageSize::PageSizeId PageSizeOf(int16_t code) {
    for (const PaperPair& pair : kPapers) {
        if (pair.code == code) {
            return pair.size;
        }
    }
    return QPageSize::Letter;
}

// The codes come in the table's order, not the printer's, and a size without a code is left out. A
// printer with A4 and Tabloid gives kTabloid, kA4, k11x17.
std::vector<int16_t> PaperCodesOf(const QList<QPageSize>& sizes) {
    std::vector<int16_t> codes;
    for (const PaperPair& pair : kPapers) {
        const bool taken = std::any_of(sizes.begin(), sizes.end(), [&](const QPageSize& size) {
            return size.id() == pair.size;
        });
        if (taken) {
            codes.push_back(pair.code);
        }
    }
    return codes;
}

std::vector<int16_t> AllPaperCodes() {
    std::vector<int16_t> codes;
    for (const PaperPair& pair : kPapers) {
        codes.push_back(pair.code);
    }
    return codes;
}

// The fallback answers for a default size that has no code in the table.
int16_t PaperCodeOf(const QPageSize& size, int16_t fallback) {
    for (const PaperPair& pair : kPapers) {
        if (pair.size == size.id()) {
            return pair.code;
        }
    }
    return fallback;
}

// The margins are zero because an item's place counts from the edge of the paper. False means that
// the printer did not take the layout.
bool SetPage(QPrinter& printer, const PrintedPage& page) {
    const QPageLayout layout(
        QPageSize(PageSizeOf(page.paperSize)),
        page.orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
    return printer.setPageLayout(layout);
}

// Needs at least one page, since the first one's paper is set before painting starts; both callers
// see to that. Each step the printer can refuse ends in the same error, which names the device.
Status PrintOn(QPrinter& printer, const PrintedDocument& document, const TextMetrics& metrics) {
    const std::string refused = "The printer \"" + document.deviceName + "\" cannot print.";
    printer.setFullPage(true);
    if (!SetPage(printer, document.pages.front())) {
        return Error{refused};
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Error{refused};
    }
    for (size_t i = 0; i < document.pages.size(); ++i) {
        // A layout applies from the next page on, so it is set before newPage. The first page had
        // its own before begin, which opened that page already.
        if (i > 0 && (!SetPage(printer, document.pages[i]) || !printer.newPage())) {
            painter.end();
            return Error{refused};
        }
        PaintDrawing(painter, document.pages[i].items, kTwipsPerDot, metrics);
    }
    // Ending the painter finishes the output, so a failure can still show up here after every page
    // was painted.
    if (!painter.end()) {
        return Error{refused};
    }
    return Status::Ok();
}

}  // namespace

std::vector<PrinterInfo> QtPrinters::InstalledPrinters() const {
    const std::vector<std::string> fonts = InstalledFontNames();
    std::vector<PrinterInfo> printers;
    for (const QPrinterInfo& system : QPrinterInfo::availablePrinters()) {
        PrinterInfo info;
        info.deviceName = FromQString(system.printerName());
        info.paperSizes = PaperCodesOf(system.supportedPageSizes());
        // The list must not stay empty: its first entry is the fallback for the default size just
        // below.
        if (info.paperSizes.empty()) {
            info.paperSizes = {paper::kLetter};
        }
        info.paperSize = PaperCodeOf(system.defaultPageSize(), info.paperSizes.front());
        info.fonts = fonts;
        info.twipsPerDot = kTwipsPerDot;
        printers.push_back(std::move(info));
    }
    PrinterInfo pdf;
    pdf.deviceName = kPdfPrinter;
    pdf.paperSizes = AllPaperCodes();
    // The PDF printer has no default size of its own, so the user's locale picks one: A4 under the
    // metric system, Letter under the others.
    pdf.paperSize = QLocale::system().measurementSystem() == QLocale::MetricSystem ? paper::kA4
                                                                                   : paper::kLetter;
    pdf.fonts = fonts;
    pdf.twipsPerDot = kTwipsPerDot;
    printers.push_back(std::move(pdf));
    return printers;
}

std::string QtPrinters::DefaultPrinter() const {
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? std::string(kPdfPrinter) : FromQString(name);
}

// A document without pages is done at once, before a dialog could ask for a file that would get
// nothing.
Status QtPrinters::Print(const PrintedDocument& document) {
    if (document.pages.empty()) {
        return Status::Ok();
    }
    if (document.deviceName == kPdfPrinter) {
        FileDialogRequest request;
        request.kind = FileDialogKind::Save;
        request.fileName = "document.pdf";
        request.filter = "PDF Files (*.pdf)|*.pdf";
        request.initialFolder = document.fileFolder;
        request.overwritePrompt = true;
        const std::optional<FileChoice> choice = fileDialogs_->Show(request);
        if (!choice) {
            return Status::Ok();
        }
        // The dialog gives a path text; it is turned back into the bytes of the name on the disk
        // before it becomes a path.
        return WritePdf(document, std::filesystem::path(Utf8FromCp1252(choice->fileName)));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kDotsPerInch);
    printer.setPrinterName(ToQString(document.deviceName));
    // A name the system does not know makes the printer invalid. Asking here gives that case its
    // own message, apart from a printer that refuses to print.
    if (!printer.isValid()) {
        return Error{"The printer \"" + document.deviceName + "\" is not installed."};
    }
    return PrintOn(printer, document, *metrics_);
}

Status QtPrinters::WritePdf(const PrintedDocument& document,
                            const std::filesystem::path& file) const {
    // Callers can come here without Print, so the page count is checked again; here an empty
    // document is an error, as no file could be made from it.
    if (document.pages.empty()) {
        return Error{"The document has no pages."};
    }
    // Qt names a file in UTF-8 alone; any other name would be written as another file.
    if (!IsUtf8(file.string())) {
        return Error{"The file " + PathText(file) +
                     " cannot be written: the printing system takes only names in UTF-8."};
    }
    // Through our own temporary file, so one that a kill left is known as ours and removed.
    return WriteFileAtomically(file, [&](const std::filesystem::path& temporary) {
        // The printer lives inside the callback, so it is gone, and has let go of the temporary
        // file, before the writer goes on with it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(kDotsPerInch);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(temporary.string()));
        return PrintOn(printer, document, *metrics_);
    });
}

}  // namespace kv
