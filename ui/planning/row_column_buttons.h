#pragma once
// The tool bar's row and column buttons Command6(0) to Command6(3) ("+" Insert Row, "-" Remove
// Row, "+" Insert Column, "-" Remove Column): their clicks by view and their hints.

namespace kv {

void InstallRowColumnButtonHandlers();

}  // namespace kv
