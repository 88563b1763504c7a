#pragma once
// What a canvas holds, every coordinate to a millionth of a twip (far below a pixel, above the
// last bits two ways of reckoning the same point may differ in) with colours, pens, fill, font
// and text, folded into one 64-bit fingerprint. A test that pins a picture with it fails on any
// change a reader of the rounded chart units would miss.

#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include "platform/canvas.h"

namespace kv::test {

class ExactDrawingWriter {
  public:
    void operator()(const DrawnLine& line) {
        Word("line");
        Numbers({line.x1, line.y1, line.x2, line.y2});
        Integers({static_cast<long long>(line.color), line.penWidth,
                  static_cast<long long>(line.style)});
    }

    void operator()(const DrawnBox& box) {
        Word("box");
        Numbers({box.left, box.top, box.right, box.bottom});
        Integers({static_cast<long long>(box.outline), box.penWidth,
                  static_cast<long long>(box.style), static_cast<long long>(box.fill),
                  static_cast<long long>(box.fillColor)});
    }

    void operator()(const DrawnText& text) {
        Word("text");
        Numbers({text.x, text.y, text.font.size});
        Word(text.font.name);
        Integers({text.font.bold, text.font.italic, text.font.underline,
                  static_cast<long long>(text.color)});
        Word(text.text);
    }

    void operator()(const DrawnImage& image) {
        Word("image");
        Numbers({image.x, image.y});
        Integers({image.image->width, image.image->height});
        for (Color pixel : image.image->pixels) {
            Integers({static_cast<long long>(pixel)});
        }
    }

    void EndItem() { text_ += "\n"; }

    const std::string& Text() const { return text_; }

  private:
    void Word(const std::string& word) { text_ += word + "|"; }

    void Numbers(std::initializer_list<double> values) {
        for (double value : values) {
            char exact[48];
            std::snprintf(exact, sizeof exact, "%.6f|", value);
            text_ += exact;
        }
    }

    void Integers(std::initializer_list<long long> values) {
        for (long long value : values) {
            text_ += std::to_string(value) + "|";
        }
    }

    std::string text_;
};

inline std::string ExactDrawing(const Canvas& canvas) {
    ExactDrawingWriter writer;
    for (const DrawItem& item : canvas.Items()) {
        std::visit(writer, item);
        writer.EndItem();
    }
    return writer.Text();
}

// FNV-1a over the exact drawing.
inline uint64_t DrawingFingerprint(const Canvas& canvas) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : ExactDrawing(canvas)) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

}  // namespace kv::test
