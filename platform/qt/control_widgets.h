#pragma once
// One Qt widget for each kind of control, and how a control's state is shown on it. The
// backend places the widgets and wires the user's input back to the controls.

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>
#include <cstdint>

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/line_control.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/tab_control.h"
#include "platform/text_metrics.h"

namespace kv {

// The surface of a picture box: its border and what is drawn on it.
class CanvasWidget : public QFrame {
  public:
    CanvasWidget(PictureBox& box, const TextMetrics& metrics);
    // The box is gone; the widget shows nothing more.
    void Forget() { box_ = nullptr; }
    void ApplyBorder();
    // Something was drawn since a paint of it was last asked for.
    bool Drawn() const;
    // Asks for a paint of the whole surface, now or when the loop next paints. Qt paints the
    // part that shows and the rest when it comes into view, so the drawing counts as shown
    // once asked for: a partly hidden surface never gets a complete paint to wait for.
    void ShowDrawing(bool now);
    // Cleared since its last paint was asked for, with nothing drawn yet: a drawing under way.
    bool Cleared() const;
    // Controls of the form show on the surface.
    bool HoldsControls() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The surface shows no focus of its own: taking or losing it paints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

  private:
    PictureBox* box_;
    const TextMetrics* metrics_;
    uint64_t shownVersion_ = 0;
};

// A command button, with its picture painted in the middle over the caption.
class PictureButton : public QPushButton {
  public:
    PictureButton(const CommandButton& button, const TextMetrics& metrics);
    void Forget() { button_ = nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CommandButton* button_;
    const TextMetrics* metrics_;
};

// A line control, drawn on its container between two points of the widget.
class LineWidget : public QWidget {
  public:
    explicit LineWidget(const Line& line);
    void Forget() { line_ = nullptr; }
    void SetEnds(QPointF from, QPointF to);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Line* line_;
    QPointF from_;
    QPointF to_;
};

// Check and option buttons whose state only the control sets: a click is sent to the control,
// whose value then shows.
class ControlledCheckBox : public QCheckBox {
  protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class ControlledRadioButton : public QRadioButton {
  protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A tab control: one row of tabs along the top and the frame of the page below them, on
// which the backend places the controls of the tab control.
class TabWidget : public QWidget {
  public:
    explicit TabWidget(double twipsPerPixelY);
    QTabBar& Bar() { return *bar_; }
    // The tabs' count, captions and height.
    void ShowTabs(const TabControl& tabs);
    void ShowOpenTab(const TabControl& tabs);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTabBar* bar_;
    double twipsPerPixelY_;
};

// The widget of a control; nullptr for a timer or a menu item, which have none.
QWidget* CreateControlWidget(Control& control, const TextMetrics& metrics);
// The widget that takes the keys and the focus: the edit field of a combo box with one.
QWidget* KeyWidgetOf(QWidget& widget);

// The position a scroll bar's widget shows for a value, and the value of a shown position: a
// bar whose Min is the larger end has Min at the top, so its upper arrow steps towards Min.
int ShownScrollValue(const ScrollBar& bar, int value);

// Show one kind of change on the widget; Change::Geometry and Change::Visible are the
// backend's, which knows the containers.
void ShowText(const Control& control, QWidget& widget);
void ShowValue(const Control& control, QWidget& widget);
void ShowItems(const Control& control, QWidget& widget);
void ShowLook(const Control& control, QWidget& widget);
// Everything but the place.
void ShowAll(const Control& control, QWidget& widget);

// A caret between characters of a text box in the control's count (CR LF two characters)
// and in the field's (one line break).
int FieldPosition(const std::string& text, int position);
int TextPosition(const std::string& text, int fieldPosition);

}  // namespace kv
