/*
 * Carries out, as file operations, the advice an open gives when it refuses a killed save, and
 * checks that each way leads to a project file and resource list of one save. The refusal is cut
 * into ways and each way into steps, which are matched against fixed phrases, so a change in the
 * message's wording needs the same change here. For each way the killed save is made afresh, the
 * steps are taken and the project is opened again. Files moved aside go to the "kept" folder,
 * numbered by one shared counter so that none replaces an earlier one.
 */
#include "tests/files/faults/killed_save_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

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
    // Unlike the temporaries, these three are read without asking whether they exist, so a missing
    // one fails the test.
    for (const fs::path& path :
         {ProjectPath(), ProjectFilesOf(Shared().ProjectFile).resourceList, Journal()}) {
        read(path);
    }
    return files;
}

std::vector<std::string> KilledSaveTest::WaysIn(const std::string& refusal) {
    std::vector<std::string> ways;
    for (size_t start = 0; start < refusal.size();) {
        // On a last line without a line break find gives npos, which min turns into the text's
        // size; start then passes the size and the loop ends.
        const size_t end = std::min(refusal.find("\r\n", start), refusal.size());
        const std::string line = refusal.substr(start, end - start);
        if (line.starts_with("For ") || line.starts_with("Which save ")) {
            ways.push_back(line);
        }
        start = end + 2;
    }
    return ways;
}

void KilledSaveTest::FollowWay(const std::string& way,
                               const std::function<void()>& putFilesOfOneSave) {
    SCOPED_TRACE(way);
    std::string rest = way.substr(way.find(": ") + 2);
    if (rest.ends_with(".")) {
        rest.pop_back();
    }
    std::vector<std::string> steps;
    // With <=, an empty rest still gives one empty step, which fails below as a step no user can
    // take.
    for (size_t start = 0; start <= rest.size();) {
        // The nearer separator ends the step: "move A, then open the project again" gives "move A"
        // and "open the project again". A path holding a separator would be cut in two.
        size_t end = std::min(rest.find(", ", start), rest.find("; ", start));
        end = std::min(end, rest.size());
        std::string step = rest.substr(start, end - start);
        if (step.starts_with("then ")) {
            step = step.substr(5);
        }
        steps.push_back(step);
        start = end + 2;
    }
    auto names = [](std::string list) {
        std::vector<fs::path> paths;
        for (size_t at; (at = list.find(" and ")) != std::string::npos;) {
            paths.push_back(list.substr(0, at));
            list = list.substr(at + 5);
        }
        paths.push_back(list);
        return paths;
    };
    // A step on a file that is not there is one that no user can take.
    auto rename = [](const fs::path& from, const fs::path& to) {
        std::error_code error;
        fs::rename(from, to, error);
        EXPECT_FALSE(error) << "cannot move " << from << " to " << to;
    };
    std::vector<fs::path> movedElsewhere;
    const fs::path kept = Folder() / "kept";
    fs::create_directories(kept);
    for (const std::string& step : steps) {
        if (step.starts_with("if you moved ") && step.ends_with(" elsewhere")) {
            // 13 and 10 are the lengths of "if you moved " and " elsewhere". The step moves
            // nothing; it only notes the paths for a later "put it back".
            movedElsewhere = names(step.substr(13, step.size() - 13 - 10));
        } else if (step == "put it back" || step == "put them back") {
            for (const fs::path& path : movedElsewhere) {
                // The files must already lie in "elsewhere" under their own names; no step here
                // puts them there.
                rename(Folder() / "elsewhere" / path.filename(), path);
            }
        } else if (step.starts_with("move ") &&
                   step.find(" out of the folder") != std::string::npos) {
            const size_t end = step.find(" out of the folder");
            const std::string condition = step.substr(end + 18);
            if (condition != "" && condition != " if it is still there" &&
                condition != " if they are still there") {
                ADD_FAILURE() << "a step no user can take: " << step;
            }
            for (const fs::path& path : names(step.substr(5, end - 5))) {
                // Without a condition the file has to be there, and a failed rename fails the
                // test; with one, a missing file is passed over.
                if (condition.empty() || fs::exists(path)) {
                    rename(path,
                           kept / (path.filename().string() + "." + std::to_string(keptFiles_++)));
                }
            }
        } else if (step.starts_with("rename ") && step.find(" to ") != std::string::npos) {
            const size_t to = step.find(" to ");
            rename(step.substr(7, to - 7), step.substr(to + 4));
        } else if (step.starts_with("delete ")) {
            // fs::remove gives false for a missing file, so deleting what is not there fails too.
            EXPECT_TRUE(fs::remove(step.substr(7))) << step;
        } else if (step.starts_with("put the files of one save at ")) {
            putFilesOfOneSave();
        } else if (step != "open the project again") {
            ADD_FAILURE() << "a step no user can take: " << step;
        }
    }
}

std::string KilledSaveTest::ExpectEveryWayToLeadToOnePair(
    const std::function<void()>& leave, const std::function<void()>& putFilesOfOneSave,
    const std::function<void(const std::string& way)>& check) {
    leave();
    const std::string refusal = RefusalOfTheNextOpen();
    const std::vector<std::string> ways = WaysIn(refusal);
    // With no ways the loop below would check nothing and the test would pass.
    EXPECT_FALSE(ways.empty()) << refusal;
    for (const std::string& way : ways) {
        SCOPED_TRACE(refusal);
        // The save made again from the start.
        for (const fs::path& left : TemporariesOfTheSave()) {
            // Removing a file that is already gone is no error, so this works whatever the way
            // before has left.
            fs::remove(left);
        }
        fs::remove(Journal());
        leave();
        // The way's text comes from the first refusal, so leave() must make the save under the
        // same paths each time.
        FollowWay(way, putFilesOfOneSave);
        ExpectTheNextOpenFindsOnePair();
        EXPECT_TRUE(OpenedOnePair());
        check(way);
    }
    return refusal;
}

void KilledSaveTest::PutTheNewPairInPlaceByHand() {
    for (const fs::path& temporary : TemporariesOfTheSave()) {
        if (fs::exists(temporary)) {
            // Each stem() drops one dotted part: "Plan.prm.x.kvtmp" becomes "Plan.prm.x", then
            // "Plan.prm".
            const fs::path file =
                temporary.parent_path() / temporary.stem().stem();  // less the mark and the ending
            // The old file goes first, since the rename after it would replace it. "kept" must
            // exist by now; FollowWay makes it before its first step.
            fs::rename(file, Folder() / "kept" /
                                 (file.filename().string() + "." + std::to_string(keptFiles_++)));
            fs::rename(temporary, file);
        }
    }
}

}  // namespace kv::test
