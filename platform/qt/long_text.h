#pragma once
// A long text in a multi-line box. Qt's document costs about as much for each paragraph as
// for a whole page of text, so a report of half a million lines took seconds to hand over.
// The lines go in groups of a hundred to a paragraph, broken inside by line separators that
// the box reads back and copies as line breaks. Like a wrapped paragraph, a group counts as
// one line of the scroll bar until it is first shown.

#include <QPlainTextEdit>
#include <QString>
#include <string_view>

namespace kv {

// The box's text from Windows-1252 lines broken by CR LF, CR or LF, converted in one pass
// for a long text; a box that shows the text already is left as it is.
void SetBoxLines(QPlainTextEdit& edit, std::string_view cp1252);

}  // namespace kv
