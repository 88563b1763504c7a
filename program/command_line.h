#pragma once
// The project file handed to the program on its command line.

#include <string>
#include <vector>

namespace kv {

// What a start takes from the arguments after the program's name. Each argument is one path,
// as the system gives it: a shell has taken its quotes away, so every other character is the
// file's own.
struct CommandLine {
    // The first argument as a path text named from the root, so that it names the same file
    // in the recent projects wherever the program is started later; empty when there is none.
    std::string projectFile;
    // The arguments after the first, as given: a start opens one project.
    std::vector<std::string> notTaken;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace kv
