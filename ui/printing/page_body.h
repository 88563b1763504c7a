#pragma once
// The time area of a printed or pictured time-line page: the header's captions, then the task
// bars with their stripes and labels, or in the resource modes the loads. pageDate: the week
// scale moves it back to its Sunday, the day scale sets it to the view start date; the runs
// pass a copy.

namespace kv {

void PrintTimeSheetBody(double& pageDate);
void DrawPictureBody(double& pageDate);

}  // namespace kv
