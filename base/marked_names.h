#pragma once
// Names of the working files that a write of the program makes beside a file of the user's: the
// file's name, a mark made from that name, and an ending. A clean-up takes a file for one of
// ours only by the whole form, so a file of the user's whose name merely ends alike is never
// taken.

#include <string>
#include <string_view>

namespace kv {

// name, "." and eight hexadecimal digits made from name (FNV-1a), then ending (".kvtmp").
std::string MarkedName(std::string_view name, std::string_view ending);

// True when name is MarkedName of some name with this ending.
bool IsMarkedName(std::string_view name, std::string_view ending);

// The name that a name IsMarkedName accepts was made from, where its ending holds one dot (as
// ".kvtmp" does): the name of the file it works for.
std::string UnmarkedName(std::string_view name);

}  // namespace kv
