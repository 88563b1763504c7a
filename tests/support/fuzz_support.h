#pragma once
// What every fuzz target, and a test that replays their inputs, shares: message boxes that
// answer on their own, and writing an input to the file its reader reads.

#include <filesystem>
#include <string_view>

#include "platform/message_box.h"

namespace kv::test {

// Every question gets one answer (Yes lets a read of a file in use go on, No declines it),
// every notice OK.
class AnsweringMessageBoxes : public MessageBoxService {
  public:
    explicit AnsweringMessageBoxes(int questionAnswer = answer::kYes)
        : questionAnswer_(questionAnswer) {}

    int Show(std::string_view, int style, std::string_view) override {
        return (style & 7) == buttons::kOkOnly ? answer::kOk : questionAnswer_;
    }

  private:
    int questionAnswer_;
};

void WriteInput(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kv::test
