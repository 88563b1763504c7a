/*
 * Fills the six Label11 captions with one task's name, costs and percent complete, computed afresh
 * on each call.
 */
#include "ui/costs/cost_summary.h"

#include <cstdint>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/costs/money_text.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"

namespace kv {

void ShowTaskCostSummary(int16_t task) {
    const SharedState& shared = Shared();
    ControlArray<Label>& values = F_Timeline2().Label11;
    // Tasks count from 1, so 0 or a number past TaskCount blanks all six labels instead of reading
    // a record that is not there.
    if (task < 1 || task > shared.TaskCount) {
        for (int index = 0; index <= 5; ++index) {
            values(index).SetCaption("");
        }
        return;
    }
    WorkFiles& work = Work();
    values(5).SetCaption(TrimBlanks(work.current.tasks.Read(task).Description));
    const int16_t percent = work.current.resources.Read(task).PercentComplete;
    const auto labor = static_cast<float>(ComputeTaskLaborCost(task));
    const auto expense = static_cast<float>(ComputeTaskExpenseCost(task));
    const float total = expense + labor;
    const CurrencyStyle& style = shared.Options.Currency;
    values(0).SetCaption(FormatCurrencyAmount(labor, -1, style));
    values(1).SetCaption(FormatCurrencyAmount(expense, -1, style));
    values(2).SetCaption(FormatCurrencyAmount(total, -1, style));
    values(3).SetCaption(NumberTextTrimmed(percent));
    // The share of the total that matches the percent complete. The arithmetic is in float, so
    // fractions survive: a total of 50 at 25 percent gives 12.5.
    values(4).SetCaption(FormatCurrencyAmount(total * static_cast<float>(percent) / 100, 0, style));
}

}  // namespace kv
