#pragma once
// The system's printers through Qt, and a printer that writes PDF files. The page sizes a
// printer takes are the paper codes of its Qt page sizes; a document is printed at 600 dots
// an inch.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/printer.h"
#include "platform/text_metrics.h"

namespace kv {

class QtPrinters : public PrinterBackend {
  public:
    // The device name of the printer that writes a PDF file, listed after the system's.
    static constexpr const char* kPdfPrinter = "PDF File";

    // A document for the PDF printer goes to the file the user chooses in a save dialog; a
    // cancelled dialog prints nothing and is no failure, as the user chose it.
    QtPrinters(FileDialogService& fileDialogs, const TextMetrics& metrics)
        : fileDialogs_(&fileDialogs), metrics_(&metrics) {}

    std::vector<PrinterInfo> InstalledPrinters() const override;
    // The system's default printer, else the PDF printer.
    std::string DefaultPrinter() const override;
    Status Print(const PrintedDocument& document) override;

    // Writes the document as a PDF file, whole or not at all.
    Status WritePdf(const PrintedDocument& document, const std::filesystem::path& file) const;

  private:
    FileDialogService* fileDialogs_;
    const TextMetrics* metrics_;
};

}  // namespace kv
