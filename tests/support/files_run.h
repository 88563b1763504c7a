#pragma once
// The run of the tests of files/, and the base of the ui folders' runs: the run of app/ with
// every state of model/ and files/, the work files open in the program folder.

#include "files/project_states.h"
#include "tests/support/test_run.h"

namespace kv::test {

class FilesRun : public AppRun {
  public:
    static constexpr Level kLevel = Level::Files;

    FilesRun();

    WorkFiles& Files() { return states_.Files(); }

  private:
    ProjectStates states_;
};

}  // namespace kv::test
