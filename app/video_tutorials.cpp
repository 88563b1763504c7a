/*
 * Shows web tutorials in a window made of a tool bar above a browser, once a connection check has
 * succeeded. InstallVideoTutorials hangs the load, resize and button handlers on the form instance
 * that ShowVideoTutorials later shows, so it has to run before the first show for the window to be
 * laid out and its page opened. Each handler fetches the form again through Forms() and keeps no
 * state of its own.
 */
#include "app/video_tutorials.h"

#include <algorithm>
#include <string>

#include "app/form_translation.h"
#include "app/message_box.h"
#include "forms/f_tutorial.h"
#include "platform/internet.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace kv {

namespace {

constexpr int kBrowserWidthMargin = 200;
constexpr int kBrowserHeightMargin = 400;

// A window made smaller than the tool bar and the margins leaves the browser at size 0.
void SizeBrowser(F_TutorialForm& form) {
    form.WebBrowser1.SetWidth(std::max(0.0, form.Width() - double{kBrowserWidthMargin}));
    form.WebBrowser1.SetHeight(
        std::max(0.0, form.Height() - form.Toolbar1.Height() - kBrowserHeightMargin));
}

void LoadTutorialWindow() {
    F_TutorialForm& form = Forms().Instance<F_TutorialForm>();
    const Screen& screen = *Platform().screen;
    // The window takes four fifths of the screen each way: on a screen 1000 wide it is 800 wide,
    // its left is (1000 - 800) * 0.5 = 100, and the browser gets 800 - 200 = 600.
    const int width = static_cast<int>(screen.Width() * 0.8);
    const int height = static_cast<int>(screen.Height() * 0.8);
    form.Move(static_cast<int>((screen.Width() - width) * 0.5),
              static_cast<int>((screen.Height() - height) * 0.5), width, height);
    DoEvents();
    form.SetVisible(false);
    form.Toolbar1.SetWidth(width);
    form.WebBrowser1.SetTop(form.Toolbar1.Height());
    form.WebBrowser1.SetWidth(std::max(0, width - kBrowserWidthMargin));
    DoEvents();
    form.WebBrowser1.SetHeight(
        std::max(0.0, height - form.Toolbar1.Height() - kBrowserHeightMargin));
    form.WebBrowser1.Navigate(kTutorialPage);
    DoEvents();
    TranslateForm("F_Tutorial");
}

void ResizeTutorialWindow() {
    F_TutorialForm& form = Forms().Instance<F_TutorialForm>();
    form.Toolbar1.SetWidth(form.Width());
    SizeBrowser(form);
}

// Keys are compared exactly; a browser with no page to go to does nothing.
void PressTutorialButton(const std::string& key) {
    F_TutorialForm& form = Forms().Instance<F_TutorialForm>();
    if (key == "Close") {
        form.Unload();
    } else if (key == "Back") {
        form.WebBrowser1.GoBack();
    } else if (key == "Forward") {
        form.WebBrowser1.GoForward();
    }
}

}  // namespace

void InstallVideoTutorials() {
    F_TutorialForm& form = Forms().Instance<F_TutorialForm>();
    form.onLoad = LoadTutorialWindow;
    form.onResize = ResizeTutorialWindow;
    form.Toolbar1.onButtonClick = PressTutorialButton;
}

void ShowVideoTutorials() {
    // The check answers -1 for yes, so a comparison with 1 would never succeed.
    if (InternetAvailable() == -1) {
        Forms().Instance<F_TutorialForm>().Show();
        return;
    }
    ShowMessage(
        "An active internet connection is required\r\nto access this function but does not "
        "appear to be available",
        0, "");
}

int16_t InternetAvailable() {
    InternetService* internet = Platform().internet;
    // Without an internet service the result is 0, the same as for a page that cannot be reached.
    return internet != nullptr && internet->CanReach(kConnectionCheckPage) ? -1 : 0;
}

}  // namespace kv
