// Every window of the program with the installed fonts: no caption, list entry or box text is
// wider than the room its control's widget leaves for it, with the texts the windows are
// declared with and those the program puts in them when they are used.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "forms/f_about.h"
#include "forms/f_announce.h"
#include "forms/f_asap.h"
#include "forms/f_calendar.h"
#include "forms/f_earned_value.h"
#include "forms/f_estimate_help.h"
#include "forms/f_expenditures.h"
#include "forms/f_export.h"
#include "forms/f_hours.h"
#include "forms/f_iobox1.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_name1.h"
#include "forms/f_notes.h"
#include "forms/f_preds.h"
#include "forms/f_preview.h"
#include "forms/f_printer_dialog.h"
#include "forms/f_printer_dialog2.h"
#include "forms/f_proj_resources.h"
#include "forms/f_project_cost.h"
#include "forms/f_recover.h"
#include "forms/f_repair.h"
#include "forms/f_report_generator.h"
#include "forms/f_reports1.h"
#include "forms/f_reports2.h"
#include "forms/f_sort.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "forms/f_template_menu.h"
#include "forms/f_text_format.h"
#include "forms/f_timeline2.h"
#include "forms/f_tutorial.h"
#include "forms/f_warning.h"
#include "forms/f_welcome.h"
#include "forms/f_win_name1.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/placement.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/qt_text.h"
#include "tests/support/qt_program.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"
#include "ui/main/new_project.h"

namespace kv::test {
namespace {

// QLineEdit keeps this many pixels free on each side of its text, inside its frame.
constexpr int kLineEditMargin = 2;

// A text a widget shows and the rectangle it has for it.
struct ShownText {
    QString text;
    QRectF room;
    // Lines break between words to fit the room's width.
    bool wraps = false;
};

QRectF LabelRoom(const QLabel& label, const QFontMetricsF& metrics) {
    QRectF room = label.contentsRect();
    int indent = label.indent();
    if (indent < 0) {
        indent = label.frameWidth() > 0 ? static_cast<int>(metrics.horizontalAdvance('x') / 2) : 0;
    }
    const Qt::Alignment alignment = label.alignment();
    room.adjust(alignment & Qt::AlignLeft ? indent : 0, alignment & Qt::AlignTop ? indent : 0,
                alignment & Qt::AlignRight ? -indent : 0,
                alignment & Qt::AlignBottom ? -indent : 0);
    return room;
}

QRectF LineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return QRectF(contents.marginsRemoved(edit.textMargins()))
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

QRectF ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

QRectF ComboRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = combo.isEditable();
    option.frame = true;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    // The list's own entry is drawn a pixel in; a typed entry has a line edit's margins.
    const int inset = combo.isEditable() ? kLineEditMargin : 1;
    return QRectF(field).adjusted(inset, 0, -inset, 0);
}

QRectF ListRoom(const QListWidget& list) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1 +
                       list.frameWidth();
    return QRectF(list.rect()).adjusted(margin, 0, -margin, 0);
}

QRectF GroupTitleRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The style sizes the title's place to the text: the text fits while that place lies
    // inside the box.
    return QRectF(label).intersected(QRectF(box.rect()));
}

// What the widget of a control shows as text, each with its room; nothing for a widget that
// draws its own texts.
std::vector<ShownText> TextsOf(const Control& control, QWidget& widget) {
    const QFontMetricsF metrics(widget.font());
    switch (control.Kind()) {
        case ControlKind::Label: {
            const auto& label = static_cast<QLabel&>(widget);
            return {{label.text(), LabelRoom(label, metrics), true}};
        }
        case ControlKind::TextBox:
            if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
                return {{edit->text(), LineEditRoom(*edit)}};
            }
            return {};
        case ControlKind::CommandButton:
            if (!static_cast<const CommandButton&>(control).GetPicture().Empty()) {
                return {};
            }
            return {{static_cast<QPushButton&>(widget).text(),
                     ButtonRoom(static_cast<QPushButton&>(widget), QStyle::SE_PushButtonContents)}};
        case ControlKind::CheckBox:
            return {
                {static_cast<QAbstractButton&>(widget).text(),
                 ButtonRoom(static_cast<QAbstractButton&>(widget), QStyle::SE_CheckBoxContents)}};
        case ControlKind::OptionButton:
            return {{static_cast<QAbstractButton&>(widget).text(),
                     ButtonRoom(static_cast<QAbstractButton&>(widget),
                                QStyle::SE_RadioButtonContents)}};
        case ControlKind::ComboBox: {
            auto& combo = static_cast<QComboBox&>(widget);
            std::vector<ShownText> texts{{combo.currentText(), ComboRoom(combo)}};
            for (int i = 0; i < combo.count(); ++i) {
                texts.push_back({combo.itemText(i), ComboRoom(combo)});
            }
            return texts;
        }
        case ControlKind::ListBox: {
            auto& list = static_cast<QListWidget&>(widget);
            std::vector<ShownText> texts;
            for (int i = 0; i < list.count(); ++i) {
                texts.push_back({list.item(i)->text(), ListRoom(list)});
            }
            return texts;
        }
        case ControlKind::Frame: {
            auto& box = static_cast<QGroupBox&>(widget);
            return {{box.title(), GroupTitleRoom(box)}};
        }
        default:
            return {};
    }
}

// Whether the text, drawn as the widget draws it, stays inside its room.
bool Fits(const ShownText& shown, const QFontMetricsF& metrics, QSizeF& needs) {
    const int flags = Qt::TextShowMnemonic | (shown.wraps ? Qt::TextWordWrap : 0);
    needs = metrics.boundingRect(shown.room, flags, shown.text).size();
    // Half a pixel of the rounding to whole pixels that a widget's place gets.
    return needs.width() <= shown.room.width() + 0.5 && needs.height() <= shown.room.height() + 0.5;
}

// The control shows while its window does: it and every container it lies in are visible.
bool ShownWithItsWindow(const Control& control) {
    for (const Control* shown = &control; shown != nullptr; shown = shown->Container()) {
        if (!shown->Visible()) {
            return false;
        }
    }
    return true;
}

class TextFitsQt : public QtProgramTest {
  protected:
    TextFitsQt() { Windows().Services().messageBox = &boxes_; }

    // Every declared window, loaded.
    static void LoadEveryWindow() {
        F_About();
        F_Announce();
        F_ASAP();
        F_Calendar();
        F_Export();
        F_Hours();
        F_IOBOX1();
        F_LinkManager();
        F_MAIN1();
        F_Name1();
        F_NOTES();
        F_PREDS();
        F_ProjResources();
        F_Recover();
        F_Repair();
        F_ReportGenerator();
        F_Summary();
        F_TaskResources();
        F_TemplateMenu();
        F_Timeline2();
        F_Tutorial();
        F_Warning();
        F_Welcome();
        F_WinName1();
        F_Preview();
        F_PrinterDialog2();
        F_PrinterDialog();
        F_Reports1();
        F_Reports2();
        F_ProjectCost();
        F_EarnedValue();
        F_Expenditures();
        F_EstimateHelp();
        F_TextFormat();
        F_Sort();
    }

    // "Window.Control(index): text needs w x h px, has w x h" for every visible control of the
    // loaded windows whose text does not fit.
    std::vector<std::string> Misfits() {
        std::vector<std::string> misfits;
        const Placement placement(*Platform().screen);
        for (const ControlEntry& entry : Forms().Entries()) {
            Control& control = *entry.control;
            if (!ShownWithItsWindow(control) || control.Kind() == ControlKind::PictureBox ||
                control.Kind() == ControlKind::Menu) {
                continue;
            }
            const std::unique_ptr<QWidget> widget(
                CreateControlWidget(control, *Platform().textMetrics));
            if (!widget) {
                continue;
            }
            ShowAll(control, *widget);
            const PixelRect place = placement.Of(control);
            widget->resize(static_cast<int>(std::lround(place.right - place.left)),
                           static_cast<int>(std::lround(place.bottom - place.top)));
            widget->ensurePolished();
            const QFontMetricsF metrics(widget->font());
            for (const ShownText& shown : TextsOf(control, *widget)) {
                QSizeF needs;
                if (shown.text.isEmpty() || Fits(shown, metrics, needs)) {
                    continue;
                }
                misfits.push_back(
                    entry.form->Name() + "." + entry.name +
                    (entry.index >= 0 ? "(" + std::to_string(entry.index) + ")" : "") + ": \"" +
                    shown.text.toStdString() + "\" needs " + std::to_string(needs.width()) + " x " +
                    std::to_string(needs.height()) + " px, has " +
                    std::to_string(shown.room.width()) + " x " +
                    std::to_string(shown.room.height()));
            }
        }
        return misfits;
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += "\n  " + line;
        }
        return text;
    }

    QueuedMessageBoxes boxes_;
};

TEST_F(TextFitsQt, EveryDeclaredWindowsTextsFitTheirControls) {
    LoadEveryWindow();
    size_t declared = 0;
    for (const auto& file : std::filesystem::directory_iterator(KV_FORMS_DIR)) {
        const std::string name = file.path().filename().string();
        declared += name.starts_with("f_") && name.ends_with(".h");
    }
    ASSERT_EQ(Forms().LoadedForms().size(), declared) << "a window of forms/ is not walked";
    const std::vector<std::string> misfits = Misfits();
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

TEST_F(TextFitsQt, DatesAndTimesTheProgramShowsFitTheirBoxes) {
    Shared().StartupComplete = -1;
    F_MAIN1().Show();
    CreateNewProject();
    ShowCalendarPicker(-1);
    // A weekday of the month's third week: its date fills the calculator's boxes.
    F_Calendar().Picture2.mouseDown(MouseButton::Left, 0, 350, 250);
    F_Calendar().Picture2.mouseUp(MouseButton::Left, 0, 350, 250);
    ASSERT_FALSE(F_Calendar().Text1.Text().empty());
    Shared().CallingFormName = "F_Main1endhours";
    F_MAIN1().Text8.SetText("12:45 PM");
    ShowTimePicker();
    const std::vector<std::string> misfits = Misfits();
    EXPECT_TRUE(misfits.empty()) << Lines(misfits);
}

}  // namespace
}  // namespace kv::test
