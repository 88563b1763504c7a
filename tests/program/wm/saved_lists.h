#pragma once
// The project's lists as the window-manager tests compare them: by name and whole units of their
// rates, as the program holds them or as a saved resource list file holds them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "files/resource_list_file.h"

namespace kv::test {

using Entries = std::vector<std::pair<std::string, int32_t>>;

inline Entries EntriesOf(const std::vector<CostItem>& list, int16_t count) {
    Entries entries;
    for (size_t k = 1; k <= static_cast<size_t>(count); ++k) {
        entries.emplace_back(TrimBlanks(list[k].Name), list[k].Rate.Whole);
    }
    return entries;
}

// The resources and the common expenditures of the file, read into the program's lists; none
// where the file cannot be read.
inline std::pair<Entries, Entries> ListsSavedIn(const std::filesystem::path& file) {
    Result<std::optional<std::vector<std::string>>> lines = ReadResourceListLines(file);
    if (!lines || !*lines) {
        return {};
    }
    ApplyResourceList(*lines, 0);
    const SharedState& shared = Shared();
    return {EntriesOf(shared.ProjectResources, shared.ResourceCount),
            EntriesOf(shared.CommonExpenditures, shared.CommonExpenditureCount)};
}

}  // namespace kv::test
