#pragma once
// Pressing a button of the summary window's tool bar, the window shown first.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "forms/f_summary.h"
#include "ui/summary/summary_views.h"

namespace kv::test {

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

}  // namespace kv::test
