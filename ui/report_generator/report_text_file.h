#pragma once
// Saving the stored report as a text file: pages of 60 lines of 80 characters, each with the
// title, header and footer lines as the window asks, the column heading lines and as many
// body lines as fit, assembled in the page buffer file and written out whole.

#include <filesystem>

#include "base/result.h"

namespace kv {

inline constexpr const char* kPageBufferFileName = "pagebuffer.txt";

// Asks for the file (LastReportFile), writes it and says so when it cannot.
void FileReportAsText();

// The pages into the file, through the page buffer in the folder; the old file stays whole
// and no half file is left when it fails.
[[nodiscard]] Status WriteReportTextFile(const std::filesystem::path& file,
                                         const std::filesystem::path& bufferFolder);

}  // namespace kv
