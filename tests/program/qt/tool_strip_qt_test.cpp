// The main window's tool strip on real widgets: every button and icon with a command paints
// its picture, sharp at the screen's size and at twice it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/f_main1.h"
#include "platform/qt/qt_colors.h"
#include "tests/program/qt/main_window_qt.h"
#include "ui/main/view_switching.h"

namespace kv::test {
namespace {

// The pixels of an image in one of the picture's own colours, and where they lie.
struct Ink {
    int count = 0;
    QRect bounds;
};

std::set<QRgb> ColoursOf(const Picture& picture) {
    std::set<QRgb> colours;
    for (const DrawItem& item : picture.items) {
        if (const auto* line = std::get_if<DrawnLine>(&item)) {
            colours.insert(ToQColor(line->color).rgb());
        } else if (const auto* box = std::get_if<DrawnBox>(&item)) {
            colours.insert(ToQColor(box->outline).rgb());
            colours.insert(ToQColor(box->fillColor).rgb());
        }
    }
    return colours;
}

// The pixels that the picture changed from the empty control, in the picture's colours.
Ink InkOf(const QImage& drawn, const QImage& empty, const std::set<QRgb>& colours) {
    Ink ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (pixel != empty.pixel(x, y) && colours.contains(pixel)) {
                ++ink.count;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

QImage Rendered(QWidget& widget, int scale) {
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

Picture PictureOf(const Control& control) {
    return control.Kind() == ControlKind::CommandButton
               ? static_cast<const CommandButton&>(control).GetPicture()
               : static_cast<const PictureBox&>(control).GetPicture();
}

void SetPictureOf(Control& control, const Picture& picture) {
    if (control.Kind() == ControlKind::CommandButton) {
        static_cast<CommandButton&>(control).SetPicture(picture);
    } else {
        static_cast<PictureBox&>(control).SetPicture(picture);
    }
}

TEST_F(MainWindowQt, EveryToolButtonAndIconPaintsItsPictureSharpAtOnceAndTwiceTheSize) {
    F_MAIN1Form& form = F_MAIN1();
    std::vector<Control*> controls;
    for (int index : {8, 9, 10, 11, 12}) {
        controls.push_back(&form.PB1(index));
    }
    for (int index : {0, 1, 2, 5, 7, 9, 11}) {
        controls.push_back(&form.Picture10(index));
    }
    for (Control* control : controls) {
        // A disabled button fades its picture.
        control->SetEnabled(true);
        control->SetVisible(true);
    }
    Settle();
    for (Control* control : controls) {
        const std::string name = control->Name() + "(" + std::to_string(control->Index()) + ")";
        const Picture picture = PictureOf(*control);
        QWidget* widget = WidgetOf(*control);
        ASSERT_NE(widget, nullptr) << name;
        SetPictureOf(*control, Picture{});
        Settle();
        const QImage emptyOnce = Rendered(*widget, 1);
        const QImage emptyTwice = Rendered(*widget, 2);
        SetPictureOf(*control, picture);
        Settle();
        const std::set<QRgb> colours = ColoursOf(picture);
        const Ink small = InkOf(Rendered(*widget, 1), emptyOnce, colours);
        const Ink large = InkOf(Rendered(*widget, 2), emptyTwice, colours);
        ASSERT_GT(small.count, 20) << name;
        // Sharp: every pixel of the picture keeps its own colour, so the doubled picture has
        // four times the pixels, no blends at its edges; and it lies in the same place.
        EXPECT_NEAR(large.count, 4 * small.count, small.count / 10) << name;
        EXPECT_NEAR(large.bounds.left(), 2 * small.bounds.left(), 2) << name;
        EXPECT_NEAR(large.bounds.top(), 2 * small.bounds.top(), 2) << name;
        EXPECT_NEAR(large.bounds.width(), 2 * small.bounds.width(), 2) << name;
        EXPECT_NEAR(large.bounds.height(), 2 * small.bounds.height(), 2) << name;
        // Within the control, nothing of it cut off at the edges.
        EXPECT_GT(small.bounds.left(), 0) << name;
        EXPECT_GT(small.bounds.top(), 0) << name;
        EXPECT_LT(small.bounds.right(), widget->width() - 1) << name;
        EXPECT_LT(small.bounds.bottom(), widget->height() - 1) << name;
    }
    SavePicture(form, "tool-strip");
}

TEST_F(MainWindowQt, AnIconLiesOverItsTwinWhichShowsGreyedWhereTheIconIsHidden) {
    F_MAIN1Form& form = F_MAIN1();
    ShowEntryView(-1);
    Settle();
    QWidget* strip = WidgetOf(form.Picture8);
    for (auto [twin, partner] : {std::pair{3, 2}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}) {
        PictureBox& icon = form.Picture10(partner);
        form.Picture10(twin).SetVisible(true);
        icon.SetVisible(true);
        Settle();
        const QPoint centre = WidgetOf(icon)->geometry().center();
        EXPECT_EQ(strip->childAt(centre), WidgetOf(icon)) << partner << " takes the clicks";
        icon.SetVisible(false);
        Settle();
        EXPECT_EQ(strip->childAt(centre), WidgetOf(form.Picture10(twin))) << twin;
    }
}

}  // namespace
}  // namespace kv::test
