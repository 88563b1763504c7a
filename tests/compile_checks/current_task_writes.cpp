// Compiled by the build's checks once with no write named, where it must compile: it reads the
// current task and sets it from one of its writers; and once with KV_A_WRITE and each KV_WRITE_*
// below, where it must not: each is a way to write the current task outside its writers, and
// nothing else of the file differs.

#include <charconv>
#include <cstdint>
#include <functional>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/shared_state.h"

namespace kv {

#if defined(KV_WRITE_OUTSIDE_THE_WRITERS)
void MakeTaskCurrentSomewhereElse(SharedState& shared, int16_t task) {
    shared.CurrentTask.Set(task, CurrentTaskKey{});
}
#elif !defined(KV_A_WRITE)
void MakeTaskCurrentForTest(SharedState& shared, int16_t task) {
    shared.CurrentTask.Set(task, CurrentTaskKey{});
}
#endif

#define KV_STORE_THREE(place) place = 3

int ReadOrWrite(SharedState& shared) {
    [[maybe_unused]] SharedState other;
    [[maybe_unused]] int16_t three = 3;
#if defined(KV_WRITE_ASSIGNMENT)
    shared.CurrentTask = 3;
#elif defined(KV_WRITE_COMPOUND_ASSIGNMENT)
    shared.CurrentTask += 1;
#elif defined(KV_WRITE_INCREMENT)
    ++shared.CurrentTask;
#elif defined(KV_WRITE_NUMBER_REFERENCE)
    int16_t& task = shared.CurrentTask;
    task = 3;
#elif defined(KV_WRITE_AUTO_REFERENCE)
    auto& task = shared.CurrentTask;
    task = other.CurrentTask;
#elif defined(KV_WRITE_POINTER)
    auto* task = &shared.CurrentTask;
    *task = other.CurrentTask;
#elif defined(KV_WRITE_WHOLE_STATE)
    shared = other;
#elif defined(KV_WRITE_SWAP)
    std::swap(shared.CurrentTask, other.CurrentTask);
#elif defined(KV_WRITE_EXCHANGE)
    std::exchange(shared.CurrentTask, three);
#elif defined(KV_WRITE_TIE)
    std::tie(shared.CurrentTask) = std::tuple<int16_t>(three);
#elif defined(KV_WRITE_INVOKE)
    std::invoke([](int16_t& task) { task = 3; }, shared.CurrentTask);
#elif defined(KV_WRITE_STD_FUNCTION)
    const std::function<void(int16_t&)> store = [](int16_t& task) { task = 3; };
    store(shared.CurrentTask);
#elif defined(KV_WRITE_MOVED_INTO_A_REFERENCE)
    const auto store = [](auto&& place) { place = 3; };
    store(std::move(shared.CurrentTask));
#elif defined(KV_WRITE_RETURNED_REFERENCE)
    [&]() -> int16_t& { return shared.CurrentTask; }() = 3;
#elif defined(KV_WRITE_MACRO)
    KV_STORE_THREE(shared.CurrentTask);
#elif defined(KV_WRITE_STREAM)
    std::istringstream("3") >> shared.CurrentTask;
#elif defined(KV_WRITE_FROM_CHARS)
    const char text[] = "3";
    std::from_chars(text, text + 1, shared.CurrentTask);
#elif defined(KV_WRITE_KEY_MADE_OUTSIDE)
    shared.CurrentTask.Set(3, CurrentTaskKey{});
#elif defined(KV_WRITE_KEY_FROM_BRACES)
    shared.CurrentTask.Set(3, {});
#elif defined(KV_WRITE_OUTSIDE_THE_WRITERS)
    MakeTaskCurrentSomewhereElse(shared, 3);
#elif defined(KV_A_WRITE)
#error "a write the file does not know"
#else
    MakeTaskCurrentForTest(shared, 2);
    const int16_t task = shared.CurrentTask;
    return task + (shared.CurrentTask == other.CurrentTask ? 1 : 0);
#endif
    return 0;
}

}  // namespace kv
