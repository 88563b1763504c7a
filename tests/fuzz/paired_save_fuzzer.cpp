// A save of a project, or a backup rotation, killed or failed at one file step, over a project
// file and resource list of arbitrary bytes. Whatever the step, the next open must find the old
// pair or the new pair, never one of each, and nothing of the unfinished save left; a backup
// generation must move as a pair.
//
// An input is the project file, optionally followed by kResourceListMark and the resource
// list, then two bytes that libFuzzer can change as easily as the files: the fault and the
// step it hits. A project that opens is saved as read; one that does not, as the program held
// it.
//
// A kill keeps the process (a fork for every input would be slow): from the killing step on,
// no file call of the save takes effect, so the files are as a kill leaves them; the program
// that ran on is not used again, a fresh one makes the next input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "files/backup_archives.h"
#include "files/files_state.h"
#include "files/killed_save_finish.h"
#include "files/paired_files.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "platform/platform.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourceListMark = "\n--- kv fuzz: resource list ---\n";
constexpr int kGenerations = 10;
constexpr int16_t kSavingMode = 2;

// The fault byte: a rotation or a save, a failure or a kill; its upper bits, how many backup
// generations are there before a rotation.
constexpr uint8_t kRotation = 1;
constexpr uint8_t kFailure = 2;

using FolderFiles = std::map<std::string, std::string>;  // name, content

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::optional<std::string> Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& path, const std::optional<std::string>& content) {
    if (content) {
        kv::test::WriteInput(path, *content);
    } else {
        fs::remove(path);
    }
}

FolderFiles FilesIn(const fs::path& folder) {
    FolderFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = *Content(entry.path());
        }
    }
    return files;
}

void PutBack(const fs::path& folder, const FolderFiles& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, content] : files) {
        kv::test::WriteInput(folder / name, content);
    }
}

bool IsLeftOfASave(const std::string& name) {
    return name.ends_with(".kvtmp") || name.ends_with(".kvpair");
}

void ExpectNothingOfTheSaveLeft(const fs::path& folder) {
    for (const auto& [name, content] : FilesIn(folder)) {
        if (IsLeftOfASave(name)) {
            Fail(name + " left after the next open");
        }
    }
}

std::string ArchiveName(int generation, const char* extension) {
    return "kv_archive_" + std::to_string(generation) + extension;
}

struct Pair {
    std::optional<std::string> project;
    std::optional<std::string> resources;
    bool operator==(const Pair&) const = default;
};

class Harness {
  public:
    void Run(std::string_view input) {
        if (input.size() < 2) {
            return;
        }
        const auto fault = static_cast<uint8_t>(input[input.size() - 2]);
        kv::test::FilePlan plan;
        const auto step = static_cast<uint8_t>(input.back());
        if ((fault & kFailure) != 0) {
            plan.failAtStep = step;
        } else {
            plan.killAtStep = step;
            plan.killKeepsProcess = true;
        }
        input.remove_suffix(2);
        OpenTheInput(input);
        if ((fault & kRotation) != 0) {
            Rotate(plan, (fault >> 2) % (kGenerations + 1));
        } else {
            Save(plan);
        }
    }

  private:
    // Starts a program again and opens the input's pair as its project, if it opens.
    void OpenTheInput(std::string_view input) {
        project_.reset();
        project_ =
            std::make_unique<kv::test::OpenProject>(std::make_unique<kv::test::TestProgram>());
        kv::Platform().messageBox = &boxes_;
        kv::Files().IndicateFileInUse = -1;
        kv::test::TaskPlan first = kv::test::Task("Survey");
        first.note = "Bring the plans";
        first.resources = 1;
        project_->MakeProject("Plan", {{"House", {first}, {"Groundwork"}}});
        const size_t mark = input.find(kResourceListMark);
        kv::test::WriteInput(ProjectPath(), input.substr(0, mark));
        if (mark == std::string_view::npos) {
            fs::remove(ResourceListPath());
        } else {
            kv::test::WriteInput(ResourceListPath(), input.substr(mark + kResourceListMark.size()));
        }
        (void)kv::ReadProjectFile(ProjectPath(), 0);
        MakeTheNextSaveDiffer();
        // The first save after some reads updates the program as it writes (a row count), so
        // only saves after it write alike; the pair on disk stays the one read.
        const Pair read = PairOnDisk();
        (void)kv::WriteProjectFile(kv::ProjectFilesOf(project_->Shared().ProjectFile));
        PutPair(read);
    }

    // A name in both files of the save, so that a mix of the old pair and the new one shows.
    void MakeTheNextSaveDiffer() {
        kv::SharedState& shared = project_->Shared();
        const std::string name = "Saved under a fault";
        shared.ProjectName = name;
        for (size_t s = 1; s < shared.SubprojectTable.size(); ++s) {
            shared.SubprojectTable[s].Name = kv::FixedText(name, 20);
        }
        if (shared.ResourceCount < 1) {
            shared.ResourceCount = 1;
            shared.ProjectResources[1] = {1, kv::FixedText(name, 30), {12, 50}, 0};
        }
        shared.ProjectResources[1].Name = kv::FixedText(name, 30);
    }

    fs::path ProjectPath() { return project_->ProjectPath(); }
    fs::path ResourceListPath() {
        return kv::ProjectFilesOf(project_->Shared().ProjectFile).resourceList;
    }
    Pair PairOnDisk() { return {Content(ProjectPath()), Content(ResourceListPath())}; }
    void PutPair(const Pair& pair) {
        Put(ProjectPath(), pair.project);
        Put(ResourceListPath(), pair.resources);
    }

    // Runs the operation under the plan; whether the plan killed it.
    template <class Operation>
    static bool KilledUnder(const kv::test::FilePlan& plan, Operation operation) {
        kv::test::ArmedFilePlan armed(plan);
        operation();
        return kv::test::Plan().killed;
    }

    void Save(const kv::test::FilePlan& plan) {
        const Pair old = PairOnDisk();
        // The new pair, from the same program as the save under the fault.
        if (!kv::WriteProjectFile(kv::ProjectFilesOf(project_->Shared().ProjectFile)).ok()) {
            return;
        }
        const Pair saved = PairOnDisk();
        PutPair(old);
        bool reported = true;
        const bool killed = KilledUnder(plan, [&] {
            reported =
                kv::WriteProjectFile(kv::ProjectFilesOf(project_->Shared().ProjectFile)).ok();
        });

        const Pair left = PairOnDisk();
        if ((left.project != old.project && left.project != saved.project) ||
            (left.resources != old.resources && left.resources != saved.resources)) {
            Fail("a file of the pair is neither the old one nor the new one");
        }
        // As the next open does before it reads.
        if (!kv::FinishInterruptedPair(ProjectPath(), ResourceListPath()).ok()) {
            Fail("the next open cannot complete the unfinished save");
        }
        const Pair opened = PairOnDisk();
        if (opened != old && opened != saved) {
            Fail("the next open finds one file of each save");
        }
        if (!killed && reported && opened != saved) {
            Fail("a save reported done left the old pair");
        }
        ExpectNothingOfTheSaveLeft(project_->Folder());
    }

    // Generation g holds a pair of its own content; the first `generations` are there.
    void Rotate(const kv::test::FilePlan& plan, int generations) {
        const fs::path backup = kv::BackupFolder();
        const Pair old = PairOnDisk();
        FolderFiles before;
        for (int g = 1; g <= generations; ++g) {
            const std::string tag = "\r\n" + std::to_string(g);
            before[ArchiveName(g, ".prm")] = old.project.value_or("") + tag;
            if (old.resources) {
                before[ArchiveName(g, ".rsc")] = *old.resources + tag;
            }
        }
        PutBack(backup, before);
        kv::RotateBackupArchives(kSavingMode);
        const FolderFiles after = FilesIn(backup);
        if (!after.contains(ArchiveName(1, ".prm"))) {
            return;  // the program could not write its copy
        }
        PutBack(backup, before);
        (void)KilledUnder(plan, [] { kv::RotateBackupArchives(kSavingMode); });

        // Each copy's journal completed, as an open of the copy does before it reads.
        for (int g = 1; g <= kGenerations; ++g) {
            if (!kv::FinishInterruptedPair(backup / ArchiveName(g, ".prm"),
                                           backup / ArchiveName(g, ".rsc"))
                     .ok()) {
                Fail("a copy's unfinished move cannot be completed");
            }
        }
        const FolderFiles opened = FilesIn(backup);
        ExpectEveryCopyBesideItsOwnList(opened, before, after);
        ExpectNoCopyLostButTheOldest(opened, before);

        // The next rotation leaves nothing of the faulted one, and the newest copy first. The
        // fault is made again: a journal completes only the files it was written for, not copies.
        PutBack(backup, before);
        (void)KilledUnder(plan, [] { kv::RotateBackupArchives(kSavingMode); });
        kv::RotateBackupArchives(kSavingMode);
        const FolderFiles next = FilesIn(backup);
        for (const auto& [name, content] : next) {
            if (IsLeftOfASave(name) || name.starts_with("kv_archive_new")) {
                Fail(name + " left after the next rotation");
            }
        }
        ExpectEveryCopyBesideItsOwnList(next, before, after);
        for (const char* extension : {".prm", ".rsc"}) {
            if (next.at(ArchiveName(1, extension)) != after.at(ArchiveName(1, extension))) {
                Fail("the next rotation's newest copy is not the program's project");
            }
        }
    }

    // The save a copy's file comes from: 0 the newest, g the copy g before the rotation.
    static std::optional<int> SaveOf(const FolderFiles& before, const FolderFiles& after,
                                     const std::string& content, const char* extension) {
        if (content == after.at(ArchiveName(1, extension))) {
            return 0;
        }
        for (int g = 1; g <= kGenerations; ++g) {
            auto found = before.find(ArchiveName(g, extension));
            if (found != before.end() && found->second == content) {
                return g;
            }
        }
        return std::nullopt;
    }

    // Each file of a generation but the oldest in its old place or one place down.
    static void ExpectNoCopyLostButTheOldest(const FolderFiles& files, const FolderFiles& before) {
        for (int g = 1; g < kGenerations; ++g) {
            for (const char* extension : {".prm", ".rsc"}) {
                auto copy = before.find(ArchiveName(g, extension));
                if (copy == before.end()) {
                    continue;
                }
                auto holds = [&](int place) {
                    auto found = files.find(ArchiveName(place, extension));
                    return found != files.end() && found->second == copy->second;
                };
                if (!holds(g) && !holds(g + 1)) {
                    Fail(copy->first + " lost");
                }
            }
        }
    }

    // Every file whole and of one known save; each project file beside its own save's list,
    // or alone where its save had none.
    static void ExpectEveryCopyBesideItsOwnList(const FolderFiles& files, const FolderFiles& before,
                                                const FolderFiles& after) {
        for (int g = 1; g <= kGenerations; ++g) {
            auto project = files.find(ArchiveName(g, ".prm"));
            auto list = files.find(ArchiveName(g, ".rsc"));
            std::optional<int> projectSave;
            std::optional<int> listSave;
            if (project != files.end()) {
                projectSave = SaveOf(before, after, project->second, ".prm");
                if (!projectSave) {
                    Fail(project->first + " is no whole copy");
                }
            }
            if (list != files.end()) {
                listSave = SaveOf(before, after, list->second, ".rsc");
                if (!listSave) {
                    Fail(list->first + " is no whole copy");
                }
            }
            const bool projectHasList =
                projectSave &&
                (*projectSave == 0 || before.contains(ArchiveName(*projectSave, ".rsc")));
            if (projectSave && projectHasList && listSave != projectSave) {
                Fail("copy " + std::to_string(g) + " mixes two saves");
            }
            if (listSave && !projectSave) {
                // A list alone only where its project file went with the dropped oldest copy.
                for (const auto& [name, content] : files) {
                    if (name.ends_with(".prm") &&
                        SaveOf(before, after, content, ".prm") == listSave) {
                        Fail(list->first + " is apart from its project file " + name);
                    }
                }
            }
        }
    }

    kv::test::AnsweringMessageBoxes boxes_;
    std::unique_ptr<kv::test::OpenProject> project_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Destroyed when libFuzzer calls exit(), which removes the program folder.
    static Harness harness;
    harness.Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
