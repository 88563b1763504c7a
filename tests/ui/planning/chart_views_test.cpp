#include "ui/planning/chart_views.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(ChartViews, WhatNoFolderRegisteredFailsLoudlyWithItsName) {
    ChartViews views;
    const ChartViewsScope scope(views);
    EXPECT_DEATH(static_cast<void>(ChartViewOf(MainView::Gantt)),
                 "chart view Gantt used but not registered");
    ChartView pert;
    pert.redraw = [] {};
    views.Register(MainView::Pert, pert);
    EXPECT_DEATH(ChartViewOf(MainView::Pert).scrollToColumn(3),
                 "scrollToColumn of chart view PERT used but not registered");
    // A view with nothing to recompute does nothing when asked to.
    ChartViewOf(MainView::Pert).recompute();
}

}  // namespace
}  // namespace kv::test
