#include "files/paired_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/atomic_write.h"
#include "base/content_mark.h"
#include "base/text_file.h"
#include "files/killed_save_finish.h"
#include "tests/support/temp_folder.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

using FolderFiles = std::map<std::string, std::string>;  // name, content

// A content put as one piece.
ContentSource Whole(std::string_view content) {
    return [content](const ContentSink& put) { return put(content); };
}

class PairedFilesTest : public ::testing::Test {
  protected:
    fs::path Project() { return folder_ / "Plan.prm"; }
    fs::path List() { return folder_ / "Plan.rsc"; }

    void Put(const std::string& name, std::string_view content) {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    FolderFiles Files() {
        FolderFiles files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path())) {
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] = *ReadWholeFile(entry.path());
            }
        }
        return files;
    }

    TempFolder folder_;
};

TEST_F(PairedFilesTest, WritesBothFilesAndLeavesNothingElse) {
    Put("Plan.prm", "old project");
    ASSERT_TRUE(WriteFilePair(Project(), Whole("new project"), List(), "new list").ok());
    EXPECT_EQ(Files(), (FolderFiles{{"Plan.prm", "new project"}, {"Plan.rsc", "new list"}}));
}

TEST_F(PairedFilesTest, FilesOfTheUserThatEndLikeTemporariesOutliveEverySaveAndOpen) {
    const FolderFiles users = {{"x.kvtmp", "x"},
                               {"y.tar.kvtmp", std::string("y\0tar", 5)},
                               {"Plan.prm.kvtmp", "the user's"},
                               {"Plan.prm.kvpair", "the user's"},
                               {"Plan.rsc.kvpair.kvtmp", "the user's"}};
    for (const auto& [name, content] : users) {
        Put(name, content);
    }
    ASSERT_TRUE(WriteFilePair(Project(), Whole("new project"), List(), "new list").ok());
    ASSERT_TRUE(FinishInterruptedPair(Project(), List()).ok());
    FolderFiles expected = users;
    expected.insert({{"Plan.prm", "new project"}, {"Plan.rsc", "new list"}});
    EXPECT_EQ(Files(), expected);
}

TEST_F(PairedFilesTest, ContentGivenInPiecesIsWrittenWhole) {
    // Small pieces, and pieces of megabytes that a large project gives, which the disk begins to
    // write while the rest is still coming.
    const std::vector<std::vector<std::string>> cases = {
        {"new ", "", "project"},
        {std::string(3 << 20, 'a'), std::string(2 << 20, 'b'), "c", std::string(5 << 20, 'd')},
    };
    for (const std::vector<std::string>& pieces : cases) {
        auto source = [&](const ContentSink& put) -> Status {
            for (const std::string& piece : pieces) {
                if (Status done = put(piece); !done) {
                    return done;
                }
            }
            return Status::Ok();
        };
        std::string whole;
        for (const std::string& piece : pieces) {
            whole += piece;
        }
        const Result<WrittenPairMarks> written =
            WriteFilePair(Project(), source, List(), "new list");
        ASSERT_TRUE(written.ok());
        EXPECT_TRUE(Files() == (FolderFiles{{"Plan.prm", whole}, {"Plan.rsc", "new list"}}));
        // The marks given stand for the files' own, which a caller then need not read.
        EXPECT_EQ(written->first, ContentMarkOf(Project()));
        EXPECT_EQ(written->second, ContentMarkOf(List()));
    }
}

// A source that fails half way (its text could not be made) leaves the old pair and no part of
// the new one.
TEST_F(PairedFilesTest, SourceThatFailsHalfWayChangesNeitherFile) {
    Put("Plan.prm", "old project");
    Put("Plan.rsc", "old list");
    const FolderFiles before = Files();
    auto failing = [](const ContentSink& put) -> Status {
        if (Status done = put("half a project"); !done) {
            return done;
        }
        return Error{"no more"};
    };
    const Result<WrittenPairMarks> written = WriteFilePair(Project(), failing, List(), "new list");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), "no more");
    EXPECT_EQ(Files(), before);
}

// Tests may run as root, where every write permission check passes: the bits are what count.
TEST_F(PairedFilesTest, ReadOnlySecondFileChangesNeitherFile) {
    Put("Plan.prm", "old project");
    Put("Plan.rsc", "old list");
    fs::permissions(List(), fs::perms::owner_read);
    const FolderFiles before = Files();

    const Result<WrittenPairMarks> written =
        WriteFilePair(Project(), Whole("new project"), List(), "new list");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("read-only"), std::string::npos) << written.error();
    EXPECT_EQ(Files(), before);
}

// A journal that no pair write of ours left moves nothing when the project is opened; only the
// pair's own temporaries ever take the pair's places. One that names moves of no pair of ours
// goes; one that cannot be read, while the pair's files do not show that no move was made, stays
// with every file, and the open names them.
TEST_F(PairedFilesTest, PlantedJournalMovesNoFile) {
    const std::string temporary = TemporaryFileFor(Project()).filename().string();
    const std::string zero(1, '\0');
    // Moves as a journal holds them, each with the version of the temporary.
    auto text = [&](std::initializer_list<std::pair<std::string, std::string>> moves) {
        const std::string version = FileVersionText(*VersionOf(folder_ / temporary));
        std::string joined;
        for (const auto& [from, to] : moves) {
            joined += from + zero + to + zero + version + zero;
        }
        return joined;
    };
    struct Planted {
        std::function<std::string()> journal;
        bool read;
    };
    const Planted planted[] = {
        // over the pair's own files
        {[&] {
             return text({{"Other.prm", "Plan.prm"}, {"Other.rsc", "Plan.rsc"}});
         },
         true},
        // onto a file of another pair
        {[&] {
             return text({{temporary, "Other.prm"}});
         },
         false},
        // from another folder
        {[&] {
             return text({{"../Plan.prm", "Plan.prm"}});
         },
         false},
        // not ended as ours are
        {[&] {
             const std::string moves = text({{temporary, "Plan.prm"}, {temporary, "Plan.rsc"}});
             return moves.substr(0, moves.size() - 1);
         },
         false},
        // a name without its move
        {[&] { return temporary + zero; }, false},
        // one file alone, as a kill while it was written would leave it
        {[&] {
             return text({{temporary, "Plan.prm"}});
         },
         false},
    };
    const std::string journal = PairJournalFor(Project()).filename().string();
    for (const Planted& plant : planted) {
        FolderFiles before = {{"Plan.prm", "Plan.prm as it was"},
                              {"Other.prm", "Other.prm as it was"},
                              {"Other.rsc", "Other.rsc as it was"}};
        for (const auto& [name, content] : before) {
            Put(name, content);
        }
        Put(temporary, "half a project");
        const std::string content = plant.journal();
        SCOPED_TRACE(content);
        Put(journal, content);

        const Status finished = FinishInterruptedPair(Project(), List());
        if (plant.read) {
            ASSERT_TRUE(finished.ok()) << finished.error();
            EXPECT_EQ(Files(), before);
            continue;
        }
        ASSERT_FALSE(finished.ok());
        for (const std::string& name : {journal, temporary, std::string("Plan.rsc")}) {
            EXPECT_NE(finished.error().find(name), std::string::npos) << finished.error();
        }
        before[temporary] = "half a project";
        before[journal] = content;
        EXPECT_EQ(Files(), before);
        fs::remove(folder_ / journal);
    }
}

// Moves whose journal would be longer than a journal is read, as many moves far from the journal's
// folder make it: refused before any file moves, so no journal is left that an open cannot read.
TEST_F(PairedFilesTest, MovesWhoseJournalWouldBeTooLongToReadAreRefused) {
    fs::path far = folder_ / "far";
    fs::create_directory(far);
    while (far.string().size() < 3000) {
        far /= std::string(200, 'f');
        fs::create_directory(far);
    }
    Put("Plan.new", "project");
    std::vector<PairedMove> moves = {{folder_ / "Plan.new", Project()}};
    const fs::path journal = PairJournalFor(Project());
    while (PairJournalText(journal, moves).size() <= kMaxPairJournalBytes) {
        const fs::path file = far / ("list" + std::to_string(moves.size()));
        std::ofstream(file.string() + ".new") << "list";
        moves.push_back({file.string() + ".new", file});
    }
    const Status moved = MoveAsPair(moves);
    ASSERT_FALSE(moved.ok());
    EXPECT_NE(moved.error().find("too long to record"), std::string::npos) << moved.error();
    EXPECT_EQ(Files(), (FolderFiles{{"Plan.new", "project"}}));
    for (const PairedMove& move : moves) {
        EXPECT_TRUE(fs::exists(move.from)) << move.from;
        EXPECT_FALSE(fs::exists(move.to)) << move.to;
    }
}

TEST_F(PairedFilesTest, JournalThatIsNoFileStopsTheOpenWithItsName) {
    Put("Plan.prm", "project");
    fs::create_directory(PairJournalFor(Project()));
    Status finished = FinishInterruptedPair(Project(), List());
    EXPECT_FALSE(finished.ok());
    EXPECT_NE(finished.error().find(PairJournalFor(Project()).filename().string()),
              std::string::npos)
        << finished.error();
}

// A journal of a save of the same project file with a resource list in another folder (a link
// to the project file there) names temporaries that may hold that save's only new data: an open
// of this pair takes none of them, and says whose save it is.
TEST_F(PairedFilesTest, JournalOfAnotherPairsSaveKeepsEveryFileItNames) {
    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    Put("Plan.prm", "old project");
    Put("Plan.rsc", "this pair's list");
    Put("other/Plan.rsc", "old list");
    Put(TemporaryFileFor(Project()).filename().string(), "new project");
    Put("other/" + TemporaryFileFor(other / "Plan.rsc").filename().string(), "new list");
    const fs::path journal = PairJournalFor(Project());
    std::vector<PairedMove> moves = {{TemporaryFileFor(Project()), Project()},
                                     {TemporaryFileFor(other / "Plan.rsc"), other / "Plan.rsc"}};
    for (PairedMove& move : moves) {
        move.source = *VersionOf(move.from);
    }
    Put(journal.filename().string(), PairJournalText(journal, moves));
    const FolderFiles before = Files();
    const std::string otherBefore = *ReadWholeFile(moves[1].from);

    const Status finished = FinishInterruptedPair(Project(), List());
    ASSERT_FALSE(finished.ok());
    EXPECT_NE(finished.error().find((other / "Plan.rsc").string()), std::string::npos)
        << finished.error();
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(*ReadWholeFile(moves[1].from), otherBefore);
}

// A rewrite of the project file alone (the in-use mark) that a killed save's journal stands in
// the way of sends the user to the open that finishes that save: no other program is saving.
TEST_F(PairedFilesTest, ARewriteBlockedByAKilledSavesJournalSaysToOpenTheProject) {
    Put("Plan.prm", "project");
    const fs::path journal = PairJournalFor(Project());
    Put(journal.filename().string(), "left by a kill");

    const Status rewritten = RewriteFirstFileOfPair(
        Project(), [](std::string_view) { return std::optional<std::string>("marked"); });
    ASSERT_FALSE(rewritten.ok());
    EXPECT_NE(rewritten.error().find(journal.string() + " of an interrupted save is in the way. "
                                                        "Open the project to finish that save"),
              std::string::npos)
        << rewritten.error();
    EXPECT_EQ(*ReadWholeFile(Project()), "project");
}

}  // namespace
}  // namespace kv::test
