#include "platform/qt/qt_path_names.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "base/cp1252.h"

namespace kv {

namespace {

// Converters differ in how many U+FFFD a bad sequence gives; one stands for any run of them.
QString WithoutRepeatedReplacements(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : name) {
        if (c != QChar::ReplacementCharacter || !kept.endsWith(QChar::ReplacementCharacter)) {
            kept.append(c);
        }
    }
    return kept;
}

// An entry of the folder whose name is not UTF-8 and that Qt shows as `shown`.
std::optional<std::filesystem::path> EntryShownAs(const std::filesystem::path& folder,
                                                  const QString& shown) {
    const QString wanted = WithoutRepeatedReplacements(shown);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsUtf8(name) && WithoutRepeatedReplacements(
                                 QFile::decodeName(QByteArray::fromStdString(name))) == wanted) {
            return entry->path();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> QtPathOf(std::string_view pathText) {
    const std::string bytes = Utf8FromCp1252(pathText);
    if (!IsUtf8(bytes)) {
        return std::nullopt;
    }
    return QString::fromStdString(bytes);
}

std::optional<std::string> NameQtShowsAlike(const QString& chosen) {
    if (!chosen.contains(QChar::ReplacementCharacter)) {
        return std::nullopt;
    }
    // Each part of the path, from the top: a folder on the way may be the one Qt could not keep.
    std::filesystem::path reached;
    for (const std::filesystem::path& part : std::filesystem::path(chosen.toStdString())) {
        const QString shown = QString::fromStdString(part.string());
        if (shown.contains(QChar::ReplacementCharacter)) {
            if (const auto entry = EntryShownAs(reached.empty() ? "." : reached, shown)) {
                return PathText(*entry);
            }
        }
        reached /= part;
    }
    return std::nullopt;
}

}  // namespace kv
