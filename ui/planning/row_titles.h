#pragma once
// The row titles Text2(i) of the planning view's row header: every key stores the title at
// once, a row without a task gets one, a row's summary task follows its title, and the arrow,
// Enter and page keys move between the titles and scroll the header with the board.

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The text without surrounding blanks, from its first character that is not "(", ")", a digit
// or "." on: a leading outline number dropped, the blank after it kept.
std::string StripOutlineNumber(std::string_view text);

// Stores the title typed for the row index (label row index + 1) and keeps the row's summary
// task in step; in a time-line view the title comes from its row-name box.
void CommitLabelText(int16_t rowIndex);
// Adds "New Task" in the first column of a row that has none and shows it as the current
// task; false when the task limit refused it.
bool CreateRowSummaryTask(int16_t rowIndex);

void InstallRowTitleHandlers();

}  // namespace kv
