#pragma once
// The text of a project file: fixed lines read by position, keyed lines with the value from
// column 11, CR LF line ends.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/project_file_content.h"

namespace kv {

// The largest project (100 subprojects of 200 tasks with full notes and resources) is about
// 35 MB; a file far beyond that is not a project file.
inline constexpr uintmax_t kMaxProjectFileBytes = uintmax_t{64} << 20;

// The first line as this program writes it: the environment line with its markers.
std::string ProjectFileFirstLine(bool daysUnit, bool inUse);

// The whole file. The first line carries the markers of `content` (the unit lines, the Max
// and the usage lines are always written, so only DaysUnit and InUse count).
std::string FormatProjectFile(const ProjectFileContent& content);

// The text of a file being written. A file has a million lines, so each is written straight
// into room made ahead at the text's end, which is not filled first.
class ProjectFileText {
  public:
    std::string_view View() const { return {bytes_.get(), size_}; }
    // Empties the text and keeps its room, for a writer that puts out the file piece by piece.
    void Clear() { size_ = 0; }

  private:
    friend class ProjectFileLines;
    // Room for n more characters at the end.
    char* Room(size_t n) { return capacity_ - size_ < n ? Grow(n) : bytes_.get() + size_; }
    char* Grow(size_t n);
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// The same file block by block, for a writer that holds one subproject at a time: the header
// of a file of `subprojects` subprojects (its other fields from `content`), then the data block
// of each subproject, numbered from 1, then the description block of each.
void AppendProjectFileHeader(ProjectFileText& text, const ProjectFileContent& content,
                             size_t subprojects);
void AppendDataBlock(ProjectFileText& text, size_t number, const ProjectFileSubproject& subproject);
void AppendDescriptionBlock(ProjectFileText& text, const ProjectFileSubproject& subproject);

// Key texts shared by the writer and the reader.
namespace prm {
inline constexpr std::string_view kEnvironment = "-- Project Environment Data --";
inline constexpr std::string_view kTaskData = "-- Task Data --";
inline constexpr std::string_view kLabelData = "-- Label Data --";
inline constexpr std::string_view kNotesData = "-- Notes Data --";
inline constexpr std::string_view kResourceData = "Resource Data";
inline constexpr std::string_view kDescription = "-- Project Description --";
inline constexpr std::string_view kSubprojectLine = "===== Subproject #";
inline constexpr std::string_view kNoteKey = "note     =";
inline constexpr std::string_view kEndNoteKey = "endnote  =";
inline constexpr std::string_view kDescKey = "desc     =";
inline constexpr std::string_view kEndDescKey = "enddesc  =";
inline constexpr std::string_view kMoreData = "more_data";
inline constexpr std::string_view kFlagsKey = "-- Project Note --  & Flags =";
inline constexpr std::string_view kImportantTrue = "PS_IMPORTANT_T";
inline constexpr std::string_view kImportantFalse = "PS_IMPORTANT_F";
inline constexpr std::string_view kListPositionKey = "WINDOWMAPPOS=";
inline constexpr size_t kValueColumn = 10;  // 0-based: values start in column 11
}  // namespace prm

}  // namespace kv
