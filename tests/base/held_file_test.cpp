#include "base/held_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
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

// A file there that cannot be opened (here for want of descriptors, which root also lacks) is
// not taken for none: a clean-up that took it so would make or remove a file in its place.
TEST(HeldFile, AFileThatCannotBeOpenedIsNotTakenForNoFile) {
    test::TempFolder dir;
    std::ofstream(dir / "file") << "x";
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit none = limit;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    const TakenFile taken = TakeUnheldFile(dir / "file");
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(taken.outcome, Taking::kNotOpened);
    EXPECT_EQ(taken.error, EMFILE);
    EXPECT_FALSE(taken.held);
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
