/*
 * Works out, for each timeline row, the load on its resource in the slots of a day or year period,
 * and marks the slots covered by the tasks shown in rows. A period class turns a task's span into
 * slot numbers, so one builder serves both kinds of record. The subprojects are loaded one after
 * another into the shared work files and their tasks added; then the subproject that was current
 * is loaded again and the limits are filled in. The builder's records collect the results across
 * all the subprojects.
 */
#include "files/resource_loads.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/calendar/calendar_model.h"
#include "model/costs/cost_arithmetic.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Both end days and both end units belong to the span. Units count the working quarter-hours of a
// day, not those of the clock.
struct TaskSpan {
    int32_t startDay = 0;
    int16_t startUnit = 0;
    int32_t endDay = 0;
    int16_t endUnit = 0;
};

TaskSpan SpanOf(const TaskRecord& task) {
    return {DayOfDateValue(task.Start), task.StartUnit, DayOfDateValue(task.End), task.EndUnit};
}

// The working quarter-hours of each day of the period: for a working clock quarter-hour the
// number of working ones before it, else -1.
class DayPeriod {
  public:
    // The limit of 31 days matches the table below and keeps slots under 31 * 96 = 2976, within a
    // day record's 3101.
    DayPeriod(double first, int days)
        : first_(DayOfDateValue(first)), days_(std::clamp(days, 0, 31)) {
        for (int k = 0; k < days_; ++k) {
            int16_t working = 0;
            for (int16_t q = 0; q < kQuartersPerDay; ++q) {
                const bool isWorking = IsWorkingUnit(Calendar(), first_ + k, q);
                // If work runs from 8:00 to 12:00 and again from 13:00, clock quarters 32 to 47
                // get units 0 to 15 and quarter 52 gets 16; those between get -1.
                units_[static_cast<size_t>(k)][static_cast<size_t>(q)] = isWorking ? working : -1;
                working = static_cast<int16_t>(working + (isWorking ? 1 : 0));
            }
        }
    }

    bool Overlaps(const TaskSpan& span) const {
        return span.startDay <= first_ + days_ - 1 && span.endDay >= first_;
    }

    // Calls visit with each working slot of the span inside the period. The units matter only on
    // the span's first and last day; days between count with all their working quarters. With work
    // from 8:00, a start unit of 4 on the period's second day gives slot 96 + 36 = 132 as the
    // first.
    template <class Visit>
    void ForEachActiveSlot(const TaskSpan& span, Visit visit) const {
        for (int k = 0; k < days_; ++k) {
            const int32_t day = first_ + k;
            if (day < span.startDay || day > span.endDay) {
                continue;
            }
            for (int q = 0; q < kQuartersPerDay; ++q) {
                const int16_t unit = units_[static_cast<size_t>(k)][static_cast<size_t>(q)];
                const bool beforeStart = day == span.startDay && unit < span.startUnit;
                const bool afterEnd = day == span.endDay && unit > span.endUnit;
                if (unit != -1 && !beforeStart && !afterEnd) {
                    visit(k * kQuartersPerDay + q);
                }
            }
        }
    }

  private:
    int32_t first_;
    int days_;
    std::array<std::array<int16_t, kQuartersPerDay>, 31> units_{};
};

// Counts whole calendar days, without regard to working time or units, so a task's days off are
// slots of its span too.
class YearPeriod {
  public:
    YearPeriod(double first, int dayCount)
        : first_(DayOfDateValue(first)),
          dayCount_(std::clamp(dayCount, 0, YearLoadRecord::kSlots - 1)) {}

    bool Overlaps(const TaskSpan& span) const {
        return span.startDay <= first_ + dayCount_ - 1 && span.endDay >= first_;
    }

    template <class Visit>
    void ForEachActiveSlot(const TaskSpan& span, Visit visit) const {
        // Cuts the span to the period. With the first day 100 and 365 days, a span from day 98 to
        // 103 gives slots 1 to 4; one wholly outside gives from > to and no visit.
        const int from = std::max(span.startDay - first_ + 1, 1);
        const int to = std::min(span.endDay - first_ + 1, dayCount_);
        for (int d = from; d <= to; ++d) {
            visit(d);
        }
    }

  private:
    int32_t first_;
    int dayCount_;
};

// Collects the records, one a row in row order. It keeps references to the rows, the period and
// the row finder, so these must outlive it.
template <class Record, class Period>
class LoadBuilder {
  public:
    LoadBuilder(const std::vector<LoadRow>& rows, const Period& period,
                const SpanRowsOfTask& spanRows)
        : rows_(rows), period_(period), spanRows_(spanRows), records_(rows.size()) {
        // Runs backwards so that the first row of a name is written last and stays in the map. A
        // resource shown in several rows thus has its load in the first alone.
        for (size_t r = rows.size(); r-- > 0;) {
            resourceRows_[rows[r].resource] = r;
        }
    }

    // Works on whatever subproject the work files hold, so the caller must load it first; the
    // number is only passed on to the row finder.
    void AddTasksOfCurrentSubproject(int16_t subproject) {
        const WorkFileSet& current = Work().current;
        const int16_t count = Shared().TaskCount;
        for (int16_t t = 1; t <= count; ++t) {
            // Looks at the stored count before reading the records. A task without resources is
            // passed over entirely, so it gets no span mark either.
            if (UsableItemCount(current.resources.file().Word(t, kResourceCountOffset)) == 0) {
                continue;
            }
            current.tasks.ReadInto(t, task_);
            const TaskSpan span = SpanOf(task_);
            if (!period_.Overlaps(span)) {
                continue;
            }
            assignments_ = current.resources.Read(t);
            // Must come before AddLoads, which takes the usage factors from this record.
            RefreshUsageFactors(task_, assignments_);
            AddLoads(span);
            // Marks follow the loads: where a task puts both in one row, the marker replaces the
            // load.
            MarkSpans(span, subproject);
        }
    }

    // Gives each row the amount of the first project resource with its name. The records are moved
    // out, so this must be the builder's last call.
    std::vector<Record> WithLimits() {
        const SharedState& shared = Shared();
        for (size_t r = 0; r < rows_.size(); ++r) {
            float& limit = records_[r].Limit;
            limit = kNoLoadLimit;
            if (rows_[r].resource.empty()) {
                continue;
            }
            for (int16_t e = 1; e <= shared.ResourceCount; ++e) {
                const CostItem& entry = shared.ProjectResources[static_cast<size_t>(e)];
                if (TrimBlanks(entry.Name) == rows_[r].resource) {
                    limit = entry.Amount;
                    break;
                }
            }
        }
        return std::move(records_);
    }

  private:
    // Adds up: two tasks with factors 0.5 and 1 in the same slot give 1.5, and a resource assigned
    // twice to one task counts twice. Names without a row are passed over.
    void AddLoads(const TaskSpan& span) {
        const int count = UsableItemCount(assignments_.NResources);
        for (int g = 1; g <= count; ++g) {
            const std::string name =
                TrimBlanks(assignments_.Resources[static_cast<size_t>(g)].Name);
            const auto row = resourceRows_.find(name);
            if (name.empty() || row == resourceRows_.end()) {
                continue;
            }
            const float factor = assignments_.UsageFactor[static_cast<size_t>(g)];
            std::array<float, Record::kSlots>& load = records_[row->second].Load;
            period_.ForEachActiveSlot(span,
                                      [&](int slot) { load[static_cast<size_t>(slot)] += factor; });
        }
    }

    void MarkSpans(const TaskSpan& span, int16_t subproject) {
        markedRows_.clear();
        // The caller's finder, when given, replaces the match by description. The rows it adds
        // index the records unchecked, so they must be below the number of rows.
        if (spanRows_) {
            spanRows_(task_, subproject, markedRows_);
        } else {
            RowsOfDescription();
        }
        const float marker = task_.Critical == -1 ? kCriticalTaskSpanMarker : kTaskSpanMarker;
        for (const size_t r : markedRows_) {
            std::array<float, Record::kSlots>& load = records_[r].Load;
            period_.ForEachActiveSlot(span,
                                      [&](int slot) { load[static_cast<size_t>(slot)] = marker; });
        }
    }

    // A blank description would match every row without a task, the resource rows too.
    void RowsOfDescription() {
        const std::string description = TrimBlanks(task_.Description);
        if (description.empty()) {
            return;
        }
        for (size_t r = 0; r < rows_.size(); ++r) {
            if (rows_[r].taskDescription == description) {
                markedRows_.push_back(r);
            }
        }
    }

    const std::vector<LoadRow>& rows_;
    const Period& period_;
    const SpanRowsOfTask& spanRows_;
    std::vector<Record> records_;
    std::vector<size_t> markedRows_;
    // The first row of each resource name.
    std::unordered_map<std::string, size_t> resourceRows_;
    TaskRecord task_;
    TaskResourceRecord assignments_;
};

template <class Record, class Period>
std::vector<Record> ComputeLoads(const std::vector<LoadRow>& rows, const Period& period,
                                 const LoadSources& sources) {
    const int16_t current = Shared().CurrentSubproject;
    // Two zeros stand for the current subproject alone; otherwise both ends of the range are
    // included.
    const bool currentOnly = sources.firstSubproject == 0 && sources.lastSubproject == 0;
    const int16_t firstSubproject = currentOnly ? current : sources.firstSubproject;
    const int16_t lastSubproject = currentOnly ? current : sources.lastSubproject;
    // Stored before the loop loads other subprojects, so that loading it again afterwards brings
    // back its present state.
    StoreSubproject(current);
    LoadBuilder<Record, Period> builder(rows, period, sources.spanRows);
    for (int16_t s = firstSubproject; s <= lastSubproject; ++s) {
        LoadSubproject(s);
        builder.AddTasksOfCurrentSubproject(s);
    }
    LoadSubproject(current);
    return builder.WithLimits();
}

}  // namespace

std::vector<DayLoadRecord> ComputeDayLoads(const std::vector<LoadRow>& rows, double first, int days,
                                           const LoadSources& sources) {
    // The temporary period lives until the whole expression is done, which covers the builder's
    // use of it.
    return ComputeLoads<DayLoadRecord>(rows, DayPeriod(first, days), sources);
}

std::vector<YearLoadRecord> ComputeYearLoads(const std::vector<LoadRow>& rows, double first,
                                             int dayCount, const LoadSources& sources) {
    return ComputeLoads<YearLoadRecord>(rows, YearPeriod(first, dayCount), sources);
}

}  // namespace kv
