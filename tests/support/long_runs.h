#pragma once
// Randomised tests try a few cases in the default run, enough to meet every kind of case, and
// many in a long run that the test command also makes: kv_add_long_run (tests/CMakeLists.txt)
// runs a test once more with KV_LONG_RUNS=1, under the ctest label "long", split into shards
// that run side by side (KV_LONG_RUN_SHARD="<shard>/<shards>").

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

// True in the long run (KV_LONG_RUNS=1).
inline bool IsLongRun() {
    const char* value = std::getenv("KV_LONG_RUNS");
    return value != nullptr && std::string_view(value) == "1";
}

// usual in the default run, inLongRun in the long one.
inline int CasesToTry(int usual, int inLongRun) {
    return IsLongRun() ? inLongRun : usual;
}

// This process's shard of a long run and the number of shards: 0 of 1 where it is not split.
struct LongRunShard {
    uint32_t shard = 0;
    uint32_t shards = 1;
};

inline LongRunShard ThisLongRunShard() {
    LongRunShard split;
    if (const char* value = std::getenv("KV_LONG_RUN_SHARD")) {
        const std::string text = value;
        const size_t slash = text.find('/');
        split.shard = static_cast<uint32_t>(std::stoul(text.substr(0, slash)));
        split.shards = static_cast<uint32_t>(std::stoul(text.substr(slash + 1)));
    }
    return split;
}

// The seeds 1..CasesToTry(usual, inLongRun) that this process tries: in shard k of n, the k-th
// of n runs of seeds that follow each other, so that the shards together try each seed once.
inline std::vector<uint32_t> SeedsToTry(int usual, int inLongRun) {
    const auto [shard, shards] = ThisLongRunShard();
    const auto count = static_cast<uint32_t>(CasesToTry(usual, inLongRun));
    std::vector<uint32_t> seeds;
    for (uint32_t seed = count * shard / shards + 1; seed <= count * (shard + 1) / shards; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

// Whether a test that goes through the steps of a work one by one (a kill at each, say) tries
// this one: in the long run each step, in shard k of n those whose number leaves k divided by n;
// in the default run about one step in usualOneIn, picked apart by a hash, so that in a work that
// repeats a few steps many times the steps tried still fall on each kind.
inline bool TriesStep(long step, uint32_t usualOneIn) {
    if (IsLongRun()) {
        const auto [shard, shards] = ThisLongRunShard();
        return static_cast<uint64_t>(step) % shards == shard;
    }
    return (static_cast<uint64_t>(step) * 0x9E3779B97F4A7C15ULL >> 40) % usualOneIn == 0;
}

}  // namespace kv::test
