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

// usual in the default run, inLongRun in the long one.
inline int CasesToTry(int usual, int inLongRun) {
    const char* value = std::getenv("KV_LONG_RUNS");
    return value != nullptr && std::string_view(value) == "1" ? inLongRun : usual;
}

// The seeds 1..CasesToTry(usual, inLongRun) that this process tries: in shard k of n, the k-th
// of n runs of seeds that follow each other, so that the shards together try each seed once.
inline std::vector<uint32_t> SeedsToTry(int usual, int inLongRun) {
    uint32_t shard = 0;
    uint32_t shards = 1;
    if (const char* value = std::getenv("KV_LONG_RUN_SHARD")) {
        const std::string text = value;
        const size_t slash = text.find('/');
        shard = static_cast<uint32_t>(std::stoul(text.substr(0, slash)));
        shards = static_cast<uint32_t>(std::stoul(text.substr(slash + 1)));
    }
    const auto count = static_cast<uint32_t>(CasesToTry(usual, inLongRun));
    std::vector<uint32_t> seeds;
    for (uint32_t seed = count * shard / shards + 1; seed <= count * (shard + 1) / shards; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace kv::test
