#pragma once
// Texts across the window boundary: Windows-1252 bytes inside, Qt's Unicode outside.

#include <QString>
#include <string>
#include <string_view>

namespace kv {

// A byte of a path that is not UTF-8 shows as "\xFF": Qt would show any such byte alike.
QString ToQString(std::string_view cp1252);
// A character that Windows-1252 lacks becomes "?".
std::string FromQString(const QString& text);
// A path chosen in a dialog keeps every character (see PathTextFromUtf8).
std::string PathTextFromQString(const QString& path);

// A multi-line text box breaks lines with CR LF, a Qt field with LF. With linesAParagraph
// above 1 only every so many breaks are an LF, the others line separators: one paragraph of
// Qt's holds that many lines.
QString LinesToQString(std::string_view cp1252, int linesAParagraph = 1);
std::string LinesFromQString(const QString& text);
// A line without breaks, one character for each byte: the columns of a fixed-width line.
QString LineToQString(std::string_view cp1252);

// A caption with "&" before its access key (Qt's buttons and menus read it the same way) as
// plain text for a label, which shows no access keys: "&&" shows one "&". A CR, an LF, CR LF
// and LF CR each break the line once.
QString CaptionToPlainQString(std::string_view cp1252);

}  // namespace kv
