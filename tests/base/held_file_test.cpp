#include "base/held_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// What is at a path when a writer makes or takes it there, and what comes of each.
struct AtThePath {
    const char* what;
    std::function<void(const fs::path&)> leave;
    Making making;
    Taking taking;
};

TEST(HeldFile, MakingAndTakingTellWhatIsAtThePath) {
    test::TempFolder dir;
    const AtThePath cases[] = {
        {"nothing", [](const fs::path&) {}, Making::kMade, Taking::kNoFile},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, Making::kSomethingThere,
         Taking::kTaken},
        {"a link to a file",
         [&](const fs::path& p) {
             std::ofstream(dir / "target") << "x";
             fs::create_symlink(dir / "target", p);
         },
         Making::kSomethingThere, Taking::kNotAFile},
        {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(dir / "gone", p); },
         Making::kSomethingThere, Taking::kNotAFile},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Making::kSomethingThere,
         Taking::kNotAFile},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         Making::kSomethingThere, Taking::kNotAFile},
    };
    int n = 0;
    for (const AtThePath& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / ("at" + std::to_string(n++));
        c.leave(path);
        EXPECT_EQ(TakeUnheldFile(path).outcome, c.taking);
        const MadeFile made = MakeHeldFile(path);
        EXPECT_EQ(made.outcome, c.making);
        EXPECT_EQ(made.held.has_value(), c.making == Making::kMade);
    }
}

TEST(HeldFile, AFileThatCannotBeMadeSaysWhy) {
    test::TempFolder dir;
    const MadeFile made = MakeHeldFile(dir / "no folder" / "file");
    EXPECT_EQ(made.outcome, Making::kFailed);
    EXPECT_EQ(made.error, ENOENT);
    EXPECT_FALSE(made.held);
}

// One writer's lock keeps every other taking out, in this process too.
TEST(HeldFile, AHeldFileIsNotTakenAndALetGoOneIs) {
    test::TempFolder dir;
    {
        const MadeFile made = MakeHeldFile(dir / "file");
        ASSERT_TRUE(made.held);
        const TakenFile taken = TakeUnheldFile(dir / "file");
        EXPECT_EQ(taken.outcome, Taking::kHeldByAnother);
        EXPECT_FALSE(taken.held);
    }
    const TakenFile taken = TakeUnheldFile(dir / "file");
    EXPECT_EQ(taken.outcome, Taking::kTaken);
    EXPECT_TRUE(taken.held);
}

}  // namespace
}  // namespace kv
