#pragma once
// The calendar window's WorkDay Calculator: start date (Text1) and time (Text5) plus a
// duration (Text2) gives the end date (Label7) and time (Label8).

namespace kv {

// Runs when Enter comes up in Text1, Text2 or Text5.
void AddWorkdayCalculator();

}  // namespace kv
