/*
 * Turns the mouse on the two drawn scroll bars into thumb positions and has these applied to the
 * view. One set of functions serves both directions: each handler builds an OverlayInput when its
 * event arrives, which refers to the controls and the shared drag state of one bar. Every move of
 * the thumb here goes through MoveThumb, which keeps it between the arrows, and apply then reads
 * the thumb's position back from the control. An arrow needs its press before its release, because
 * the press works out the step that the release uses.
 */
#include "ui/planning/scroll_overlay_input.h"

#include <cmath>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "ui/planning/scroll_overlays.h"

namespace kv {

namespace {

// One overlay with its state; positions and sizes run along the track (tops and heights for
// the vertical one, lefts and widths for the horizontal one).
struct OverlayInput {
    PictureBox& track;
    ControlArray<CommandButton>& buttons;
    ControlArray<PictureBox>& arrows;
    ScrollBar& bar;
    bool vertical;
    // -1 while the thumb is held, 0 otherwise. This and the next three fields refer to
    // SharedState, so a write through a const OverlayInput lasts beyond the event.
    int16_t& dragging;
    // Distance from the thumb's start to the mouse at the moment of the press.
    int16_t& grabOffset;
    // A percentage of the whole track, unlike the arrow step, which is taken from the track less
    // two thumb sizes.
    float& pageStepPercent;
    float& arrowStepPercent;
    // Takes no position, so the thumb has to be moved before it is called.
    void (*apply)();

    double Position(const Control& control) const {
        return vertical ? control.Top() : control.Left();
    }
    double Size(const Control& control) const {
        return vertical ? control.Height() : control.Width();
    }
    double Along(double x, double y) const { return vertical ? y : x; }
    // Button 0 is the arrow at the start of the track, 1 the arrow at its end, and 2 the thumb.
    CommandButton& Thumb() const { return buttons(2); }
    double TrackLength() const { return vertical ? track.Height() : track.Width(); }

    // The nearest whole twip, then raised to P0 and lowered to P1.
    void MoveThumb(double candidate) const {
        const double thumbSize = Size(Thumb());
        const double first = Position(buttons(0)) + thumbSize;
        const double last = Position(buttons(1)) - thumbSize;
        double position = std::nearbyint(candidate);
        if (position < first) {
            position = first;
        }
        if (position > last) {
            position = last;
        }
        if (vertical) {
            Thumb().SetTop(position);
        } else {
            Thumb().SetLeft(position);
        }
    }
};

OverlayInput VerticalInput() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    SharedState& shared = Shared();
    // The values are matched to the fields by position, and neighbours of the same type can be
    // swapped without a compile error.
    return {form.Picture14,
            form.Command2,
            form.Picture15,
            form.VScroll1,
            true,
            shared.VThumbDragging,
            shared.VThumbGrabOffset,
            shared.VThumbStartPercent,
            shared.VScrollOverlayStep,
            ApplyVerticalScrollThumb};
}

OverlayInput HorizontalInput() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    SharedState& shared = Shared();
    return {form.Picture16,
            form.Command10,
            form.Picture17,
            form.HScroll1,
            false,
            shared.HThumbDragging,
            shared.HThumbGrabOffset,
            shared.HThumbStartPercent,
            shared.HScrollOverlayStep,
            ApplyHorizontalScrollThumb};
}

void GrabThumb(const OverlayInput& overlay, double x, double y) {
    overlay.dragging = -1;
    overlay.grabOffset = static_cast<int16_t>(std::nearbyint(overlay.Along(x, y)));
}

// The view does not scroll while the thumb is dragged.
void DragThumb(const OverlayInput& overlay, double x, double y) {
    if (overlay.dragging != -1) {
        return;
    }
    // The mouse position is relative to the thumb itself. Grabbed at 100 and now at 130, a thumb
    // at 500 moves to 530, where the mouse is at 100 again.
    overlay.MoveThumb(overlay.Along(x, y) - overlay.grabOffset + overlay.Position(overlay.Thumb()));
}

// The view is applied on every release, even when the thumb was not moved.
void ReleaseThumb(const OverlayInput& overlay) {
    overlay.dragging = 0;
    overlay.apply();
}

// A release at or beyond the thumb's start pages forwards, one before it pages backwards. With a
// page step of 10 percent on a track of 3000, the thumb goes from 500 to 800 or to 200.
void PageTowards(const OverlayInput& overlay, double x, double y) {
    const double position = overlay.Position(overlay.Thumb());
    const double length = overlay.TrackLength();
    if (overlay.Along(x, y) >= position) {
        overlay.MoveThumb(position + overlay.pageStepPercent * length / 100);
    } else {
        overlay.MoveThumb(position - length * overlay.pageStepPercent / 100);
    }
    overlay.apply();
}

// A scroll range of 0 steps as a range of 1, so nothing divides by zero.
void ArmArrowStep(const OverlayInput& overlay) {
    const int range = overlay.bar.Max() < 1 ? 1 : overlay.bar.Max();
    overlay.arrowStepPercent = static_cast<float>(1.0 / range * 100);
}

// On a track of 3000 with a thumb of 240 the base is 2520, so a step of 2.5 percent moves the
// thumb by 63. Arrow 1 moves it towards the end, arrow 0 towards the start.
void StepArrow(const OverlayInput& overlay, int arrow) {
    const double travel = overlay.TrackLength() - 2 * overlay.Size(overlay.Thumb());
    const double step = travel * overlay.arrowStepPercent / 100;
    const double position = overlay.Position(overlay.Thumb());
    overlay.MoveThumb(arrow == 1 ? position + step : position - step);
    overlay.apply();
}

// Takes the function rather than a built OverlayInput: the local one serves only to reach the
// controls and is gone when the handlers run.
void Install(OverlayInput (*overlayOf)()) {
    OverlayInput overlay = overlayOf();
    CommandButton& thumb = overlay.Thumb();
    thumb.onMouseDown = [overlayOf](int, int, double x, double y) { GrabThumb(overlayOf(), x, y); };
    thumb.onMouseMove = [overlayOf](int, int, double x, double y) { DragThumb(overlayOf(), x, y); };
    thumb.onMouseUp = [overlayOf](int, int, double, double) { ReleaseThumb(overlayOf()); };
    overlay.track.onMouseUp = [overlayOf](int, int, double x, double y) {
        PageTowards(overlayOf(), x, y);
    };
    for (int arrow = 0; arrow < 2; ++arrow) {
        // The arrow pictures are wired, not the buttons, because the layout places the pictures
        // over them.
        PictureBox& picture = overlay.arrows(arrow);
        picture.onMouseDown = [overlayOf](int, int, double, double) { ArmArrowStep(overlayOf()); };
        // The arrow number is captured by value, since the loop variable does not outlive the
        // loop.
        picture.onMouseUp = [overlayOf, arrow](int, int, double, double) {
            StepArrow(overlayOf(), arrow);
        };
    }
}

}  // namespace

void InstallScrollOverlayHandlers() {
    Install(VerticalInput);
    Install(HorizontalInput);
}

}  // namespace kv
