#pragma once
// Paths between the program and Qt. A QString holds no byte that is not UTF-8: Qt lists no such
// name, and where a dialog of the desktop's own hands one back, each such byte is U+FFFD.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The path of a path text as Qt takes it; nothing where the path holds a byte that is not UTF-8.
std::optional<QString> QtPathOf(std::string_view pathText);

// The name on the disk, as a path text, that a chosen path may stand for where Qt shows that
// name as it: then the program cannot tell which file was chosen. Nothing for a whole path.
std::optional<std::string> NameQtShowsAlike(const QString& chosen);

}  // namespace kv
