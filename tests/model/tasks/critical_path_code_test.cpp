/*
 * Checks the translation between a task's three flags and the text code that stands for them, in
 * both directions and for text that is no code.
 */
#include "model/tasks/critical_path_code.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct CodeRow {
    const char* code;
    int16_t critical;
    int16_t important;
    int16_t asap;
};

// Without the important flag, an ASAP task has -1 if critical and 0 if not, an ALAP task 1 or 2.
// Important puts a 1 before the digit: -1 becomes -11 and 2 becomes 12.
constexpr CodeRow kCodes[] = {
    {"-1", -1, 0, -1},   {"0", 0, 0, -1},   {"1", -1, 0, 0},   {"2", 0, 0, 0},
    {"-11", -1, -1, -1}, {"10", 0, -1, -1}, {"11", -1, -1, 0}, {"12", 0, -1, 0},
};

TEST(CriticalPathCode, MapsTheThreeFlagsBothWays) {
    for (const CodeRow& row : kCodes) {
        TaskRecord task;
        task.Critical = row.critical;
        task.Important = row.important;
        task.Asap = row.asap;
        EXPECT_EQ(CriticalPathCode(task), row.code);

        TaskRecord read;
        // 5 is no flag value, so a flag that the call fails to write is noticed.
        read.Critical = 5;
        read.Important = 5;
        read.Asap = 5;
        ApplyCriticalPathCode(row.code, read);
        EXPECT_EQ(read.Critical, row.critical) << row.code;
        EXPECT_EQ(read.Important, row.important) << row.code;
        EXPECT_EQ(read.Asap, row.asap) << row.code;
    }
}

TEST(CriticalPathCode, AnyNonZeroFlagCountsAsSet) {
    TaskRecord task;
    task.Critical = 1;
    task.Important = 2;
    task.Asap = 0;
    EXPECT_EQ(CriticalPathCode(task), "11");
}

TEST(CriticalPathCode, AValueOfNoCodeReadsAsZero) {
    for (const char* value : {" 3", "", " 1.5", "5", "abc", "-12", "100", "-1.01"}) {
        TaskRecord task;
        // The flags start as the opposite of code 0, which each of these values must produce.
        task.Critical = -1;
        task.Important = -1;
        task.Asap = 0;
        ApplyCriticalPathCode(value, task);
        EXPECT_EQ(task.Critical, 0) << value;
        EXPECT_EQ(task.Important, 0) << value;
        EXPECT_EQ(task.Asap, -1) << value;
    }
}

TEST(CriticalPathCode, TheValueIsTheLeadingNumber) {
    TaskRecord task;
    ApplyCriticalPathCode(" -11  ", task);
    EXPECT_EQ(task.Important, -1);
    // Reading stops after the number, so this is code 12.
    ApplyCriticalPathCode("12 trailing words", task);
    EXPECT_EQ(task.Asap, 0);
    EXPECT_EQ(task.Critical, 0);
}

}  // namespace
}  // namespace kv
