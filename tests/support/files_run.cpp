/*
 * Opens the work files in the program folder, or throws the error's text.
 */
#include "tests/support/files_run.h"

#include <stdexcept>

namespace kv::test {

FilesRun::FilesRun() {
    if (Status opened = states_.OpenWorkFiles(Folder()); !opened) {
        throw std::runtime_error(opened.error());
    }
}

}  // namespace kv::test
