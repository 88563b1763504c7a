/*
 * Joins the arguments into one path before converting it, so "My" and "Plan" become "My Plan", and
 * then names it from the root.
 */
#include "program/command_line.h"

#include "app/file_names.h"
#include "base/cp1252.h"

namespace kv {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine taken;
    if (argc < 2) {
        return taken;
    }
    std::string joined = argv[1];
    for (int i = 2; i < argc; ++i) {
        joined += ' ';
        joined += argv[i];
    }
    taken.projectFile = WholePathText(PathTextFromUtf8(joined));
    return taken;
}

}  // namespace kv
