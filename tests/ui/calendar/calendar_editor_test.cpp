#include "calendar_window_test.h"
#include "ui/calendar/calendar_dialog.h"

namespace kv::test {
namespace {

class CalendarEditor : public CalendarWindowTest {};

TEST_F(CalendarEditor, OpensOnTheReferenceMonth) {
    ShowCalendarPicker(-1);
    EXPECT_TRUE(F_Calendar().Visible());
    EXPECT_EQ(F_Calendar().Caption(), "Project Working Calendar");
    EXPECT_EQ(F_Calendar().Label1.Caption(), "Mar  2024");
}

}  // namespace
}  // namespace kv::test
