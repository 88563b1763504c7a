#pragma once
// Thrown by a headless dialog service when a test did not queue the answer that the code
// under test asks for; the message names the dialog, so the failing test says what was asked.

#include <stdexcept>
#include <string>

namespace kv {

class UnansweredDialog : public std::logic_error {
  public:
    explicit UnansweredDialog(const std::string& what) : std::logic_error(what) {}
};

}  // namespace kv
