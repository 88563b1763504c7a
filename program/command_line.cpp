#include "program/command_line.h"

#include "app/file_names.h"
#include "base/cp1252.h"

namespace kv {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine taken;
    if (argc < 2) {
        return taken;
    }
    taken.projectFile = WholePathText(PathTextFromUtf8(argv[1]));
    taken.notTaken.assign(argv + 2, argv + argc);
    return taken;
}

}  // namespace kv
