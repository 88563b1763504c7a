// The bar text's cut found by halving against the cut one character at a time, on random texts
// and rooms, with characters of random widths (some of none) as real fonts have them.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "ui/timeline/timeline_bar_label.h"

namespace kv::test {
namespace {

class RandomWidths : public TextMetrics {
  public:
    // About one character in eight gets no width, so a cut can fall beside characters that add
    // nothing to the measured text.
    explicit RandomWidths(std::mt19937& random) {
        for (double& width : widths_) {
            width = random() % 8 == 0 ? 0 : static_cast<double>(random() % 200);
        }
    }
    // Bytes go up to 255, so the cast to unsigned char keeps the index from turning negative where
    // char is signed.
    double TextWidth(const Font& font, std::string_view text) const override {
        double width = 0;
        for (char c : text) {
            width += widths_[static_cast<unsigned char>(c)] * (font.bold ? 1.1 : 1);
        }
        return width;
    }
    double LineHeight(const Font&) const override { return 200; }

  private:
    std::array<double, 256> widths_{};
};

// The plain reference: it drops the last character until the text is narrower than nine tenths of
// the room. A room of 0 or less can never pass the strict comparison, so the text ends up empty.
std::string CutOneAtATime(const Canvas& canvas, std::string text, double room) {
    const size_t length = text.size();
    for (size_t i = 0; i < length; ++i) {
        if (canvas.TextWidth(text) < 0.9 * room) {
            break;
        }
        text.pop_back();
    }
    return text;
}

TEST(BarLabelFit, HalvingCutsWhereTheCutOneCharacterAtATimeDoes) {
    // A fixed seed repeats the same texts and rooms in every run.
    std::mt19937 random(33);
    int whole = 0;
    int cut = 0;
    int nothing = 0;
    for (int metrics = 0; metrics < 20; ++metrics) {
        const RandomWidths widths(random);
        Canvas canvas(widths);
        canvas.SetDeviceSize(7000, 3000);
        canvas.Scale(0, 0, 7, 10);
        canvas.SetFontBold(metrics % 2 == 0);
        for (int run = 0; run < 200; ++run) {
            std::string text(random() % 120 + 1, ' ');
            for (char& c : text) {
                c = static_cast<char>(32 + random() % 224);
            }
            // Rooms run from -2 to 9.99 on a canvas 7 units wide, so some hold nothing and some
            // exceed the canvas.
            const double room = static_cast<double>(random() % 1200) / 100 - 2;
            const std::string expected = CutOneAtATime(canvas, text, room);
            ASSERT_EQ(FitBarLabel(canvas, text, room), expected) << text << " in " << room;
            whole += expected == text ? 1 : 0;
            nothing += expected.empty() ? 1 : 0;
            cut += !expected.empty() && expected != text ? 1 : 0;
        }
    }
    // All three outcomes must have occurred, or the comparison would have missed a kind of cut.
    EXPECT_GT(whole, 0);
    EXPECT_GT(cut, 0);
    EXPECT_GT(nothing, 0);
}

}  // namespace
}  // namespace kv::test
