/*
 * Collects what is drawn on a canvas into pages and hands the finished document to a printer
 * backend. The chosen printer's paper, orientation and dot size determine the canvas, so each
 * change of them refits the page. NewPage moves the current drawing into the page list, and EndDoc
 * closes the last page and sends the list off. An in-memory backend that records documents stands
 * beside it.
 */
#include "platform/printer.h"

#include <algorithm>
#include <utility>

namespace kv {

// Width and height in twips, 1440 to the inch, for upright paper: 12240 x 15840 is 8.5 x 11
// inches. Codes not listed get that size too.
PaperDimensions DimensionsOfPaper(int16_t paperCode) {
    switch (paperCode) {
        case paper::kTabloid:
        case paper::k11x17:
            return {15840, 24480};
        case paper::kLegal:
            return {12240, 20160};
        case paper::kA3:
            return {16838, 23811};
        case paper::kA4:
            return {11906, 16838};
        case paper::kEnvelope10:
            return {5940, 13680};
        case paper::kCSheet:
            return {24480, 31680};
        case paper::kDSheet:
            return {31680, 48960};
        case paper::kESheet:
            return {48960, 63360};
        default:
            return {12240, 15840};
    }
}

void FakePrinters::Install(PrinterInfo printer) {
    printers_.push_back(std::move(printer));
}

std::string FakePrinters::DefaultPrinter() const {
    // The printer installed first counts as the default; an empty name means there is none.
    return printers_.empty() ? std::string() : printers_.front().deviceName;
}

Status FakePrinters::Print(const PrintedDocument& document) {
    // A set failure text makes printing fail, and the document is then not recorded.
    if (!failure_.empty()) {
        return Error{failure_};
    }
    documents_.push_back(document);
    return Status::Ok();
}

Printer::Printer(PrinterBackend& backend, const TextMetrics& metrics)
    : Canvas(metrics), backend_(&backend) {
    const std::string name = backend.DefaultPrinter();
    if (!name.empty()) {
        // A default printer that the backend does not list leaves no printer chosen.
        (void)SelectPrinter(name);
    }
    // Also needed when no printer was chosen, so that the canvas has a page size to draw on.
    FitPage();
}

std::vector<std::string> Printer::DeviceNames() const {
    std::vector<std::string> names;
    for (const PrinterInfo& printer : backend_->InstalledPrinters()) {
        names.push_back(printer.deviceName);
    }
    return names;
}

Status Printer::SelectPrinter(std::string_view deviceName) {
    // Pages already drawn were laid out for the current printer, so the choice is fixed from the
    // first item drawn until EndDoc.
    if (documentOpen_ || !Items().empty()) {
        return Error{"Another printer cannot be chosen while a document is being printed."};
    }
    for (PrinterInfo& printer : backend_->InstalledPrinters()) {
        if (printer.deviceName == deviceName) {
            current_ = std::move(printer);
            hasPrinter_ = true;
            FitPage();
            return Status::Ok();
        }
    }
    return Error{"The printer \"" + std::string(deviceName) + "\" is not installed."};
}

int16_t Printer::PaperSize() const {
    return hasPrinter_ ? current_.paperSize : 0;
}

Status Printer::SetPaperSize(int16_t paperCode) {
    if (!hasPrinter_) {
        return Error{"No printer is installed."};
    }
    const auto& sizes = current_.paperSizes;
    // Only sizes the printer lists are taken; after a refusal the old size and page stay as they
    // were.
    if (std::find(sizes.begin(), sizes.end(), paperCode) == sizes.end()) {
        return Error{"The printer \"" + current_.deviceName + "\" does not take paper size " +
                     std::to_string(paperCode) + "."};
    }
    current_.paperSize = paperCode;
    FitPage();
    return Status::Ok();
}

int16_t Printer::Orientation() const {
    return hasPrinter_ ? current_.orientation : 0;
}

Status Printer::SetOrientation(int16_t orientation) {
    if (!hasPrinter_) {
        return Error{"No printer is installed."};
    }
    const auto& taken = current_.orientations;
    if (std::find(taken.begin(), taken.end(), orientation) == taken.end()) {
        return Error{"The printer \"" + current_.deviceName + "\" does not take orientation " +
                     std::to_string(orientation) + "."};
    }
    current_.orientation = orientation;
    FitPage();
    return Status::Ok();
}

double Printer::PageWidth() const {
    return DeviceWidth();
}
double Printer::PageHeight() const {
    return DeviceHeight();
}

void Printer::FitPage() {
    const PaperDimensions paper = DimensionsOfPaper(current_.paperSize);
    if (current_.orientation == kLandscape) {
        // Landscape swaps the sides: 12240 x 15840 becomes 15840 x 12240.
        SetDeviceSize(paper.height, paper.width);
    } else {
        SetDeviceSize(paper.width, paper.height);
    }
    SetTwipsPerPixel(current_.twipsPerDot);
}

void Printer::NewPage() {
    // Each page keeps its own paper and orientation, as both may change between pages. Taking the
    // items leaves the canvas empty for the next page.
    pages_.push_back(
        PrintedPage{PaperSize(), Orientation(), DeviceWidth(), DeviceHeight(), TakeItems()});
    documentOpen_ = true;
    // The top-left corner in the canvas's own scale, which need not be 0.
    SetCurrentX(ScaleLeft());
    SetCurrentY(ScaleTop());
}

Status Printer::EndDoc() {
    // Drawing, NewPage and EndDoc give one page, not a blank second one; with more drawing after
    // NewPage there are two.
    if (!Items().empty()) {
        NewPage();
    }
    // The page list is emptied before the outcome is known, so a document that fails to print does
    // not turn up again in the next one.
    PrintedDocument document{current_.deviceName, std::exchange(pages_, {}),
                             fileFolder_ ? fileFolder_() : std::string()};
    documentOpen_ = false;
    SetCurrentX(ScaleLeft());
    SetCurrentY(ScaleTop());
    // Nothing drawn and no page made is a success, even without a printer.
    if (document.pages.empty()) {
        return Status::Ok();
    }
    if (!hasPrinter_) {
        return Error{"No printer is installed."};
    }
    return backend_->Print(document);
}

}  // namespace kv
