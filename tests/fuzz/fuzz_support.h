#pragma once
// What every fuzz target shares: message boxes that answer on their own, and writing an
// input to the file its reader reads.

#include <filesystem>
#include <fstream>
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

inline void WriteInput(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kv::test
