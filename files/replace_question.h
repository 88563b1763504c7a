#pragma once
// The question every writer of a project file or resource list asks before it replaces a file
// the open project was not read from.

#include <filesystem>
#include <initializer_list>

namespace kv {

// True when nothing is at the path, or the user answers Yes to "<path> already exists. Do you
// want to replace it?".
bool MayWriteOver(const std::filesystem::path& file);

// True when the write may replace the files of the open project's name. While a project read
// from another planner's file is unsaved, those files are some other plan's: the first of them
// that exists is asked about, and No keeps them all. The writer clears the import's flag once
// it has written.
bool MayReplaceAfterImport(std::initializer_list<std::filesystem::path> files);

}  // namespace kv
