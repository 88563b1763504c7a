#pragma once
// The "Make" commands of the calendar window (Label2(0..2)): the selected date or weekday
// becomes a standard, a custom or a non-working day. The kind arrows Label6(0..2) tell the
// selection's kind.

#include <cstdint>

namespace kv {

// Shows kind arrow k alone (0 standard, 1 custom work day, 2 non-working).
void ShowKindArrow(int kind);
void HideKindArrows();

// Click of Label2(kind); always ends with the work-unit table rebuilt.
void MakeDayKind(int kind);

}  // namespace kv
