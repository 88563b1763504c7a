#pragma once
// What every fuzz target shares: message boxes that answer on their own, and writing an
// input to the file its reader reads.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/message_box.h"

namespace kv::test {

// Every question is answered Yes (an in-use warning lets a read go on), every notice OK.
class AnsweringMessageBoxes : public MessageBoxService {
  public:
    int Show(std::string_view, int style, std::string_view) override {
        return (style & 7) == buttons::kOkOnly ? answer::kOk : answer::kYes;
    }
};

inline void WriteInput(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kv::test
