#pragma once
// Everything a window's declaration uses: the window, every kind of control, control
// arrays and menu items.

#include "platform/buttons.h"
#include "platform/control_array.h"
#include "platform/date_picker.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/line_control.h"
#include "platform/list_controls.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/status_bar.h"
#include "platform/tab_control.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/tool_bar.h"
#include "platform/up_down.h"
#include "platform/web_browser.h"
