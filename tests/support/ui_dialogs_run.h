#pragma once
// The run of the tests of ui/dialogs: the run of files/ with the dialogs' behaviour.

#include "tests/support/files_run.h"

namespace kv::test {

class UiDialogsRun : public FilesRun {
  public:
    static constexpr Level kLevel = Level::UiDialogs;

    UiDialogsRun();
};

}  // namespace kv::test
