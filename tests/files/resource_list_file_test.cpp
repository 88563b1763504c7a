/*
 * Saves and loads the project's resource and common expenditure lists, then compares the shared
 * tables and the raw lines of the file. The tests fill both tables through the fixture's setters,
 * set the counts by hand and call SaveResourceList or LoadResourceList on a path. The load's
 * second argument chooses the mode: 0 replaces the lists, -1 adds to them. Message boxes are
 * scripted, so a test that expects a box queues its answer before the call and inspects what was
 * shown afterwards.
 */
#include "files/resource_list_file.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "base/text_file.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/special_files.h"

namespace kv::test {
namespace {

std::filesystem::path ListFixture(const std::string& name) {
    return std::string(KV_FIXTURE_DIR) + "/resource_list/" + name;
}

class ResourceListTest : public OpenProjectTest<FilesRun> {
  protected:
    // Fills entry i, counted from 1, and leaves ResourceCount alone, so each test sets the count
    // itself to make the entry part of the list.
    void SetResource(int i, const std::string& name, float max, int32_t whole, int16_t cents) {
        Shared().ProjectResources[static_cast<size_t>(i)] = {
            max, FixedText(name, 30), {whole, cents}, 7};
    }
    // The amount is fixed at 1, which is also what a loaded expenditure holds, since its name line
    // in the file carries no maximum.
    void SetExpenditure(int i, const std::string& name, int32_t whole, int16_t cents) {
        Shared().CommonExpenditures[static_cast<size_t>(i)] = {
            1, FixedText(name, 30), {whole, cents}, 0};
    }
};

TEST_F(ResourceListTest, SavedListsLoadBackWithEveryMaxWhole) {
    // These values are exact in binary floating point, so the loaded amounts can be compared with
    // plain equality. 999 and 1000 cover the step from three to four digits.
    const float maxima[] = {1, 2.5f, 0.5f, 999, 1000, 12.5f};
    for (int i = 1; i <= 6; ++i) {
        SetResource(i, "Resource " + std::to_string(i), maxima[i - 1], 10 * i,
                    static_cast<int16_t>(i));
    }
    Shared().ResourceCount = 6;
    SetExpenditure(1, "Cement", 9, 99);
    Shared().CommonExpenditureCount = 1;
    const std::filesystem::path path = Folder() / "lists.rsc";
    ASSERT_TRUE(SaveResourceList(path).ok());
    std::vector<std::string> lines = *ReadTextLines(path);
    // A count line opens each section and a resource takes three lines after it, so entry i has
    // its name at 3 * i - 2: entry 5 is at lines[13], and six entries end at lines[18], just
    // before the next count line.
    EXPECT_EQ(lines[0], "Number= 6 ");
    EXPECT_EQ(lines[1], FixedText("Resource 1", 30) + "1");
    EXPECT_EQ(lines[2], " 10 ");
    EXPECT_EQ(lines[13], FixedText("Resource 5", 30) + "1000");
    EXPECT_EQ(lines[19], "Number= 1 ");
    EXPECT_EQ(lines[20], FixedText("Cement", 30));

    // With both counts at zero, the 6 and 1 checked below can only come from the file.
    Shared().ResourceCount = 0;
    Shared().CommonExpenditureCount = 0;
    ASSERT_TRUE(LoadResourceList(path, 0));
    ASSERT_EQ(Shared().ResourceCount, 6);
    for (int i = 1; i <= 6; ++i) {
        const CostItem& item = Shared().ProjectResources[static_cast<size_t>(i)];
        EXPECT_EQ(item.Amount, maxima[i - 1]);
        EXPECT_EQ(item.Name, FixedText("Resource " + std::to_string(i), 30));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(item.Rate, (Money{10 * i, static_cast<int16_t>(i)}));
    }
    ASSERT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(Shared().CommonExpenditures[1].Rate, (Money{9, 99}));
    EXPECT_EQ(Shared().CommonExpenditures[1].Amount, 1.0f);
}

TEST_F(ResourceListTest, AddingNamesAlreadyListedChangesNothing) {
    SetResource(1, "Crew", 3, 40, 0);
    SetResource(2, "Boss", 1, 90, 0);
    Shared().ResourceCount = 2;
    const std::filesystem::path path = Folder() / "lists.rsc";
    ASSERT_TRUE(SaveResourceList(path).ok());
    // The file still holds 3 and 40 for this name while memory now holds 5 and 41, so the checks
    // below tell which side wins: the entry in memory stays, and no second one is added.
    SetResource(1, "Crew", 5, 41, 0);
    ASSERT_TRUE(LoadResourceList(path, -1));
    EXPECT_EQ(Shared().ResourceCount, 2);
    EXPECT_EQ(Shared().ProjectResources[1].Rate.Whole, 41);
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 5.0f);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ResourceListTest, EntriesPastTheCapacityAreLeftOutWithOneNotice) {
    // The notice appears during the load, so its answer has to be waiting beforehand.
    Boxes().QueueAnswer(1);
    ASSERT_TRUE(LoadResourceList(ListFixture("too_many_resources.rsc"), 0));
    EXPECT_EQ(Shared().ResourceCount, 100);
    // The last slot still gets its own entry from the file. Only what follows entry 100 is
    // dropped.
    EXPECT_EQ(Shared().ProjectResources[100].Name, FixedText("Res 100", 30));
    EXPECT_EQ(Shared().ProjectResources[100].Amount, 2.0f);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "Resource List is now at Maximum Allowed = 100\r\n"
              "Some Resources From Imported File Will be Omitted\r\n"
              "Please review the resource list after the import is complete.");
    EXPECT_EQ(Boxes().Shown()[0].title, "Notice");
    // Dropped resources are still read past, so the expenditure section after them is found and
    // loads in full.
    EXPECT_EQ(Shared().CommonExpenditureCount, 5);
    EXPECT_EQ(Shared().CommonExpenditures[5].Rate, (Money{3, 25}));
}

TEST_F(ResourceListTest, ShortSectionKeepsTheEntriesReadAndAThirtyCharacterNameHasMaxOne) {
    // This expenditure is set so that the zero count at the end shows the replacing load emptied
    // the second list too, even though the first section ended early.
    SetExpenditure(1, "Kept", 1, 0);
    Shared().CommonExpenditureCount = 1;
    ASSERT_TRUE(LoadResourceList(ListFixture("short_section.rsc"), 0));
    ASSERT_EQ(Shared().ResourceCount, 2);
    EXPECT_EQ(Shared().ProjectResources[1].Amount, 1000.0f);
    EXPECT_EQ(Shared().ProjectResources[2].Name, FixedText("Boss", 30));
    // A name line with nothing after its 30 characters supplies no maximum, and the entry then
    // gets 1.
    EXPECT_EQ(Shared().ProjectResources[2].Amount, 1.0f);
    EXPECT_EQ(Shared().ProjectResources[2].Rate.Whole, 90);
    EXPECT_EQ(Shared().CommonExpenditureCount, 0);
}

// The writer puts a blank for a line break in a name; the reader must read it alike, or a
// saved list loses an entry at its next load.
TEST_F(ResourceListTest, CarriageReturnInANameReadsAsTheBlankTheWriterWrites) {
    ASSERT_TRUE(LoadResourceList(ListFixture("carriage_return_in_name.rsc"), 0).ok());
    ASSERT_EQ(Shared().ResourceCount, 1);
    // A carriage return taken as a line end would shift the lines after it. The right rate here
    // and the expenditure found below show that the reader stayed in step.
    EXPECT_EQ(Shared().ProjectResources[1].Rate.Whole, 40);
    ASSERT_EQ(Shared().CommonExpenditureCount, 1);
    EXPECT_EQ(Shared().CommonExpenditures[1].Name, FixedText("Fuel Oil", 30));
}

TEST_F(ResourceListTest, MissingFileEmptiesTheListsWhenReplacingAndKeepsThemWhenAdding) {
    SetResource(1, "Crew", 1, 40, 0);
    Shared().ResourceCount = 1;
    Shared().CommonExpenditureCount = 1;
    // A file that does not exist counts as success in both modes. It acts as an empty list, which
    // adds nothing with -1 and clears both lists with 0.
    ASSERT_TRUE(LoadResourceList(Folder() / "none.rsc", -1));
    EXPECT_EQ(Shared().ResourceCount, 1);
    EXPECT_EQ(Shared().CommonExpenditureCount, 1);
    ASSERT_TRUE(LoadResourceList(Folder() / "none.rsc", 0));
    EXPECT_EQ(Shared().ResourceCount, 0);
    EXPECT_EQ(Shared().CommonExpenditureCount, 0);
}

TEST_F(ResourceListTest, FolderPipeOrHugeFileIsRefusedAndBothListsStay) {
    SetResource(1, "Crew", 1, 40, 0);
    Shared().ResourceCount = 1;
    SetExpenditure(1, "Cement", 9, 99);
    Shared().CommonExpenditureCount = 1;
    const std::filesystem::path path = Folder() / "lists.rsc";
    ASSERT_TRUE(SaveResourceList(path).ok());
    // The text of a valid list is kept because the save's path is taken over by a special file in
    // each pass.
    const std::string text = *ReadWholeFile(path);
    for (SpecialFile kind : kSpecialFiles) {
        MakeSpecialFile(path, kind, text);
        // Replacing mode is the stricter case: a load that emptied the lists before it had read
        // the file would lose them here.
        Status loaded = LoadResourceList(path, 0);
        ASSERT_FALSE(loaded.ok()) << SpecialFileName(kind);
        EXPECT_NE(loaded.error().find(path.string()), std::string::npos) << loaded.error();
        EXPECT_EQ(Shared().ResourceCount, 1);
        EXPECT_EQ(Shared().CommonExpenditureCount, 1);
        // A refused load reports through its Status alone, unlike a failed save, which also shows
        // a box.
        EXPECT_TRUE(Boxes().Shown().empty());
    }
}

TEST_F(ResourceListTest, FailedSaveTellsTheUserAndReportsTheFailure) {
    Boxes().QueueAnswer(1);
    // The parent folder does not exist, so the write fails with the system's own text, which ends
    // the prompt below.
    Status saved = SaveResourceList(Folder() / "no such folder" / "lists.rsc");
    EXPECT_FALSE(saved.ok());
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt,
              "Cannot Save to File\r\nFile May Be Open of Invalid Filename.\r\nCannot write " +
                  (Folder() / "no such folder" / "lists.rsc").string() +
                  ": No such file or directory");
    EXPECT_EQ(Boxes().Shown()[0].title, "Error");
}

}  // namespace
}  // namespace kv::test
