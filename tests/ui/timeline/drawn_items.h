/*
 * Turns the list of items on a canvas into short strings that tests can compare. DrawnItems passes
 * each item through DrawnItemReader, which converts positions from twips with the canvas's own
 * scale, and DrawnStarting narrows the result by prefix. The conversion takes place when the
 * canvas is read, so a scale changed after drawing changes the numbers.
 */
#pragma once
// What a canvas holds, read back in its user units as one text each ("box 10.5 2.2 1.5 0.6
// blue/lilac", "line 10 0 10 2 black w2", "text 11 1 bold Task"), the colours the charts use
// named, numbers rounded to thousandths.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"

namespace kv::test {

inline std::string DrawnNumber(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    std::ostringstream out;
    // A tiny negative such as -0.0002 rounds to minus zero, which would print as -0; the
    // comparison replaces it with plain 0.
    out << (rounded == 0 ? 0.0 : rounded);
    return out.str();
}

inline std::string DrawnColourName(Color colour) {
    struct Named {
        Color colour;
        const char* name;
    };
    const Named names[] = {
        {QBColor(0), "black"},          {QBColor(8), "grey"},
        {QBColor(9), "blue"},           {QBColor(10), "green"},
        {QBColor(12), "red"},           {QBColor(14), "yellow"},
        {Rgb(255, 128, 128), "pink"},   {Rgb(128, 128, 255), "lilac"},
        {Rgb(192, 192, 192), "dayoff"}, {Rgb(224, 224, 224), "custom"},
    };
    for (const Named& named : names) {
        if (named.colour == colour) {
            return named.name;
        }
    }
    // A colour outside the table reads as its bare hexadecimal value.
    std::ostringstream out;
    out << std::hex << colour;
    return out.str();
}

// Visitor with one overload per kind of item, so a new kind in the variant needs one here before
// DrawnItems compiles. It keeps a reference, so the canvas must outlive it.
class DrawnItemReader {
  public:
    explicit DrawnItemReader(const Canvas& canvas) : canvas_(canvas) {}

    std::string operator()(const DrawnLine& line) const {
        return "line " + X(line.x1) + " " + Y(line.y1) + " " + X(line.x2) + " " + Y(line.y2) + " " +
               DrawnColourName(line.color) +
               (line.penWidth == 1 ? "" : " w" + std::to_string(line.penWidth));
    }

    std::string operator()(const DrawnBox& box) const {
        // Both edges are converted before subtracting, so an origin of the scale other than 0
        // cancels out of the size.
        const std::string width = DrawnNumber(canvas_.UserX(box.right) - canvas_.UserX(box.left));
        const std::string height = DrawnNumber(canvas_.UserY(box.bottom) - canvas_.UserY(box.top));
        std::string fill =
            box.fill == FillStyle::Transparent ? "" : "/" + DrawnColourName(box.fillColor);
        // A solid box filled in its outline's colour reads blue/= instead of blue/blue; a
        // patterned fill keeps the colour's name.
        if (box.fill == FillStyle::Solid && box.fillColor == box.outline) {
            fill = "/=";
        }
        return "box " + X(box.left) + " " + Y(box.top) + " " + width + " " + height + " " +
               DrawnColourName(box.outline) + fill;
    }

    std::string operator()(const DrawnText& text) const {
        return "text " + X(text.x) + " " + Y(text.y) + (text.font.bold ? " bold " : " ") +
               text.text;
    }

    std::string operator()(const DrawnImage& image) const {
        return "image " + X(image.x) + " " + Y(image.y);
    }

  private:
    std::string X(double twips) const { return DrawnNumber(canvas_.UserX(twips)); }
    std::string Y(double twips) const { return DrawnNumber(canvas_.UserY(twips)); }

    const Canvas& canvas_;
};

// What is drawn, in order; `kinds` filters by the first word ("box", "line", "text").
inline std::vector<std::string> DrawnItems(const Canvas& canvas,
                                           std::string_view kinds = "box line text") {
    std::vector<std::string> drawn;
    const DrawnItemReader reader(canvas);
    for (const DrawItem& item : canvas.Items()) {
        const std::string text = std::visit(reader, item);
        // The default list has no "image", so images are skipped unless asked for by name.
        if (kinds.find(text.substr(0, text.find(' '))) != std::string_view::npos) {
            drawn.push_back(text);
        }
    }
    return drawn;
}

// The drawn items that begin with `prefix`, in order.
inline std::vector<std::string> DrawnStarting(const std::vector<std::string>& drawn,
                                              const std::string& prefix) {
    std::vector<std::string> picked;
    std::ranges::copy_if(drawn, std::back_inserter(picked),
                         [&](const std::string& text) { return text.starts_with(prefix); });
    return picked;
}

}  // namespace kv::test
