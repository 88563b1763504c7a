#pragma once
// Per-subproject records: the subproject table entry and the summary record.

#include <cstdint>
#include <string>

namespace kv {

struct SubprojectEntry {
    std::string Name = std::string(20, ' ');
    int16_t NTasks = 0;
    int16_t NRows = 0;
    friend bool operator==(const SubprojectEntry&, const SubprojectEntry&) = default;
};

// Held in memory only; the project file carries its fields.
struct SummaryRecord {
    std::string Title = std::string(75, ' ');
    std::string FieldLabel1 = std::string(50, ' ');
    std::string FieldLabel2 = std::string(50, ' ');
    std::string FieldLabel3 = std::string(50, ' ');
    std::string FieldLabel4 = std::string(50, ' ');
    std::string FieldValue1 = std::string(50, ' ');
    std::string FieldValue2 = std::string(50, ' ');
    std::string FieldValue3 = std::string(50, ' ');
    std::string FieldValue4 = std::string(50, ' ');
    std::string Comments = std::string(2000, ' ');
    int16_t Important = 0;
    friend bool operator==(const SummaryRecord&, const SummaryRecord&) = default;
};

}  // namespace kv
