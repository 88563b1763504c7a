/*
 * Tests the list of recent projects in its three forms: the entries in memory, the list file in
 * the test folder and the history menus of two forms. AddHistoryEntry changes the first and
 * carries the change to the other two, while ReadHistoryFile and WriteHistoryFile move the list
 * between memory and file. Several tests set RecentProjectCount to 0 before a read, so that what
 * they then compare can have come from the file alone. The remaining tests cover entries that are
 * refused and list files that cannot be read.
 */
#include "files/recent_projects.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/text_file.h"
#include "base/whole_file.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/special_files.h"

namespace kv::test {
namespace {

// The blanks after OK matter: a list read back from the file has them trimmed, so such an entry
// then compares as different from this one.
FilePathParts Project(const std::string& name) {
    return {"/home/user/plans/", name, "prm", "OK   "};
}

class RecentProjectsTest : public OpenProjectTest<FilesRun> {
  protected:
    std::filesystem::path ListFile() { return Folder() / "kesvan.hst"; }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Entries are counted from 1, so slot 0 is not looked at; slots above the count may hold
        // old entries and are left out.
        for (int i = 1; i <= Files().RecentProjectCount; ++i) {
            names.push_back(Files().RecentProjects[static_cast<size_t>(i)].Name);
        }
        return names;
    }
    // ASSERT_TRUE needs a void function, and on failure it returns from Add alone: the calling
    // test runs on.
    void Add(const std::string& name) { ASSERT_TRUE(AddHistoryEntry(Project(name)).ok()); }
};

TEST_F(RecentProjectsTest, NewEntriesGoOnTopAndTheFifthDropsOut) {
    // Added in reverse, since a new entry goes on top: D, C, B, A gives A, B, C, D.
    for (const char* name : {"D", "C", "B", "A"}) {
        Add(name);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    Add("E");
    EXPECT_EQ(Names(), (std::vector<std::string>{"E", "A", "B", "C"}));
}

TEST_F(RecentProjectsTest, AListedEntryMovesToTheTopAndRepeatingTheTopChangesNothing) {
    for (const char* name : {"D", "C", "B", "A"}) {
        Add(name);
    }
    // C moves up from third place, so A and B shift down by one and D below them stays.
    Add("C");
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "B", "D"}));
    Add("D");
    EXPECT_EQ(Names(), (std::vector<std::string>{"D", "C", "A", "B"}));
    // With the file gone, a write would create it again; its absence after the repeated Add shows
    // that nothing was written.
    std::filesystem::remove(ListFile());
    Add("D");
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST_F(RecentProjectsTest, ListFileReadsBackByPosition) {
    Add("B");
    Add("A");
    std::vector<std::string> lines = *ReadTextLines(ListFile());
    // One line for the count, then four lines for an entry, top entry first: 1 + 2 * 4 = 9 lines.
    // The blanks after OK are written, though reading drops them.
    const std::vector<std::string> expected = {
        "Number  y= 2",    "Path_N   =/home/user/plans/", "File_N   =A", "Ext      =prm",
        "Status   =OK   ", "Path_N   =/home/user/plans/", "File_N   =B", "Ext      =prm",
        "Status   =OK   "};
    EXPECT_EQ(lines, expected);
    Files().RecentProjectCount = 0;
    ASSERT_TRUE(ReadHistoryFile());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    // Values are read without surrounding blanks: the status "OK   " comes back as "OK".
    EXPECT_EQ(Files().RecentProjects[1], (FilePathParts{"/home/user/plans/", "A", "prm", "OK"}));
}

TEST_F(RecentProjectsTest, CountBeyondTheListIsClampedAndAMissingFileGivesAnEmptyList) {
    std::filesystem::copy_file(std::string(KV_FIXTURE_DIR) + "/recent_list/count_beyond_list.hst",
                               ListFile());
    ASSERT_TRUE(ReadHistoryFile());
    EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
    ASSERT_TRUE(WriteHistoryFile().ok());
    // 1 count line + 4 entries * 4 lines = 17, so the clamped count is what gets written.
    EXPECT_EQ(ReadTextLines(ListFile())->size(), 17u);

    std::filesystem::remove(ListFile());
    // A missing file counts as a successful read of an empty list, so the four entries from before
    // must not survive it.
    ASSERT_TRUE(ReadHistoryFile());
    EXPECT_EQ(Files().RecentProjectCount, 0);
}

// A list written before paths kept every character reads as the same paths and writes back
// byte for byte.
TEST_F(RecentProjectsTest, AListOfWindows1252FoldersReadsAndWritesBackUnchanged) {
    const std::string fixture =
        std::string(KV_FIXTURE_DIR) + "/recent_list/windows1252_folders.hst";
    std::filesystem::copy_file(fixture, ListFile());
    ASSERT_TRUE(ReadHistoryFile());
    const FilePathParts& first = Files().RecentProjects[1];
    const FilePathParts& second = Files().RecentProjects[2];
    // Paths are held in an encoded form and need Utf8FromCp1252 before they can be compared with
    // UTF-8 text. The literal is split after the 9C byte because a hex escape would otherwise run
    // on into the letters b and e, which are hex digits too.
    EXPECT_EQ(Utf8FromCp1252(first.Folder + first.Name),
              "/home/anna/\xC3\x9C"
              "bersicht/Kostenplan");
    EXPECT_EQ(Utf8FromCp1252(second.Folder + second.Name),
              "/home/anna/Caf\xC3\xA9s/M\xC3\xBCller \xE2\x82\xAC");
    ASSERT_TRUE(WriteHistoryFile().ok());
    EXPECT_EQ(*ReadWholeFile(ListFile()), *ReadWholeFile(fixture));
}

// A byte that is not UTF-8, as in a folder an older system named in Latin-1, too.
TEST_F(RecentProjectsTest, AnEntryInAnyScriptReadsBackAsTheSamePath) {
    // Mixes two-byte and three-byte UTF-8 sequences with a lone F6 byte, which is not valid UTF-8;
    // the name below adds a four-byte sequence. The comparison at the end is by bytes, so the lone
    // byte must come back as it was.
    const std::string folder =
        "/home/\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0/\xE9\xA1\xB9\xE7\x9B\xAE/K\xF6ln/";
    const std::string name = "\xF0\x9F\x8F\xA0\xCF\x83";
    ASSERT_TRUE(
        AddHistoryEntry({PathTextFromUtf8(folder), PathTextFromUtf8(name), "prm", "OK"}).ok());
    Files().RecentProjectCount = 0;
    ASSERT_TRUE(ReadHistoryFile());
    const FilePathParts& entry = Files().RecentProjects[1];
    EXPECT_EQ(Utf8FromCp1252(entry.Folder + entry.Name), folder + name);
}

// The list file keeps 100 characters a value and no surrounding blanks: an entry cut or
// trimmed would open another file than the one it names.
TEST_F(RecentProjectsTest, AnEntryTheListFileCannotGiveBackIsRefusedAndTheListStays) {
    // 1 + 98 + 1 = 100 characters, the most a value may have. The first refused folder below has
    // 99 letters between its slashes, 101 characters in all.
    const std::string longest = "/" + std::string(98, 'f') + "/";
    // The limit applies to the encoded text, not to the letters seen: 6 for /home/, 19 * 5 = 95
    // and 1 for the last slash make 102. With 18 letters it would be 97 and fit.
    std::string cyrillic = "/home/";
    for (int letter = 0; letter < 19; ++letter) {
        cyrillic += "\xD0\xBF";  // 5 characters each in the list
    }
    cyrillic += "/";
    std::string latin1 = "/home/";
    for (int letter = 0; letter < 19; ++letter) {
        latin1 += "\xFF";  // not UTF-8, 5 characters each in the list too
    }
    latin1 += "/";
    // Pairs an entry that must be refused with the words expected after its path in the error.
    const struct {
        FilePathParts entry;
        const char* reason;
    } refused[] = {
        {{"/" + std::string(99, 'f') + "/", "A", "prm", "OK"},
         "its folder is longer than the list holds"},
        {{PathTextFromUtf8(cyrillic), "A", "prm", "OK"},
         "its folder is longer than the list holds"},
        {{PathTextFromUtf8(latin1), "A", "prm", "OK"}, "its folder is longer than the list holds"},
        {{"/home/user/plans/", std::string(101, 'n'), "prm", "OK"},
         "its file name is longer than the list holds"},
        {{"/home/user/plans/", " A", "prm", "OK"}, "its file name begins or ends with a blank"},
        {{"/home/user/plans/", "A ", "prm", "OK"}, "its file name begins or ends with a blank"},
        {{"/home/user/plans/", "A\nB", "prm", "OK"}, "its file name holds a line break"},
    };
    Add("B");
    const std::string listFile = *ReadWholeFile(ListFile());
    for (const auto& c : refused) {
        SCOPED_TRACE(c.entry.Folder + c.entry.Name);
        Status added = AddHistoryEntry(c.entry);
        ASSERT_FALSE(added.ok());
        // rfind with position 0 can match at the very start alone, so this checks how the error
        // begins and lets more text follow.
        EXPECT_EQ(added.error().rfind("The project " + c.entry.Folder + c.entry.Name +
                                          ".prm is not added to the recent projects: " + c.reason,
                                      0),
                  0u)
            << added.error();
        // A refusal must leave both copies as they were: the entries in memory and the bytes of
        // the file.
        EXPECT_EQ(Names(), std::vector<std::string>{"B"});
        EXPECT_EQ(*ReadWholeFile(ListFile()), listFile);
    }
    // What fits reads back as it was written.
    ASSERT_TRUE(AddHistoryEntry({longest, "A", "prm", "OK"}).ok());
    Files().RecentProjectCount = 0;
    ASSERT_TRUE(ReadHistoryFile());
    EXPECT_EQ(Files().RecentProjects[1].Folder, longest);
}

// A folder named from the working folder is listed from the root: the file has one entry,
// which opens it wherever the program is started.
TEST_F(RecentProjectsTest, AFolderNamedFromTheWorkingFolderIsListedOnceFromTheRoot) {
    // canonical fails on a path that does not exist, and plans is not created here, so it is
    // applied to the test folder and the name is appended.
    const std::filesystem::path plans = std::filesystem::canonical(Folder()) / "plans";
    const std::string whole = PathText(plans) + "/";
    // The added /./ makes the spelling differ from the plain absolute folder even after the
    // relative path is resolved, so dot parts must be removed as well.
    const std::string relative =
        PathText(std::filesystem::relative(plans, std::filesystem::current_path())) + "/./";
    ASSERT_TRUE(AddHistoryEntry({relative, "A", "prm", "OK"}).ok());
    ASSERT_TRUE(AddHistoryEntry({whole, "A", "prm", "OK"}).ok());
    ASSERT_TRUE(AddHistoryEntry({whole, "B", "prm", "OK"}).ok());
    // A is below B by now, and this must find it under its other spelling and move it up. Were the
    // spellings kept apart, the list would read A, B, A.
    ASSERT_TRUE(AddHistoryEntry({relative, "A", "prm", "OK"}).ok());
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Files().RecentProjects[1].Folder, whole);
    Files().RecentProjectCount = 0;
    ASSERT_TRUE(ReadHistoryFile());
    EXPECT_EQ(Files().RecentProjects[1].Folder, whole);
}

TEST_F(RecentProjectsTest, ClearedListTakesItsFormerTopEntryAgain) {
    Add("A");
    Files().RecentProjectCount = 0;
    ASSERT_TRUE(WriteHistoryFile().ok());
    EXPECT_EQ(*ReadWholeFile(ListFile()), "Number  y= 0\r\n");
    // Resetting the count does not by itself erase the old A from slot 1. A check for a repeated
    // top entry that ignored the count would take this Add for a repeat and skip it.
    Add("A");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

TEST_F(RecentProjectsTest, MenusShowTheCountedEntriesWithoutTheProgramFolder) {
    Add("Away");
    // The test folder stands for the program folder, so this entry is captioned with its bare
    // name, while Away keeps its folder. Home was added last and therefore comes first.
    ASSERT_TRUE(AddHistoryEntry({Folder().string() + "/", "Home", "prm", "OK   "}).ok());
    F_MAIN1Form& main = F_MAIN1();
    EXPECT_TRUE(main.m1_sep15.Visible());
    EXPECT_TRUE(main.m1_History1.Visible());
    EXPECT_EQ(main.m1_History1.Caption(), "Home");
    EXPECT_EQ(main.m1_History2.Caption(), "/home/user/plans/Away");
    EXPECT_FALSE(main.m1_History3.Visible());
    EXPECT_FALSE(main.m1_History4.Visible());
    F_Timeline2Form& timeline = F_Timeline2();
    EXPECT_TRUE(timeline.m3_History2.Visible());
    EXPECT_EQ(timeline.m3_History2.Caption(), "/home/user/plans/Away");
    EXPECT_FALSE(timeline.m3_History3.Visible());

    Files().RecentProjectCount = 0;
    // The count was set directly, so the menus have to be refreshed by hand; the adds above
    // updated both forms themselves. With no entries the separator is hidden too.
    RefreshHistoryMenus();
    EXPECT_FALSE(main.m1_sep15.Visible());
    EXPECT_FALSE(main.m1_History1.Visible());
    EXPECT_FALSE(main.m1_History2.Visible());
    EXPECT_FALSE(timeline.m3_History1.Visible());
}

TEST_F(RecentProjectsTest, FolderPipeOrHugeListFileIsRefusedAndTheListStays) {
    Add("B");
    Add("A");
    const std::string text = *ReadWholeFile(ListFile());
    for (SpecialFile kind : kSpecialFiles) {
        MakeSpecialFile(ListFile(), kind, text);
        Status read = ReadHistoryFile();
        ASSERT_FALSE(read.ok()) << SpecialFileName(kind);
        EXPECT_NE(read.error().find(ListFile().string()), std::string::npos) << read.error();
        // Unlike a missing file, one that cannot be read must not empty the list: the entries in
        // memory stay through each kind tried.
        EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    }
}

}  // namespace
}  // namespace kv::test
