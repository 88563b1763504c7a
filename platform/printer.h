#pragma once
// The printer: a drawing surface whose pages become a document, and the installed printers
// with their paper sizes, orientations and fonts, which come from the backend.
//
// NewPage closes the page being drawn (even an empty one) and starts the next; EndDoc sends
// the document, leaving out a last page on which nothing was drawn, so NewPage followed by
// EndDoc prints no blank page. The drawing settings (font, scale, pen, colours) carry over
// from page to page and document to document; each page starts at its top-left corner.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "platform/canvas.h"

namespace kv {

// Windows paper codes and orientations.
namespace paper {
constexpr int16_t kLetter = 1;
constexpr int16_t kLetterSmall = 2;
constexpr int16_t kTabloid = 3;
constexpr int16_t kLegal = 5;
constexpr int16_t kA3 = 8;
constexpr int16_t kA4 = 9;
constexpr int16_t k11x17 = 17;
constexpr int16_t kEnvelope10 = 20;
constexpr int16_t kCSheet = 24;
constexpr int16_t kDSheet = 25;
constexpr int16_t kESheet = 26;
}  // namespace paper
constexpr int16_t kPortrait = 1;
constexpr int16_t kLandscape = 2;

// A paper's size in twips, portrait; Letter for a code this table does not know.
struct PaperDimensions {
    double width;
    double height;
};
PaperDimensions DimensionsOfPaper(int16_t paperCode);

struct PrinterInfo {
    std::string deviceName;
    std::vector<int16_t> paperSizes;  // the codes the printer takes
    std::vector<int16_t> orientations{kPortrait, kLandscape};
    std::vector<std::string> fonts;      // in the printer's order
    int16_t paperSize = paper::kLetter;  // loaded when the printer is chosen
    int16_t orientation = kPortrait;
    double twipsPerDot = 2.4;  // 600 dots an inch
};

struct PrintedPage {
    int16_t paperSize;
    int16_t orientation;
    double width;   // twips
    double height;  // twips
    std::vector<DrawItem> items;
};

struct PrintedDocument {
    std::string deviceName;
    std::vector<PrintedPage> pages;
    // Where a printer that writes a file lets the user choose it; empty: the system's choice.
    std::string fileFolder;
};

class PrinterBackend {
  public:
    virtual ~PrinterBackend() = default;
    // In the system's order.
    virtual std::vector<PrinterInfo> InstalledPrinters() const = 0;
    // The device name of the system's default printer; empty when there is none.
    virtual std::string DefaultPrinter() const = 0;
    virtual Status Print(const PrintedDocument& document) = 0;
};

// Headless printers that a test sets up; every document sent is kept for assertions. A
// printer installed after the Printer was made is reached through SelectPrinter.
class FakePrinters : public PrinterBackend {
  public:
    // The first printer installed is the default.
    void Install(PrinterInfo printer);
    // While set, sending a document fails with this reason and nothing is kept.
    void FailPrinting(std::string reason) { failure_ = std::move(reason); }
    const std::vector<PrintedDocument>& Documents() const { return documents_; }

    std::vector<PrinterInfo> InstalledPrinters() const override { return printers_; }
    std::string DefaultPrinter() const override;
    Status Print(const PrintedDocument& document) override;

  private:
    std::vector<PrinterInfo> printers_;
    std::vector<PrintedDocument> documents_;
    std::string failure_;
};

class Printer : public Canvas {
  public:
    // Starts with the backend's default printer, when there is one.
    Printer(PrinterBackend& backend, const TextMetrics& metrics);
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The installed printers' device names in the system's order.
    std::vector<std::string> DeviceNames() const;
    // Empty while no printer is chosen.
    const std::string& DeviceName() const { return current_.deviceName; }
    // Makes the named printer current with its own loaded paper and orientation. Refused
    // while a document is open or when no such printer is installed.
    Status SelectPrinter(std::string_view deviceName);

    // 0 while no printer is chosen.
    int16_t PaperSize() const;
    // Refused (and the paper kept) when the printer does not take the code.
    Status SetPaperSize(int16_t paperCode);
    int16_t Orientation() const;
    Status SetOrientation(int16_t orientation);
    // The current printer's fonts in its order (FontCount is their number).
    const std::vector<std::string>& Fonts() const { return current_.fonts; }

    // The page in twips in the current paper and orientation.
    double PageWidth() const;
    double PageHeight() const;

    // The folder a document printed to a file is first proposed in, asked at each EndDoc.
    void SetFileFolder(std::function<std::string()> folder) { fileFolder_ = std::move(folder); }

    void NewPage();
    // Sends the document; nothing is sent when nothing was drawn. Fails when no printer is
    // chosen or the backend cannot print; the document is gone either way.
    Status EndDoc();

  private:
    void FitPage();

    PrinterBackend* backend_;
    std::function<std::string()> fileFolder_;
    PrinterInfo current_;
    bool hasPrinter_ = false;
    bool documentOpen_ = false;
    std::vector<PrintedPage> pages_;
};

}  // namespace kv
