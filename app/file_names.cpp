#include "app/file_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/paired_names.h"

namespace kv {

namespace {

constexpr std::string_view kDotOrSeparator = ".\\/";

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The folder ends at the separator at `last`; a path whose only separator is its first
// character names no folder.
void TakeFolder(std::string_view path, size_t last, FilePathParts& parts) {
    parts.Folder = std::string(path.substr(0, last + 1));
    if (last == 0) {
        parts.Status = kBlankPathname;
    }
}

}  // namespace

std::string WholePathText(std::string_view pathText) {
    if (pathText.empty()) {
        return {};
    }
    const std::filesystem::path given = Utf8FromCp1252(pathText);
    std::error_code unknownWorkingFolder;
    const std::filesystem::path whole = std::filesystem::absolute(given, unknownWorkingFolder);
    return PathText(unknownWorkingFolder ? given : whole.lexically_normal());
}

FilePathParts ValidateFileName(std::string_view path) {
    FilePathParts parts;
    parts.Status = kPathOk;
    if (path.empty()) {
        parts.Status = kBlankFilename;
        return parts;
    }
    const size_t found = path.find_last_of(kDotOrSeparator);
    if (found == std::string_view::npos) {
        parts.Name = std::string(path);
        return parts;
    }
    if (IsSeparator(path[found])) {
        parts.Name = std::string(path.substr(found + 1));
        TakeFolder(path, found, parts);
        return parts;
    }
    const size_t dot = found;
    parts.Extension = std::string(path.substr(dot + 1));
    if (dot == 0) {
        parts.Status = kBlankFilename;
        return parts;
    }
    const size_t before = path.find_last_of(kDotOrSeparator, dot - 1);
    if (before == std::string_view::npos) {
        parts.Name = std::string(path.substr(0, dot));
        return parts;
    }
    parts.Name = std::string(path.substr(before + 1, dot - before - 1));
    if (path[before] == '.' || parts.Name.empty()) {
        // A second dot, or a dot right after the folder, leaves no usable name.
        parts.Status = kBlankFilename;
        return parts;
    }
    TakeFolder(path, before, parts);
    return parts;
}

bool PathRefused(const FilePathParts& parts) {
    return parts.Status.compare(0, 5, "Error") == 0;
}

std::string StripDoubledExtension(std::string_view path) {
    if (path.size() >= 4) {
        const std::string last = ToLowerAscii(path.substr(path.size() - 4));
        if (last == "..pr" || last == "..cs") {
            return std::string(path.substr(0, path.size() - 4));
        }
    }
    return std::string(path);
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    // Non-blocking: a file swapped for a pipe after the check must not wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

Result<std::filesystem::path> FolderLookUp::Find(std::string_view name) {
    std::filesystem::path exact = folder_ / std::string(name);
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) {
        return exact;
    }
    // Only a name not there is looked for in another letter case: a folder that cannot be
    // searched lists every name, the one asked for among them.
    if (ec) {
        return Error{"The program cannot look for " + PathText(exact) + ": " + ec.message() + "."};
    }
    // Names alone are kept: a large folder's listing builds no path for an entry that no look-up
    // takes.
    if (!listed_) {
        listed_.emplace();
        for (std::filesystem::directory_iterator it(folder_.empty() ? "." : folder_, ec), end;
             !ec && it != end; it.increment(ec)) {
            listed_->push_back(it->path().filename().string());
        }
        const bool notThere =
            ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
        listingFailure_ = ec && !notThere ? ec.message() : "";
    }
    if (!listingFailure_.empty()) {
        return Error{"The program cannot list " + PathText(folder_.empty() ? "." : folder_) +
                     " to find " + PathText(exact) + " in any letter case: " + listingFailure_ +
                     "."};
    }
    std::vector<std::filesystem::path> found;
    for (const std::string& entry : *listed_) {
        if (IsSameNameIgnoringCase(entry, name)) {
            found.push_back(folder_ / entry);
        }
    }
    if (found.empty()) {
        return exact;
    }
    if (found.size() == 1) {
        return std::move(found.front());
    }
    std::ranges::sort(found);
    std::string named;
    for (const std::filesystem::path& file : found) {
        named += (named.empty() ? "" : " and ") + PathText(file);
    }
    return Error{PathText(exact) +
                 " is not there in that letter case, and more than one file is: " + named +
                 ". Choose one of them by its exact name."};
}

Result<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                   std::string_view name) {
    return FolderLookUp(folder).Find(name);
}

}  // namespace kv
