#pragma once
// Text files of the program: lines end with CR LF when written; CR LF and LF are read alike.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_write.h"
#include "base/result.h"
#include "base/whole_file.h"

namespace kv {

// Collects lines and writes them at once through a temporary file. A long text gathers in
// pieces of bounded size, so it is never copied as it grows.
class TextWriter {
  public:
    void Line(std::string_view text = {});
    // Text without a line end (a following Line continues it).
    void Append(std::string_view text);
    // Everything collected, as one text.
    std::string Text() const;
    [[nodiscard]] Status WriteTo(const std::filesystem::path& path,
                                 OtherWriters others = OtherWriters::kMayRun) const;

  private:
    std::vector<std::string> pieces_;
};

// The lines of a text, without their line ends; a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view content);

// The lines of a whole file, held to the limit as ReadWholeFile holds it.
[[nodiscard]] Result<std::vector<std::string>> ReadTextLines(
    const std::filesystem::path& path, uintmax_t maxBytes = kDefaultMaxFileBytes);

}  // namespace kv
