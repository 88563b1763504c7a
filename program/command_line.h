#pragma once
// The project file handed to the program on its command line.

#include <string>

namespace kv {

// What a start takes from the arguments after the program's name: one project file. A shell has
// taken its quotes away, so every character of an argument is the file's own; a name with blanks
// typed without quotes reaches the program as several arguments, joined again with one blank each.
struct CommandLine {
    // The path text named from the root, so that it names the same file in the recent projects
    // wherever the program is started later; empty when there is none.
    std::string projectFile;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace kv
