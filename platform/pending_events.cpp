/*
 * Numbers each run, then lets the clock and the backend move before the one-time hooks, the
 * repeating hooks and finally the due timers are called. The run counter decides which one-time
 * hooks are due, and the list of armed timers also limits how long a waiting run may sleep. Hooks
 * and handlers can call back in here, so the calls are made from local lists.
 */
#include "platform/pending_events.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace kv {

void PendingEvents::Run() {
    // Kept in a local because a hook that runs pending events itself raises runs_ before this run
    // is over.
    int run = ++runs_;
    clock_->EventsRan();
    backend_->ProcessEvents();

    // Hooks may register further hooks or run pending events themselves.
    std::vector<std::function<void()>> due;
    for (auto it = once_.begin(); it != once_.end();) {
        if (it->run == run) {
            due.push_back(std::move(it->action));
            it = once_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) {
        action();
    }
    std::vector<std::function<void(int)>> every = every_;
    for (auto& action : every) {
        action(run);
    }
    FireDueTimers();
}

void PendingEvents::RunAfterWaiting(int64_t maxWaitMs) {
    int64_t wait = maxWaitMs;
    // With 500 ms allowed and a timer due at 1200 while the clock reads 1000, the wait is 200. An
    // overdue timer makes it negative, and the run follows without a wait.
    if (const std::optional<int64_t> due = NextDueMs()) {
        wait = std::min(wait, *due - clock_->MonotonicMs());
    }
    if (const int64_t realWait = wait > 0 ? clock_->LetTimePass(wait) : 0; realWait > 0) {
        backend_->WaitForEvents(realWait);
    }
    Run();
}

void PendingEvents::AtRun(int n, std::function<void()> action) {
    // After two runs, n = 1 stores run 3, which the next Run matches. Zero and negative n count as
    // 1, since a number already reached would never match.
    once_.push_back({runs_ + std::max(n, 1), std::move(action)});
}

void PendingEvents::EveryRun(std::function<void(int run)> action) {
    every_.push_back(std::move(action));
}

void PendingEvents::Arm(Timer& timer, int64_t dueMs) {
    // A timer has at most one entry, so arming it again only moves its due time.
    for (Armed& armed : armed_) {
        if (armed.timer == &timer) {
            armed.dueMs = dueMs;
            backend_->TimersChanged();
            return;
        }
    }
    armed_.push_back({&timer, dueMs});
    backend_->TimersChanged();
}

void PendingEvents::Disarm(Timer& timer) {
    if (std::erase_if(armed_, [&](const Armed& armed) { return armed.timer == &timer; }) > 0) {
        backend_->TimersChanged();
    }
}

bool PendingEvents::IsArmed(const Timer& timer) const {
    return std::any_of(armed_.begin(), armed_.end(),
                       [&](const Armed& armed) { return armed.timer == &timer; });
}

std::optional<int64_t> PendingEvents::NextDueMs() const {
    std::optional<int64_t> next;
    for (const Armed& armed : armed_) {
        if (!next || armed.dueMs < *next) {
            next = armed.dueMs;
        }
    }
    return next;
}

void PendingEvents::FireDueTimers() {
    int64_t now = clock_->MonotonicMs();
    std::vector<Timer*> due;
    for (const Armed& armed : armed_) {
        if (armed.dueMs <= now) {
            due.push_back(armed.timer);
        }
    }
    for (Timer* timer : due) {
        // A handler may have disarmed (or destroyed) a timer that was due with it.
        if (!IsArmed(*timer) || std::find(firing_.begin(), firing_.end(), timer) != firing_.end()) {
            continue;
        }
        // Listed while its handler runs, so that a nested run skips it.
        firing_.push_back(timer);
        timer->Fire();
        std::erase(firing_, timer);
    }
}

}  // namespace kv
