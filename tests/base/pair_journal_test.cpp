#include "base/pair_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kFirst = "/projects/Plan.prm";

FileVersion SomeVersion() {
    FileVersion version;
    version.device = 65024;
    version.number = 1234;
    version.size = 4167;
    version.modified = {1797320996, 440386480};
    return version;
}

// Each move's marks come back: of what it leaves, and of what its target held, or that nothing
// was there.
TEST(PairJournal, TheMarksOfEachMoveComeBack) {
    const fs::path journal = PairJournalFor(kFirst);
    const ContentMark written{4167, 1, 2};
    const ContentMark replaced{4100, 3, 4};
    const std::vector<PairedMove> moves = {
        {"/projects/Plan.prm.tmp", kFirst, SomeVersion(), written, ReplacedContent{replaced}},
        {"/projects/Plan.rsc.tmp", "/projects/Plan.rsc", SomeVersion(), written,
         ReplacedContent{}}};
    const std::optional<std::vector<PairedMove>> back =
        PairJournalMoves(journal, PairJournalText(journal, moves));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*back)[i].from, moves[i].from);
        EXPECT_EQ((*back)[i].to, moves[i].to);
        EXPECT_EQ((*back)[i].source, moves[i].source);
        EXPECT_EQ((*back)[i].content, written);
        EXPECT_EQ((*back)[i].replaced, moves[i].replaced);
        EXPECT_TRUE((*back)[i].IsMarked());
    }
}

// The journals that earlier writers left are still read, so that their temporaries are kept, but
// tell no content: the version alone, or with a checksum that is not trusted.
TEST(PairJournal, EarlierJournalsAreReadWithoutMarks) {
    const fs::path journal = PairJournalFor(kFirst);
    const std::string version = FileVersionText(SomeVersion());
    for (const std::string& recorded : {version, version + " 4167:0123456789abcdef"}) {
        SCOPED_TRACE(recorded);
        const std::string text = std::string("Plan.prm.tmp") + '\0' + "Plan.prm" + '\0' + recorded +
                                 '\0' + "Plan.rsc.tmp" + '\0' + "Plan.rsc" + '\0' + recorded + '\0';
        const std::optional<std::vector<PairedMove>> moves = PairJournalMoves(journal, text);
        ASSERT_TRUE(moves);
        ASSERT_EQ(moves->size(), 2u);
        EXPECT_EQ((*moves)[1].to, "/projects/Plan.rsc");
        EXPECT_EQ((*moves)[1].source, SomeVersion());
        EXPECT_FALSE((*moves)[1].IsMarked());
    }
    // The earliest, at the file's name and ".kvpair", named the files alone.
    const fs::path earliest = EarliestPairJournalFor(kFirst);
    EXPECT_EQ(earliest, "/projects/Plan.prm.kvpair");
    const std::string names = std::string("Plan.prm.tmp") + '\0' + "Plan.prm" + '\0' +
                              "Plan.rsc.tmp" + '\0' + "Plan.rsc" + '\0';
    const std::optional<std::vector<PairedMove>> moves = PairJournalMoves(earliest, names);
    ASSERT_TRUE(moves);
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ((*moves)[0].from, "/projects/Plan.prm.tmp");
    EXPECT_FALSE((*moves)[0].source);
    EXPECT_FALSE((*moves)[0].IsMarked());
}

TEST(PairJournal, ATextOfNoWritersFormIsRefused) {
    const fs::path journal = PairJournalFor(kFirst);
    const std::string version = FileVersionText(SomeVersion());
    const std::string mark = ContentMarkText({4167, 1, 2});
    for (const std::string& recorded :
         {version + " " + mark, version + " " + mark + " +",
          version + " " + mark + " " + mark + " -", version + " 4167:0123456789ABCDEF",
          version + " " + mark + " 4167:0123456789abcdef", version + "  -", std::string("4167")}) {
        SCOPED_TRACE(recorded);
        const std::string text =
            std::string("Plan.prm.tmp") + '\0' + "Plan.prm" + '\0' + recorded + '\0';
        EXPECT_FALSE(PairJournalMoves(journal, text));
    }
}

// A journal that this version cannot read names no moves, and one of a later version's form,
// which records more of each move after what this one records, is told from one damaged.
TEST(PairJournal, ALaterVersionsFormIsToldFromADamagedJournal) {
    const fs::path journal = PairJournalFor(kFirst);
    const std::string version = FileVersionText(SomeVersion());
    const std::string mark = ContentMarkText({4167, 1, 2});
    struct Case {
        std::string recorded;
        bool isLaterForm;
    };
    const Case cases[] = {
        {version + " " + mark + " - 1", true},
        {version + " " + mark + " " + mark + " 1 more", true},
        {version + " " + mark + " - ", false},
        {version + " g" + mark.substr(1) + " - 1", false},
        {version + " " + mark, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        const std::string text = std::string("Plan.prm.tmp") + '\0' + "Plan.prm" + '\0' +
                                 c.recorded + '\0' + "Plan.rsc.tmp" + '\0' + "Plan.rsc" + '\0' +
                                 c.recorded + '\0';
        const PairJournalReading reading = ReadPairJournal(journal, text);
        EXPECT_FALSE(reading.moves);
        EXPECT_EQ(reading.isLaterForm, c.isLaterForm);
    }
}

// A rewrite's journal of no moves reads as such, and says it is a rewrite's; one cut short by a
// kill before its bytes were all written, an empty one and an earlier rewrite's one zero byte read
// as no moves too, but not as surely a rewrite's, for a pair's journal cut or changed reads alike;
// one that names one file alone cannot be read.
TEST(PairJournal, NoMovesAndAnEmptyJournalAreReadButOneFileAloneIsNot) {
    const fs::path journal = PairJournalFor(kFirst);
    const std::string rewrites = PairJournalText(journal, {});
    struct Case {
        std::string text;
        bool isRewrites;
    };
    for (const Case& c :
         {Case{rewrites, true}, Case{rewrites.substr(0, rewrites.size() / 2), false},
          Case{std::string(1, '\0'), false}, Case{std::string(), false}}) {
        SCOPED_TRACE(c.text.size());
        const PairJournalReading reading = ReadPairJournal(journal, c.text);
        ASSERT_TRUE(reading.moves);
        EXPECT_TRUE(reading.moves->empty());
        EXPECT_EQ(reading.isRewrites, c.isRewrites);
    }
    EXPECT_FALSE(ReadPairJournal(journal, rewrites + "x").moves);
    const std::vector<PairedMove> alone = {
        {"/projects/Plan.prm.tmp", kFirst, SomeVersion(), ContentMark{}, ReplacedContent{}},
        {"/projects/Other.prm.tmp", kFirst, SomeVersion(), ContentMark{}, ReplacedContent{}}};
    EXPECT_FALSE(PairJournalMoves(journal, PairJournalText(journal, alone)));
    EXPECT_FALSE(PairJournalMoves(journal, PairJournalText(journal, {alone[0]})));
}

TEST(PairJournal, EveryWritersJournalIsToldAndLeadsToItsFirstFile) {
    for (const fs::path& journal : {PairJournalFor(kFirst), EarliestPairJournalFor(kFirst)}) {
        EXPECT_TRUE(IsPairJournalName(journal.filename().string())) << journal;
        EXPECT_EQ(FirstFileOfPairJournal(journal), kFirst) << journal;
    }
    for (const char* other : {"Plan.prm", "Plan.prm.kvtmp", ".kvpair", "Plan.prm.kvpair.txt"}) {
        EXPECT_FALSE(IsPairJournalName(other)) << other;
    }
}

}  // namespace
}  // namespace kv
