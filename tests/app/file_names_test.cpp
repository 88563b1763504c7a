/*
 * Checks how file names are taken apart and found on disk. ValidateFileName splits a path into
 * folder, name, extension and a status, and PathRefused judges by that status.
 * FindFileIgnoringCase and FolderLookUp match a name against a folder's real entries whatever
 * their letter case, giving a path or, from the former, an error that says why none can be chosen.
 * The look-up tests create names that differ only in case, so they need a file system that keeps
 * such names apart.
 */
#include "app/file_names.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/cp1252.h"
#include "tests/support/case_name.h"
#include "tests/support/other_user.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// The parts stand in the order folder, name, extension, status.
struct PathCase {
    const char* path;
    FilePathParts parts;
};

class ValidateFileNameTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ValidateFileNameTable, SplitsThePath) {
    EXPECT_EQ(ValidateFileName(GetParam().path), GetParam().parts) << GetParam().path;
}

const std::string kOk(kPathOk);
const std::string kNoName(kBlankFilename);
const std::string kNoFolder(kBlankPathname);

// Both kinds of slash end the folder. A dot inside the folder, as in /home/a.b/house, starts no
// extension, but a second dot in the file name refuses the path as having no name and empties the
// folder part. A file directly under the root is refused for its folder, while a folder without
// any file name passes.
INSTANTIATE_TEST_SUITE_P(
    Paths, ValidateFileNameTable,
    ::testing::Values(PathCase{"C:\\plans\\house.prm", {"C:\\plans\\", "house", "prm", kOk}},
                      PathCase{"house.prm", {"", "house", "prm", kOk}},
                      PathCase{"C:\\plans\\house", {"C:\\plans\\", "house", "", kOk}},
                      PathCase{"C:\\plans\\", {"C:\\plans\\", "", "", kOk}},
                      PathCase{".prm", {"", "", "prm", kNoName}},
                      PathCase{"C:\\plans\\.prm", {"", "", "prm", kNoName}},
                      PathCase{"C:\\plans\\my.house.prm", {"", "house", "prm", kNoName}},
                      PathCase{"\\house.prm", {"\\", "house", "prm", kNoFolder}},
                      PathCase{"house", {"", "house", "", kOk}},
                      PathCase{"/home/ann/plans/house.prm",
                               {"/home/ann/plans/", "house", "prm", kOk}},
                      PathCase{"/home/a.b/house", {"/home/a.b/", "house", "", kOk}},
                      PathCase{"/house.prm", {"/", "house", "prm", kNoFolder}},
                      PathCase{"", {"", "", "", kNoName}}),
    [](const ::testing::TestParamInfo<PathCase>& row) {
        // gtest wants each case name unique and made of letters, digits and underscores, which raw
        // paths are not: they hold slashes and dots, and one is empty.
        return test::CaseName(row.index, row.param.path);
    });

TEST(PathRefused, LooksAtTheStatusOnly) {
    EXPECT_FALSE(PathRefused(ValidateFileName("a.prm")));
    EXPECT_TRUE(PathRefused(ValidateFileName("")));
    EXPECT_TRUE(PathRefused(ValidateFileName("a.b.prm")));
}

TEST(FileExists, AnswersForReadableFilesOnly) {
    test::TempFolder folder;
    std::ofstream(folder / "plan.prm") << "x";
    EXPECT_TRUE(FileExists(folder / "plan.prm"));
    EXPECT_FALSE(FileExists(folder / "missing.prm"));
    // A folder is there but is no file, so it counts as missing, as the empty path does.
    EXPECT_FALSE(FileExists(folder.path()));
    EXPECT_FALSE(FileExists(""));
}

// Opening a pipe to read waits until someone writes to it, so a check that simply opened the path
// would hang here.
TEST(FileExists, APipeIsNoFileAndIsAnsweredWithoutWaiting) {
    test::TempFolder folder;
    test::MakeSpecialFile(folder / "plan.prm", test::SpecialFile::Pipe);
    EXPECT_FALSE(FileExists(folder / "plan.prm"));
}

// Only two dots followed by pr or cs are cut off, and PR shows that letter case does not count. A
// single dot, another ending such as ..rs, and a text too short to hold the ending come back
// unchanged.
TEST(StripDoubledExtension, RemovesOnlyADoubledProjectOrSpreadsheetEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"/plans/house..pr", "/plans/house"},
        {"/plans/house..PR", "/plans/house"},
        {"house..cs", "house"},
        {"house.prm", "house.prm"},
        {"house..rs", "house..rs"},
        {"..p", "..p"},
        {"", ""},
    };
    for (const auto& [path, stripped] : cases) {
        EXPECT_EQ(StripDoubledExtension(path), stripped) << path;
    }
}

TEST(FindFileIgnoringCase, PrefersTheExactNameThenAnyCase) {
    test::TempFolder folder;
    // A name that is not there is no error: the path comes back as it was asked for.
    EXPECT_EQ(*FindFileIgnoringCase(folder.path(), "PText.lng"), folder / "PText.lng");
    std::ofstream(folder / "ptext.LNG") << "x";
    EXPECT_EQ(*FindFileIgnoringCase(folder.path(), "PText.lng"), folder / "ptext.LNG");
    std::ofstream(folder / "PTEXT.lng") << "x";
    // The exact name is taken although another spelling sorts before it.
    std::ofstream(folder / "PText.lng") << "x";
    EXPECT_EQ(*FindFileIgnoringCase(folder.path(), "PText.lng"), folder / "PText.lng");
    // A missing folder is treated like a missing file.
    EXPECT_EQ(*FindFileIgnoringCase(folder / "missing", "a.txt"), folder / "missing" / "a.txt");
}

TEST(FindFileIgnoringCase, TwoSpellingsOfAMissingNameAreNamedNotGuessed) {
    test::TempFolder folder;
    std::ofstream(folder / "Plan.prm") << "x";
    std::ofstream(folder / "plan.PRM") << "x";
    // PLAN.prm is spelled like neither file, so no exact match settles the choice. The error has
    // to name both files.
    const Result<std::filesystem::path> found = FindFileIgnoringCase(folder.path(), "PLAN.prm");
    ASSERT_FALSE(found);
    EXPECT_NE(found.error().find(PathText(folder / "Plan.prm")), std::string::npos);
    EXPECT_NE(found.error().find(PathText(folder / "plan.PRM")), std::string::npos);
}

// What the look-up gives in a child that is not root, for whom a folder's permissions hold: the
// file found, or why none is.
std::string FoundByAUserOtherThanRoot(const std::filesystem::path& folder, const char* name) {
    // The look-up's outcome comes back as one text. The word "found" in front tells a path from an
    // error message, which may hold the same path.
    return test::AsAUserOtherThanRoot([&] {
        const Result<std::filesystem::path> found = FindFileIgnoringCase(folder, name);
        return found ? "found " + found->string() : found.error();
    });
}

// A folder that cannot be searched lists the name asked for among its other spellings, and one
// that cannot be listed hides them: either look-up says why it cannot look, never that the name
// has twins or is not there.
TEST(FindFileIgnoringCase, AFolderThatCannotBeSearchedOrListedIsSaidSo) {
    namespace fs = std::filesystem;
    // With read permission alone the names can be listed but not examined, so even the exact
    // plan.prm cannot be confirmed. With search permission alone an exact name could be reached,
    // so that case asks for Plan.prm, which is not there in that spelling and needs the listing.
    struct Case {
        const char* what;
        fs::perms perms;
        const char* name;
    };
    const fs::perms anyone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    const Case cases[] = {
        {"read, not searched",
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, "plan.prm"},
        {"searched, not read",
         fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, "Plan.prm"},
    };
    test::TempFolder folder(test::FolderAnyUserReaches());
    // The child has to pass through this folder to reach plans. Were it closed to other users, the
    // refusal would come from here and the cases below would prove nothing.
    fs::permissions(folder.path(), anyone);
    const fs::path plans = folder / "plans";
    fs::create_directory(plans);
    // Two other spellings stand beside plan.prm, so a look-up that overlooked the refusal could
    // report twins.
    for (const char* name : {"PLAN.PRM", "PLAN.prm", "plan.prm"}) {
        std::ofstream(plans / name) << "x";
    }
    // Where the folder is open to all, the child finds the file: nothing above it is in the way.
    EXPECT_EQ(FoundByAUserOtherThanRoot(plans, "plan.prm"),
              "found " + (plans / "plan.prm").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(plans, c.perms);
        const std::string told = FoundByAUserOtherThanRoot(plans, c.name);
        // Opened again before the checks, so that no outcome leaves a closed folder behind.
        fs::permissions(plans, anyone);
        // The message must name the folder and give the system's reason for EACCES, and must not
        // contain the wording for several matches.
        EXPECT_NE(told.find(PathText(plans)), std::string::npos) << told;
        EXPECT_NE(told.find(std::strerror(EACCES)), std::string::npos) << told;
        EXPECT_EQ(told.find("more than one"), std::string::npos) << told;
    }
}

// A look-up of several names lists the folder once: a file made after its listing is not seen.
TEST(FolderLookUp, ListsTheFolderOnceForAllItsNames) {
    test::TempFolder folder;
    std::ofstream(folder / "PLAN.PRM") << "x";
    FolderLookUp lookUp(folder.path());
    // This first search matches PLAN.PRM from the listing, so the listing is made by now, before
    // PLAN.RSC exists.
    EXPECT_EQ(*lookUp.Find("plan.prm"), folder / "PLAN.PRM");
    std::ofstream(folder / "PLAN.RSC") << "x";
    // A fresh listing would have offered PLAN.RSC; the old one has no match, so the name comes
    // back as asked.
    EXPECT_EQ(*lookUp.Find("plan.rsc"), folder / "plan.rsc");
    EXPECT_EQ(*lookUp.Find("PLAN.RSC"), folder / "PLAN.RSC");
}

}  // namespace
}  // namespace kv
