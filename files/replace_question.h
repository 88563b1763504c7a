#pragma once
// The question every writer of a project file or resource list asks before it replaces a file
// the open project was not read from.

#include <filesystem>
#include <initializer_list>

namespace kv {

// True when nothing is at any of the paths, or the user answers Yes to one question that names
// those that are there ("<path> already exists. Do you want to replace it?").
bool MayWriteOver(std::initializer_list<std::filesystem::path> files);

// True when the write may replace the files of the open project's name it lists. While a
// project read from another planner's file is not saved as a project, those files are some
// other plan's: one question names those of them that exist and that the user has not agreed
// to replace yet, and its Yes covers those alone; No keeps them all. The project's writer
// clears the import's flag once it has written.
bool MayReplaceAfterImport(std::initializer_list<std::filesystem::path> files);

}  // namespace kv
