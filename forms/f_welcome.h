/*
 * Builds a window without caption buttons that shows lines of text over a progress bar made of two
 * nested picture boxes, and hands it out, loaded, through the installed registry.
 */
#pragma once
// The splash window shown while the program starts.

#include "forms/registry.h"
#include "platform/color.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/text_controls.h"

namespace kv {

class F_WelcomeForm : public Form {
  public:
    F_WelcomeForm() : Form("F_Welcome") {
        SetBorderStyle(BorderStyle::FixedSingle);
        SetControlBox(false);
        SetMinButton(false);
        SetMaxButton(false);
        Move(0, 0, 8325, 5850);
        Label1.Move(120, 540, 3675, 555);
        Label1.SetFontSize(24);
        Label1.SetFontBold(true);
        Label2.Move(120, 1080, 4755, 315);
        Label2.SetFontSize(12);
        Label2.SetFontBold(true);
        Label4.Move(120, 1500, 4575, 255);
        Label5.Move(120, 1740, 5355, 375);
        Picture2.Move(540, 2880, 1875, 435);
        // The bar is placed inside the trough, so its position counts from the trough's corner. It
        // starts empty, with width 0 of the trough's 1875; widening it is what shows progress.
        Picture3.SetContainer(&Picture2);
        Picture3.Move(0, 0, 0, 375);
        Picture3.SetHasBorder(false);
        Picture3.SetBackColor(Rgb(0, 255, 255));
    }

    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label4{*this, "Label4"};
    Label Label5{*this, "Label5"};
    // The trough of the progress bar and the bar inside it.
    PictureBox Picture2{*this, "Picture2"};
    PictureBox Picture3{*this, "Picture3"};
};

inline F_WelcomeForm& F_Welcome() {
    return Forms().Loaded<F_WelcomeForm>();
}

}  // namespace kv
