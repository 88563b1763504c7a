#pragma once
// A fresh shared state, default calendar and schedule state for each test, and a small
// language for building networks of tasks.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "app/shared_state.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"

namespace kv::test {

// A week of January 2024 on the default calendar (Monday to Friday, 32 quarters a day).
inline constexpr double kMon = 45292;  // 2024-01-01
inline constexpr double kTue = kMon + 1;
inline constexpr double kWed = kMon + 2;
inline constexpr double kThu = kMon + 3;
inline constexpr double kFri = kMon + 4;
inline constexpr double kSat = kMon + 5;
inline constexpr double kNextMon = kMon + 7;

class ScheduleTest : public ::testing::Test {
  protected:
    ScheduleTest() {
        shared.ReferenceDate = kMon;
        shared.ProjectStartDate = kMon;
        BuildWorkUnitTable(Calendar(), kMon - 7);
        settings.LateReferenceDay = kMon - 30;  // nothing is late unless a test says so
    }

    // A network of subprojects with these task counts; every task ASAP, without duration,
    // starting Monday unit 0, named "T<s>.<t>".
    ScheduleNetwork Network(std::initializer_list<int16_t> counts) {
        std::vector<int16_t> fromOne{0};
        fromOne.insert(fromOne.end(), counts);
        ScheduleNetwork network = ScheduleNetwork::WithCounts(fromOne);
        network.ProjectStartDate = kMon;
        for (int32_t s = 1; s <= network.SubprojectCount; ++s) {
            char name[32];
            std::snprintf(name, sizeof name, "Sub %d", s);
            network.SubprojectNames[s] = name;
        }
        network.ForEachTask([&](int32_t record) {
            TaskRecord& task = network.Tasks[record];
            int32_t s = ScheduleNetwork::SubprojectOf(record);
            char name[32];
            std::snprintf(name, sizeof name, "T%d.%d", s, record - (s - 1) * 200);
            task.Description = name;
            task.Start = kMon;
            task.End = kMon;
        });
        return network;
    }

    static int32_t Rec(int32_t s, int32_t t) { return (s - 1) * 200 + t; }

    // Task t of subproject s: its start and duration.
    static TaskRecord& Task(ScheduleNetwork& network, int32_t s, int32_t t) {
        return network.Tasks[Rec(s, t)];
    }
    static void Plan(ScheduleNetwork& network, int32_t s, int32_t t, double start,
                     int16_t startUnit, int16_t days, int16_t units = 0) {
        TaskRecord& task = Task(network, s, t);
        task.Start = start;
        task.StartUnit = startUnit;
        task.Duration = days;
        task.DurationUnits = units;
    }
    // Sets the predecessor slots 1.. of a task to the values.
    static void Links(ScheduleNetwork& network, int32_t s, int32_t t,
                      std::initializer_list<int16_t> values) {
        PredecessorRecord& links = network.Links[Rec(s, t)];
        int m = 1;
        for (int16_t value : values) {
            links.words[m++] = value;
        }
    }

    SharedState shared;
    SharedStateScope sharedScope{shared};
    CalendarState calendar;
    CalendarStateScope calendarScope{calendar};
    ScheduleState schedule;
    ScheduleStateScope scheduleScope{schedule};
    PassSettings settings;
};

}  // namespace kv::test
