#pragma once
// Opening windows as the user does, for the tests of where they come up.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "tests/support/current_task_for_test.h"
#include "ui/summary/summary_views.h"

namespace kv::test {

// A button of the summary window's tool bar, the window shown first.
inline void PressSummaryButton(const std::string& key) {
    ShowSummaryView();
    F_SummaryForm& summary = F_Summary();
    const auto& buttons = summary.Toolbar1.Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].key == key) {
            ASSERT_TRUE(summary.Toolbar1.pressButton(static_cast<int>(i) + 1)) << key;
            return;
        }
    }
    FAIL() << "no button " << key;
}

// A date or time box of the planning window, with the option that opens pickers checked.
inline void PressTaskBox(TextBox& box) {
    F_MAIN1().m1_DatePicker.SetChecked(true);
    MakeTaskCurrentForTest(Shared(), 1);
    box.mouseDown(1, 0, 0, 0);
}

// The current task's costs dialog, from the planning window's Cost button.
inline void PressCostButton() {
    MakeTaskCurrentForTest(Shared(), 1);
    F_MAIN1().Command4(2).click();
}

}  // namespace kv::test
