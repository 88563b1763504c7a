#include "tests/files/faults/killed_save_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace kv::test {

std::map<fs::path, std::string> KilledSaveTest::FilesOfTheSave() {
    std::map<fs::path, std::string> files;
    auto read = [&](const fs::path& path) {
        const Result<std::string> content = ReadWholeFile(path);
        if (!content) {
            ADD_FAILURE() << content.error();
            return;
        }
        files[path] = *content;
    };
    for (const fs::path& path : TemporariesOfTheSave()) {
        if (fs::exists(path)) {
            read(path);
        }
    }
    for (const fs::path& path :
         {ProjectPath(), ResourceListPath(Shared().ProjectFile), Journal()}) {
        read(path);
    }
    return files;
}

}  // namespace kv::test
