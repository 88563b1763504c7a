#pragma once
// Readable names for the rows of a parameterised table, so that test names carry no raw bytes:
// the row's number and what it is about, in the letters and digits a test name allows.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::test {

// "3" and "C:\plans\house.prm" give "3_C_plans_house_prm".
std::string CaseName(size_t row, std::string_view about);

}  // namespace kv::test
