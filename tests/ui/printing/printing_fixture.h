#pragma once
// The outline printing tests' fixture: an open project on the printing level with one fake
// printer chosen, and readers of what the printed pages and page pictures hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "forms/f_printer_dialog.h"
#include "platform/color.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_printing_run.h"
#include "ui/printing/printing_state.h"

namespace kv::test {

class PrintingTest : public OpenProjectTest<UiPrintingRun> {
  protected:
    PrintingTest() {
        PrinterInfo printer;
        printer.deviceName = "Office";
        printer.paperSizes = {paper::kLetter, paper::kLegal, paper::kA4};
        printer.fonts = {"Courier", "Times New Roman", "Arial"};
        printer.orientation = kLandscape;
        Printers().Install(printer);
        EXPECT_TRUE(ThePrinter().SelectPrinter("Office"));
        ThePrinter().SetFontSize(12);
        // Outline numbers show in the outline style.
        Shared().Options.TaskNumberingStyle = 2;
    }

    // The print dialog's font size; a size the list does not offer is added first.
    static void ChooseFontSize(const std::string& size) {
        ComboBox& sizes = F_PrinterDialog().Combo4;
        bool listed = false;
        for (int i = 0; i < sizes.ListCount(); ++i) {
            listed = listed || sizes.List(i) == size;
        }
        if (!listed) {
            sizes.AddItem(size);
        }
        sizes.SetText(size);
    }

    FakePrinters& Printers() { return program_.Windows().printers; }
    Printer& ThePrinter() { return *Platform().printer; }

    // The texts of a page as "x y text" in page units (the printer's user scale of the job),
    // in the order they were printed.
    static std::vector<std::string> Texts(const PrintedPage& page) {
        std::vector<std::string> texts;
        const ScaleOfPage scale(page);
        for (const DrawItem& item : page.items) {
            if (const auto* text = std::get_if<DrawnText>(&item)) {
                texts.push_back(Number(scale.X(text->x)) + " " + Number(scale.Y(text->y)) + " " +
                                text->text);
            }
        }
        return texts;
    }

    static bool HasText(const PrintedPage& page, const std::string& entry) {
        const std::vector<std::string> texts = Texts(page);
        return std::find(texts.begin(), texts.end(), entry) != texts.end();
    }

    // The lines of a page as "x1 y1 x2 y2" in page units.
    static std::vector<std::string> Lines(const PrintedPage& page) {
        std::vector<std::string> lines;
        const ScaleOfPage scale(page);
        for (const DrawItem& item : page.items) {
            if (const auto* line = std::get_if<DrawnLine>(&item)) {
                lines.push_back(Number(scale.X(line->x1)) + " " + Number(scale.Y(line->y1)) + " " +
                                Number(scale.X(line->x2)) + " " + Number(scale.Y(line->y2)));
            }
        }
        return lines;
    }

    // The boxes of a page as "left top right bottom" in page units, then "filled" and the fill
    // colour's palette index, or "frame", the outline's index and its pen width.
    static std::vector<std::string> DrawnBoxes(const PrintedPage& page) {
        std::vector<std::string> boxes;
        const ScaleOfPage scale(page);
        for (const DrawItem& item : page.items) {
            if (const auto* box = std::get_if<DrawnBox>(&item)) {
                std::string kind = box->fill == FillStyle::Solid
                                       ? "filled " + PaletteIndex(box->fillColor)
                                       : "frame " + PaletteIndex(box->outline) + " w" +
                                             std::to_string(box->penWidth);
                boxes.push_back(Number(scale.X(box->left)) + " " + Number(scale.Y(box->top)) + " " +
                                Number(scale.X(box->right)) + " " + Number(scale.Y(box->bottom)) +
                                " " + kind);
            }
        }
        return boxes;
    }

    // The coloured lines of a page as "x1 y1 x2 y2 index".
    static std::vector<std::string> ColouredLines(const PrintedPage& page) {
        std::vector<std::string> lines;
        const ScaleOfPage scale(page);
        for (const DrawItem& item : page.items) {
            if (const auto* line = std::get_if<DrawnLine>(&item); line && line->color != 0) {
                lines.push_back(Number(scale.X(line->x1)) + " " + Number(scale.Y(line->y1)) + " " +
                                Number(scale.X(line->x2)) + " " + Number(scale.Y(line->y2)) + " " +
                                PaletteIndex(line->color));
            }
        }
        return lines;
    }

    static std::string PaletteIndex(Color color) {
        for (int index = 0; index < 16; ++index) {
            if (QBColor(index) == color) {
                return std::to_string(index);
            }
        }
        return "?";
    }

    static std::string Number(double value) {
        std::ostringstream out;
        out << std::round(value * 1000) / 1000 + 0.0;
        return out.str();
    }

    // A page of the outline job: x from -17 to 25, y from -5 to the list bottom + 1.
    struct ScaleOfPage {
        explicit ScaleOfPage(const PrintedPage& page)
            : width(page.width), height(page.height), bottom(10 + Printing().TaskListDepth + 6) {}
        double X(double twips) const { return -17 + twips / width * 42; }
        double Y(double twips) const { return -5 + twips / height * (bottom + 5); }
        double width;
        double height;
        double bottom;
    };

    static SharedState& Shared() { return kv::Shared(); }
};

}  // namespace kv::test
