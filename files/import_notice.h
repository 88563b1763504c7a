#pragma once
// What an import took in part or in a changed form, told in the one note it shows when it
// succeeds, so that the user learns of it before the plan is wrong.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

class ImportNotice {
  public:
    // A part of its own, such as the renamed resources.
    void AddPart(std::string text);
    // A line of the file taken in part: where ("line 4, task record") and what was left out.
    void AddLine(std::string_view where, std::string_view what);
    // The name as a one-line field holds it, control characters dropped as the project file
    // reader drops them; the line is noted when there were any.
    std::string LineName(std::string_view name, size_t width, std::string_view where);
    // One note (OK, title "Note"); nothing when there is nothing to tell.
    void Show() const;

  private:
    std::vector<std::string> parts_;
    std::string lines_;
};

// What a line shorter than its header or model left out: "it ends before its name and start
// fields, which were read as empty".
std::string FieldsPastTheEndText(const std::vector<std::string>& names);

// "line 4" or "lines 4, 5, 9": where in the file records of a kind stand.
std::string FileLinesText(const std::vector<size_t>& lineNumbers);

}  // namespace kv
